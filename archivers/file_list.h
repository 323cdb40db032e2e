#pragma once
// The names one operation works on. Each name remembers where it came from:
// a name taken from the contents list or from the disk is literal and must
// reach the archiver exactly as it is; a name the user typed is a pattern
// and keeps its wildcard meaning.
#include <string>
#include <string_view>
#include <vector>

namespace archivers {

struct FileName {
    std::string name;
    bool literal = false;
    // The folder a file or folder was chosen in (a file dialog, a drop, a
    // file manager's list): the archiver runs there and the name, relative
    // to it, is what the archive stores. "" for a name relative to the
    // current directory, the archive's folder.
    std::string base = {};

    bool operator==(const FileName &) const = default;
};

// A file or folder chosen by its full path: its own name (trailing '/'
// dropped), literal, with its folder as the base. A path without a folder
// stays a plain literal name.
FileName chosenName(std::string path);

// The name with the folder it was chosen in in front.
std::string fullPath(const FileName &name);

class FileList {
public:
    FileList() = default;

    // Names typed by the user: separated by blanks, a name with blanks in
    // double quotes. All are patterns.
    static FileList typed(std::string_view text);
    // Names that are exactly what they say (list entries, dropped files).
    static FileList literal(const std::vector<std::string> &names);
    // Files and folders chosen by their full paths: each is stored by its
    // own name, relative to the folder it was chosen in.
    static FileList chosen(const std::vector<std::string> &paths);

    void add(FileName name) { names_.push_back(std::move(name)); }

    // The names as one text: separated by single blanks, each name that holds
    // a blank in double quotes; a chosen name with its folder in front. This
    // is how a command shows them.
    std::string text() const;

    bool empty() const { return names_.empty(); }
    std::size_t size() const { return names_.size(); }

    // Set when the names are every entry the archive's list shows: an
    // operation for which that means the same may then act on the whole
    // archive instead of naming each entry.
    void setEveryListedEntry(bool every) { everyListedEntry_ = every; }
    bool everyListedEntry() const { return everyListedEntry_; }
    const std::vector<FileName> &names() const { return names_; }

    bool operator==(const FileList &) const = default;

    // The folder every name of one archiver run was chosen in ("" for the
    // current directory): the run's working directory.
    std::string folder() const { return names_.empty() ? std::string() : names_.front().base; }

private:
    std::vector<FileName> names_;
    bool everyListedEntry_ = false;
};

} // namespace archivers
