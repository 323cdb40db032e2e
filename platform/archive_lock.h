#pragma once
// One change at a time to one archive, across every Pelzor process: an
// advisory lock (flock) on a lock file in the user's runtime directory,
// named after the archive's canonical path. The path, not the inode, is the
// archive's identity here: zip replaces the file (a new inode) with every
// change, while the next change is to the same path.
#include <string>

namespace platform {

class ArchiveLock {
public:
    // Opens (makes) the archive's lock file; takes nothing yet.
    explicit ArchiveLock(const std::string &archivePath);
    // Gives the lock back; a holder removes the lock file first, so that
    // none stay behind.
    ~ArchiveLock();
    ArchiveLock(const ArchiveLock &) = delete;
    ArchiveLock &operator=(const ArchiveLock &) = delete;

    // False when the lock file could not be made (error() says why).
    bool usable() const { return fd_ >= 0; }
    int error() const { return error_; }
    // Takes the lock when nobody holds it; true while this object holds it.
    // A lock file its last holder removed meanwhile is opened anew.
    bool tryTake();
    bool held() const { return held_; }

private:
    void open();

    std::string path_;
    int fd_ = -1;
    int error_ = 0;
    bool held_ = false;
};

// The lock file of an archive: "<hash of its canonical path>.lock" in a
// private directory of the user's (made on demand), "" when there is none.
std::string archiveLockPath(const std::string &archivePath);

} // namespace platform
