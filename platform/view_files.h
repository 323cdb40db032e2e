#pragma once
// The files of a view: a private directory per viewed entry, the one file
// the archiver put there, the free space it needs, and reading it back
// without following a link.
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// A fresh directory (mode 0700) inside parent; nullopt when it cannot be made.
std::optional<std::string> makePrivateDirectory(const std::string &parent, const std::string &prefix);

// Bytes the user may still write in the file system that holds the path.
std::optional<std::uint64_t> freeSpaceOf(const std::string &path);

// What a directory holds when it should hold a single file; links are not
// followed.
struct OnlyEntry {
    enum class Kind { None, Regular, Symlink, Directory, Other, Several };
    Kind kind = Kind::None;
    std::string path;
};
OnlyEntry onlyEntryOf(const std::string &directory);

// At most `limit` bytes of a regular file, opened without following a
// symbolic link in its last component.
struct FileStart {
    int error = 0;              // errno of the open or read; 0 when read
    std::string bytes;
    std::uint64_t fileSize = 0; // the whole file's size
    bool truncated() const { return fileSize > bytes.size(); }
};
FileStart readFileStart(const std::string &path, std::uint64_t limit);

// Removes the directory and what it holds; links are removed, not followed.
void removeDirectory(const std::string &directory);

} // namespace platform
