#pragma once
// The folders of an archive, made from its flat list of entries: each
// folder knows its sub-folders, the rows of the entries directly in it and
// how many entries (and bytes) lie beneath it. Rows are numbered as the
// flat list numbers them, in the archive's order.
//
// A name's parts before each '/' are folders, whether or not the archive
// holds an entry for them; a name ending in '/' is that folder's own entry.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "archivers/listing.h"

namespace app {

class FolderTree {
public:
    // What the rows beneath a folder list of their sizes. A size a row
    // leaves unknown (an empty field) adds nothing; the ratio is made only
    // of the rows that list both.
    struct Sizes {
        std::uint64_t size = 0;           // the stored sizes listed
        std::uint64_t origSize = 0;       // the original sizes listed
        std::uint64_t pairedSize = 0;     // both, of the rows that list both
        std::uint64_t pairedOrigSize = 0;
        std::size_t sizes = 0;            // how many rows list each
        std::size_t origSizes = 0;
        std::size_t pairs = 0;

        void add(std::optional<std::uint64_t> stored, std::optional<std::uint64_t> original);
        Sizes &operator+=(const Sizes &other);
    };

    struct Folder {
        std::string path;         // "a/b/", with its '/'; "" for the top
        int parent = -1;          // -1 for the top
        std::vector<int> folders; // sub-folders, in the order they first appear
        std::vector<int> files;   // rows of the entries directly in it (folder entries aside)
        std::vector<int> ownRows; // rows of its own "a/b/" entry (none for a folder known by prefix)
        std::size_t entries = 0;  // rows beneath it, its own entry aside
        Sizes sizes;              // theirs
    };
    static constexpr int kTop = 0;

    FolderTree();
    // From the listed entries, one row each.
    static FolderTree fromListing(const archivers::Listing &entries);

    // Adds the next row: its entry name and sizes (none where unknown).
    void addRow(std::string_view name, std::optional<std::uint64_t> size, std::optional<std::uint64_t> origSize);
    // Counts and sizes of the folders up to date after the last row.
    void finish();

    const Folder &folder(int index) const { return folders_[static_cast<std::size_t>(index)]; }
    std::size_t folderCount() const { return folders_.size(); }
    std::size_t rowCount() const { return rowCount_; }
    // The folder of the path ("a/b/" or "a/b"), -1 when there is none.
    int find(std::string_view path) const;
    // The folder's last part ("b" for "a/b/").
    std::string_view name(int index) const;
    // The folders from the top down to this one, the top first.
    std::vector<int> chain(int index) const;
    // Every row beneath the folder, its own entry included, in the
    // archive's order.
    std::vector<int> rowsBeneath(int index) const;

private:
    int folderOf(std::string_view path);
    int makeFolder(std::string_view path);
    void collectRows(int index, std::vector<int> &rows) const;

    std::vector<Folder> folders_;
    std::unordered_map<std::string, int> byPath_;
    std::size_t rowCount_ = 0;
    std::vector<Sizes> direct_; // of the rows directly in each folder
    std::string lastPath_;
    int lastFolder_ = kTop;
};

} // namespace app

namespace app {

// What the list shows of one folder: its sub-folders, then its files, as
// contents list lines under their own names ("b/" and "c.txt" in "a/"), each
// with what it stands for.
struct FolderRows {
    std::vector<std::string> lines;
    // The flat list's row of each line, or folderMark(folder) for a folder.
    std::vector<int> rows;
    static constexpr int folderMark(int folder) { return -1 - folder; }
    static constexpr bool isFolder(int row) { return row < 0; }
    static constexpr int folderOf(int row) { return -1 - row; }
};

// The lines of the folder, its files' from their listed entries. A
// folder's line holds its entry count in the date column ("12 entries")
// and the sizes of everything beneath it: each column empty where no row
// beneath lists it, the ratio of the rows that list both.
FolderRows folderRows(const FolderTree &tree, int folder, const archivers::Listing &entries);

// A folder's line for the list.
std::string folderLine(const FolderTree &tree, int folder);
// "12 entries" in the user's language, the count written as shown.
std::string entriesText(long long count, std::string_view shown);

// Everything beneath a folder ("a/b/") as one pattern for the Info-ZIP
// programs: its own wildcard characters escaped, then '*' (which matches
// across '/' there); a leading '-' or '/' escaped so that it is neither an
// option nor dropped.
std::string folderPattern(std::string_view path);

// Everything beneath several folders in few patterns: folders whose paths
// differ in one character go as one pattern with a class of those
// characters ("dir1/", "dir2/" -> "dir[12]/*"), again and again
// ("dir1[01]/", "dir2[01]/" -> "dir[12][01]/*"). The programs match every
// pattern against every entry, so 50 sibling folders cost them about as
// much as two. Each pattern matches exactly the entries beneath its
// folders: a class stands only for letters, digits, ' ', '_' and '.'.
std::vector<std::string> folderPatterns(const std::vector<std::string> &paths);

// The order of shown lines by a column, folders (names ending in '/')
// first in either direction, as a file manager shows them.
std::vector<int> foldersFirstOrder(const std::vector<std::string> &lines, int column, bool descending);

} // namespace app
