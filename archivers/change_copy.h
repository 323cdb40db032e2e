#pragma once
// The working copy a change on a copy makes beside the archive
// (".pelzor-change-XXXXXX", and the same name with ".packed" when the
// archive is packed again). Its Pelzor holds an advisory lock (flock) on the
// copy while the change runs, so a copy whose lock is free was left by a
// Pelzor that no longer runs (killed during a change): the next change in
// that folder removes it, and says so.
#include <string>
#include <vector>

namespace archivers {

class ChangeCopy {
public:
    // Makes and locks an empty copy in dir; error() is the errno when none
    // could be made.
    explicit ChangeCopy(const std::string &dir);
    // Removes the copy and its packed form, then lets go of the lock.
    ~ChangeCopy();
    ChangeCopy(const ChangeCopy &) = delete;
    ChangeCopy &operator=(const ChangeCopy &) = delete;

    int error() const { return error_; }
    const std::string &path() const { return path_; }
    std::string packed() const { return path_ + ".packed"; }

private:
    std::string path_;
    int fd_ = -1;
    int error_ = 0;
};

// Removes the copies in dir that no running change holds; their names.
std::vector<std::string> removeAbandonedCopies(const std::string &dir);

// What the change says of the copies it removed.
std::string abandonedCopiesNotice(const std::vector<std::string> &names);

} // namespace archivers
