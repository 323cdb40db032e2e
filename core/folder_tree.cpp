/*
 * Turns an archive's flat rows into a tree of folders, and that tree into list lines, match
 * patterns and row orders. Rows enter through addRow, which makes the folders a name implies,
 * parents first, and files the row under them. finish then sums counts and sizes from the deepest
 * folders up, so these are out of date between an addRow and the next finish. Folders refer to one
 * another by index into folders_, which direct_ matches slot for slot. The functions after the
 * class read a finished tree or work on plain paths and lines.
 */
#include "core/folder_tree.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "archivers/command.h"
#include "archivers/contents_list.h"
#include "archivers/contents_order.h"
#include "platform/translation.h"

namespace app {

// The top folder takes index 0, which is kTop, under the empty path. It has no parent (-1), and
// that is where upward walks stop.
FolderTree::FolderTree() {
    folders_.emplace_back();
    direct_.emplace_back();
    byPath_.emplace(std::string(), kTop);
}

FolderTree FolderTree::fromListing(const archivers::Listing &entries) {
    FolderTree tree;
    for (const archivers::Entry &e : entries)
        tree.addRow(e.name, archivers::sizeValue(e.size), archivers::sizeValue(e.origSize));
    tree.finish();
    return tree;
}

// The pairs are summed apart so that a row with one size unknown can't skew the ratio. Rows of 10
// with no original size and 5 of 20 give size 15 and origSize 20, but pairs of 5 and 20: 75%
// saved, where 15 of 20 would say 25%.
void FolderTree::Sizes::add(std::optional<std::uint64_t> stored, std::optional<std::uint64_t> original) {
    if (stored) {
        size += *stored;
        ++sizes;
    }
    if (original) {
        origSize += *original;
        ++origSizes;
    }
    if (stored && original) {
        pairedSize += *stored;
        pairedOrigSize += *original;
        ++pairs;
    }
}

// A field added to Sizes has to be summed here too, or finish() leaves it out of the parents'
// totals.
FolderTree::Sizes &FolderTree::Sizes::operator+=(const Sizes &other) {
    size += other.size;
    origSize += other.origSize;
    pairedSize += other.pairedSize;
    pairedOrigSize += other.pairedOrigSize;
    sizes += other.sizes;
    origSizes += other.origSizes;
    pairs += other.pairs;
    return *this;
}

// The folder of a path ending in '/', made with its parents when new.
int FolderTree::folderOf(std::string_view path) {
    if (path.empty())
        return kTop;
    // Entries of one folder mostly stand together.
    if (path == lastPath_)
        return lastFolder_;
    // Making a folder calls back here for its parent and so overwrites lastPath_; it is set again
    // afterwards to match the folder returned.
    const int index = makeFolder(path);
    lastPath_.assign(path);
    lastFolder_ = index;
    return index;
}

int FolderTree::makeFolder(std::string_view path) {
    if (const auto found = byPath_.find(std::string(path)); found != byPath_.end())
        return found->second;
    // The search leaves out the closing '/': "a/b/" is cut after "a/", and "a/" has no cut, so its
    // parent is the top.
    const std::size_t cut = path.substr(0, path.size() - 1).rfind('/');
    const int parent = folderOf(cut == std::string_view::npos ? std::string_view() : path.substr(0, cut + 1));
    // Taken after the parent exists, so a folder's index is always higher than its parent's.
    // finish() relies on this.
    const int index = static_cast<int>(folders_.size());
    Folder folder;
    folder.path = std::string(path);
    folder.parent = parent;
    folders_.push_back(std::move(folder));
    direct_.emplace_back();
    folders_[static_cast<std::size_t>(parent)].folders.push_back(index);
    byPath_.emplace(std::string(path), index);
    return index;
}

// A row counts towards the folder that holds it: "a/b/c.txt" goes to "a/b/". For the entry "a/b/"
// the sizes go to "a/", while the row itself is noted in ownRows of "a/b/". Rows are numbered by
// the order of the calls, so they must come in the listing's order.
void FolderTree::addRow(std::string_view name, std::optional<std::uint64_t> size,
                        std::optional<std::uint64_t> origSize) {
    const int row = static_cast<int>(rowCount_++);
    const bool isFolder = !name.empty() && name.back() == '/';
    const std::string_view inside = isFolder ? name.substr(0, name.size() - 1) : name;
    const std::size_t cut = inside.rfind('/');
    const int parent = folderOf(cut == std::string_view::npos ? std::string_view() : name.substr(0, cut + 1));
    direct_[static_cast<std::size_t>(parent)].add(size, origSize);
    if (isFolder)
        folders_[static_cast<std::size_t>(folderOf(name))].ownRows.push_back(row);
    else
        folders_[static_cast<std::size_t>(parent)].files.push_back(row);
}

void FolderTree::finish() {
    // A folder is made after its parent, so going backwards adds each one
    // to its parent once it is whole.
    // Recounted from the rows kept, so finish() may run more than once.
    for (std::size_t i = 0; i < folders_.size(); ++i) {
        folders_[i].entries = 0;
        folders_[i].sizes = direct_[i];
    }
    for (std::size_t i = folders_.size(); i-- > 0;) {
        Folder &f = folders_[i];
        // By now the sub-folders have added what lies beneath them. What is missing is the
        // folder's own files and the sub-folders' own entries, which those don't count themselves.
        // With "a/", "a/b/" and "a/b/c.txt" listed, "a/b/" has 1 entry, "a/" has 2 and the top 3.
        f.entries += f.files.size();
        for (const int sub : f.folders)
            f.entries += folders_[static_cast<std::size_t>(sub)].ownRows.size();
        if (f.parent < 0)
            continue;
        Folder &parent = folders_[static_cast<std::size_t>(f.parent)];
        parent.entries += f.entries;
        parent.sizes += f.sizes;
    }
}

// Both spellings find the same folder, since the keys end in '/'. The empty path stays as it is
// and finds the top.
int FolderTree::find(std::string_view path) const {
    std::string key(path);
    if (!key.empty() && key.back() != '/')
        key += '/';
    const auto found = byPath_.find(key);
    return found == byPath_.end() ? -1 : found->second;
}

// The result is a view into the folder's stored path, so it must not be kept while rows are still
// being added: folders_ may move its strings as it grows.
std::string_view FolderTree::name(int index) const {
    const std::string_view path = folder(index).path;
    if (path.empty())
        return path;
    const std::string_view inside = path.substr(0, path.size() - 1);
    const std::size_t cut = inside.rfind('/');
    return cut == std::string_view::npos ? inside : inside.substr(cut + 1);
}

std::vector<int> FolderTree::chain(int index) const {
    std::vector<int> folders;
    for (int f = index; f >= 0; f = folder(f).parent)
        folders.push_back(f);
    std::reverse(folders.begin(), folders.end());
    return folders;
}

void FolderTree::collectRows(int index, std::vector<int> &rows) const {
    const Folder &f = folder(index);
    rows.insert(rows.end(), f.ownRows.begin(), f.ownRows.end());
    rows.insert(rows.end(), f.files.begin(), f.files.end());
    for (const int sub : f.folders)
        collectRows(sub, rows);
}

// The walk gathers rows folder by folder; sorting the row numbers brings back the archive's order.
std::vector<int> FolderTree::rowsBeneath(int index) const {
    std::vector<int> rows;
    collectRows(index, rows);
    std::sort(rows.begin(), rows.end());
    return rows;
}

} // namespace app

namespace app {

namespace {

// As the listings print a ratio: the share saved, in whole percent.
std::string ratioText(std::uint64_t size, std::uint64_t origSize) {
    // Also keeps the division from a zero divisor and the unsigned subtraction below from wrapping
    // when an entry grew.
    if (origSize == 0 || size >= origSize)
        return "0%";
    // Adding half the divisor rounds to the nearest percent: 1 of 3 bytes gives (200 + 1) / 3 =
    // 67.
    const std::uint64_t saved = ((origSize - size) * 100 + origSize / 2) / origSize;
    return std::to_string(saved) + "%";
}

} // namespace

std::string entriesText(long long count, std::string_view shown) {
    return platform::counted(PELZOR_COUNT_TEXT("%n entries"), "%n entry", count, shown);
}

std::string folderLine(const FolderTree &tree, int folder) {
    const FolderTree::Folder &f = tree.folder(folder);
    const std::string count = entriesText(static_cast<long long>(f.entries), std::to_string(f.entries));
    const FolderTree::Sizes &s = f.sizes;
    // The row count, not the sum, decides whether a column is empty: rows that list 0 show "0",
    // while rows that list nothing leave it blank.
    const std::string size = s.sizes > 0 ? std::to_string(s.size) : std::string();
    const std::string origSize = s.origSizes > 0 ? std::to_string(s.origSize) : std::string();
    const std::string ratio = s.pairs > 0 ? ratioText(s.pairedSize, s.pairedOrigSize) : std::string();
    // The '/' goes back on because foldersFirstOrder() tells folders from files by it.
    std::string name(tree.name(folder));
    name += '/';
    std::string line;
    archivers::appendContentsLine(line, {name, count, size, origSize, ratio});
    return line;
}

// The entries must be the listing the tree was made from, since file rows index straight into it.
// Folder 3 is marked as -4, and the top would be -1, so marks don't collide with file rows.
FolderRows folderRows(const FolderTree &tree, int folder, const archivers::Listing &entries) {
    FolderRows shown;
    const FolderTree::Folder &f = tree.folder(folder);
    shown.lines.reserve(f.folders.size() + f.files.size());
    shown.rows.reserve(f.folders.size() + f.files.size());
    for (const int sub : f.folders) {
        shown.lines.push_back(folderLine(tree, sub));
        shown.rows.push_back(FolderRows::folderMark(sub));
    }
    for (const int row : f.files) {
        // Under its own name: the folder's path cut from the front.
        archivers::Entry e = entries[static_cast<std::size_t>(row)];
        e.name.remove_prefix(std::min(f.path.size(), e.name.size()));
        archivers::appendContentsLine(shown.lines.emplace_back(), e);
        shown.rows.push_back(row);
    }
    return shown;
}

// The '*' is added after the escaping so that it stays a wildcard.
std::string folderPattern(std::string_view path) {
    std::string pattern;
    if (!path.empty() && (path.front() == '-' || path.front() == '/'))
        pattern += '\\';
    pattern += archivers::escapeWildcards(path);
    pattern += '*';
    return pattern;
}

namespace {

// A pattern being merged: per character of the path, the bytes it may be
// (one: the character itself; more: a class).
using Places = std::vector<std::string>;

// What is left out would change a class's meaning, as '-' makes a range and ']' ends it. '/' is
// out too, so a class can't stand for a separator, and so are bytes above 127, so no multi-byte
// character is split.
bool classable(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || c == ' ' || c == '_' ||
           c == '.';
}

bool classable(const std::string &place) { return std::all_of(place.begin(), place.end(), [](char c) { return classable(c); }); }

// Patterns that differ only at one place become one; true when any did.
bool mergeAt(std::vector<Places> &patterns, std::size_t at) {
    std::vector<Places> merged;
    std::unordered_map<std::string, std::size_t> byKey; // every place but `at` -> index in merged
    bool any = false;
    for (Places &p : patterns) {
        if (at >= p.size() || !classable(p[at])) {
            merged.push_back(std::move(p));
            continue;
        }
        // A class never holds '\n': the places stay apart in the key.
        std::string key = std::to_string(p.size()) + '\n';
        // Patterns with equal keys agree everywhere but at this place, so joining them there
        // matches exactly what they matched apart. For "dir1/" and "dir2/" at place 3 the keys are
        // equal and the place becomes "12".
        for (std::size_t i = 0; i < p.size(); ++i)
            if (i != at)
                key.append(p[i]).push_back('\n');
        const auto [same, isNew] = byKey.try_emplace(std::move(key), merged.size());
        if (isNew) {
            merged.push_back(std::move(p));
            continue;
        }
        std::string &place = merged[same->second][at];
        for (char c : p[at])
            if (place.find(c) == std::string::npos)
                place.push_back(c);
        // Sorted so that equal classes are equal strings, whatever order their characters came in;
        // later keys compare them as text.
        std::sort(place.begin(), place.end());
        any = true;
    }
    patterns = std::move(merged);
    return any;
}

// Single characters are collected and escaped as text, while classes are written between them
// unescaped. The leading backslash goes in last, so the escaping doesn't touch it.
std::string patternOf(const Places &places) {
    std::string pattern;
    std::string literal;
    const auto flush = [&] {
        pattern += archivers::escapeWildcards(literal);
        literal.clear();
    };
    for (const std::string &place : places) {
        if (place.size() == 1) {
            literal += place;
            continue;
        }
        flush();
        pattern.append("[").append(place).append("]");
    }
    flush();
    if (!places.empty() && (places.front() == "-" || places.front() == "/"))
        pattern.insert(0, 1, '\\');
    return pattern + '*';
}

} // namespace

std::vector<std::string> folderPatterns(const std::vector<std::string> &paths) {
    std::vector<Places> patterns;
    std::unordered_set<std::string> seen;
    std::size_t longest = 0;
    for (const std::string &path : paths) {
        if (!seen.insert(path).second)
            continue;
        Places places;
        for (char c : path)
            places.emplace_back(1, c);
        longest = std::max(longest, places.size());
        patterns.push_back(std::move(places));
    }
    // From the last place to the first, until nothing merges any more.
    for (bool any = true; any;) {
        // Each merge leaves one pattern fewer, so the passes come to an end. mergeAt stands before
        // the || because it has to run even when something has merged already.
        any = false;
        for (std::size_t at = longest; at-- > 0;)
            any = mergeAt(patterns, at) || any;
    }
    std::vector<std::string> texts;
    texts.reserve(patterns.size());
    for (const Places &p : patterns)
        texts.push_back(patternOf(p));
    return texts;
}

// Folders and files are sorted apart, so a descending order doesn't put the files on top.
// contentsOrder numbers the lines within its own part; folderRows and fileRows turn these numbers
// back into indexes of lines.
std::vector<int> foldersFirstOrder(const std::vector<std::string> &lines, int column, bool descending) {
    std::vector<std::string> folders, files;
    std::vector<int> folderRows, fileRows;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string name = archivers::entryNameOf(lines[i]);
        const bool isFolder = !name.empty() && name.back() == '/';
        (isFolder ? folders : files).push_back(lines[i]);
        (isFolder ? folderRows : fileRows).push_back(static_cast<int>(i));
    }
    const auto column_ = static_cast<archivers::ContentsColumn>(column);
    std::vector<int> order;
    order.reserve(lines.size());
    for (const int i : archivers::contentsOrder(folders, column_, descending))
        order.push_back(folderRows[static_cast<std::size_t>(i)]);
    for (const int i : archivers::contentsOrder(files, column_, descending))
        order.push_back(fileRows[static_cast<std::size_t>(i)]);
    return order;
}

} // namespace app
