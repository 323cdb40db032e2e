#include "archivers/change_copy.h"
#include "platform/translation.h"

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace archivers {
namespace {

constexpr std::string_view kCopyPrefix = ".pelzor-change-";
constexpr std::string_view kPackedEnding = ".packed";
constexpr std::size_t kUniqueLength = 6; // mkstemp's XXXXXX

bool sameFile(int fd, const std::string &path) {
    struct stat mine {}, named {};
    return ::fstat(fd, &mine) == 0 && ::lstat(path.c_str(), &named) == 0 && mine.st_dev == named.st_dev &&
           mine.st_ino == named.st_ino;
}

// ".pelzor-change-XXXXXX": the copy; with ".packed": its packed form.
bool isCopyName(std::string_view name) {
    return name.starts_with(kCopyPrefix) && name.size() == kCopyPrefix.size() + kUniqueLength;
}

std::string join(const std::string &dir, std::string_view name) {
    std::string path = dir;
    if (path.empty() || path.back() != '/')
        path += '/';
    return path.append(name);
}

// Whether a change holds the copy at path; false when nobody does (or it is
// no copy of ours: not a regular file).
bool held(const std::string &path, int &fd) {
    fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return true;
    return ::flock(fd, LOCK_EX | LOCK_NB) != 0;
}

} // namespace

ChangeCopy::ChangeCopy(const std::string &dir) {
    for (;;) {
        std::string path = join(dir, kCopyPrefix) + std::string(kUniqueLength, 'X');
        fd_ = ::mkostemp(path.data(), O_CLOEXEC);
        if (fd_ < 0) {
            error_ = errno;
            return;
        }
        // Another change may have taken the new file for an abandoned one
        // before the lock was on it: then it is gone, and another is made.
        if (::flock(fd_, LOCK_EX) == 0 && sameFile(fd_, path)) {
            path_ = std::move(path);
            return;
        }
        ::close(fd_);
    }
}

ChangeCopy::~ChangeCopy() {
    if (fd_ < 0)
        return;
    // The packed form first: one never stands without its copy.
    ::unlink(packed().c_str());
    ::unlink(path_.c_str());
    ::close(fd_);
}

std::vector<std::string> removeAbandonedCopies(const std::string &dir) {
    std::vector<std::string> removed;
    DIR *d = ::opendir(dir.c_str());
    if (!d)
        return removed;
    std::vector<std::string> copies;
    while (const dirent *e = ::readdir(d))
        if (isCopyName(e->d_name))
            copies.emplace_back(e->d_name);
    ::closedir(d);
    for (const std::string &name : copies) {
        const std::string path = join(dir, name);
        int fd = -1;
        if (!held(path, fd) && sameFile(fd, path)) {
            for (const std::string &left : {path + std::string(kPackedEnding), path})
                if (::unlink(left.c_str()) == 0)
                    removed.push_back(left.substr(left.rfind('/') + 1));
        }
        if (fd >= 0)
            ::close(fd);
    }
    return removed;
}

std::string abandonedCopiesNotice(const std::vector<std::string> &names) {
    std::string text = platform::translated(
        PELZOR_TEXT("Removed the working copies an earlier change left behind (its Pelzor no longer runs):"));
    for (const std::string &name : names)
        text.append("\n").append(name);
    return text;
}

} // namespace archivers
