#include "platform/archive_lock.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/work_dir.h"

namespace platform {
namespace {

// FNV-1a: stable across processes and builds, which std::hash need not be.
std::uint64_t hashOf(const std::string &text) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// The archive as every process names it: absolute, links and dots resolved
// as far as the path exists (a new archive does not yet).
std::string canonicalName(const std::string &archivePath) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path absolute = fs::absolute(archivePath, ec);
    if (ec)
        return archivePath;
    const fs::path canonical = fs::weakly_canonical(absolute, ec);
    return (ec ? absolute.lexically_normal() : canonical).string();
}

// A directory of the user's own for the lock files; in a shared temporary
// directory its name carries the user id and its owner is checked.
std::string lockDirectory() {
    const std::string dir = runtimeDirectory() + "/pelzor-locks-" + std::to_string(::getuid());
    ::mkdir(dir.c_str(), 0700);
    struct stat st {};
    if (::lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return {};
    return dir;
}

} // namespace

std::string archiveLockPath(const std::string &archivePath) {
    const std::filesystem::path archive(canonicalName(archivePath));
    char name[40];
    std::snprintf(name, sizeof name, ".pelzor-lock-%016llx",
                  static_cast<unsigned long long>(hashOf(archive.filename().string())));
    return (archive.parent_path() / name).string();
}

std::string sessionLockPath(const std::string &archivePath) {
    const std::string dir = lockDirectory();
    if (dir.empty())
        return {};
    char name[32];
    std::snprintf(name, sizeof name, "/%016llx.lock", static_cast<unsigned long long>(hashOf(canonicalName(archivePath))));
    return dir + name;
}

ArchiveLock::ArchiveLock(const std::string &archivePath)
    : path_(archiveLockPath(archivePath)), fallback_(sessionLockPath(archivePath)) {
    open();
}

// Never handed on to an archiver: a child that outlived us would hold the
// lock. Read only, so that another user who may change the archive can take
// it too (it is made readable by all: it holds nothing); never through a
// link, nor a FIFO that would block the open.
bool ArchiveLock::openAt(const std::string &path) {
    fd_ = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    error_ = fd_ < 0 ? errno : 0;
    struct stat st {};
    if (fd_ >= 0 && (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd_);
        fd_ = -1;
        error_ = EINVAL;
    }
    if (fd_ >= 0 && st.st_uid == ::geteuid() && (st.st_mode & 0644) != 0644)
        ::fchmod(fd_, 0644);
    return fd_ >= 0;
}

// Beside the archive; where that cannot be, the session's lock file from
// then on.
void ArchiveLock::open() {
    if (openAt(path_) || fallback_.empty())
        return;
    path_ = fallback_;
    fallback_.clear();
    openAt(path_);
}

ArchiveLock::~ArchiveLock() {
    if (held_)
        ::unlink(path_.c_str()); // while still held: a waiter then sees it gone
    if (fd_ >= 0)
        ::close(fd_); // gives the lock back
}

bool ArchiveLock::tryTake() {
    for (;;) {
        if (fd_ < 0)
            return false;
        if (held_)
            return true;
        if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EINTR)
                continue;
            if (errno != EWOULDBLOCK)
                error_ = errno;
            return false;
        }
        // Taken; but is it still the file of that name? The last holder
        // removes it as it lets go, and a lock on a removed file is no lock.
        struct stat mine {}, named {};
        if (::fstat(fd_, &mine) == 0 && ::lstat(path_.c_str(), &named) == 0 && mine.st_dev == named.st_dev &&
            mine.st_ino == named.st_ino) {
            held_ = true;
            return true;
        }
        ::close(fd_);
        open();
    }
}

} // namespace platform
