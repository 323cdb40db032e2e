#pragma once
// One change at a time to one archive, across every Pelzor process of any
// session or user that can change it: an advisory lock (flock) on a lock
// file beside the archive, named after the archive's file name (so every
// process that reaches the folder, by whatever path, finds the same file).
// Where none can be made there (a folder Pelzor may not write), the lock
// file is in the user's runtime directory, named after the archive's
// canonical path, and serves that session only. The path, not the inode,
// is the archive's identity here: zip replaces the file (a new inode) with
// every change, while the next change is to the same path.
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
    bool openAt(const std::string &path);

    std::string path_;
    std::string fallback_; // the session's lock file, while path_ cannot be had
    int fd_ = -1;
    int error_ = 0;
    bool held_ = false;
};

// The lock file beside an archive: ".pelzor-lock-<hash of its file name>"
// in its canonical folder.
std::string archiveLockPath(const std::string &archivePath);
// The lock file for an archive beside which none can be made:
// "<hash of its canonical path>.lock" in a private directory of the user's
// (made on demand), "" when there is none.
std::string sessionLockPath(const std::string &archivePath);

} // namespace platform
