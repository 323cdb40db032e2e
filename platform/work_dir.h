#pragma once
// The private directories of one running program, so that two programs
// running at once never share a work file. The capture file and the
// contents list file live under $XDG_RUNTIME_DIR when it is usable, else the
// temporary directory; the temporary extract directory lives on disk, in
// $XDG_CACHE_HOME/pelzor (the runtime directory is kept in memory and is
// small). All are mode 0700.
#include <string>

namespace platform {

class WorkDirectory {
public:
    // Creates the directories; ok() says whether that worked. Directories
    // of earlier programs whose process has ended (a crash) are removed
    // first: each is named after its owner's process id.
    WorkDirectory();
    // Removes them with everything in them.
    ~WorkDirectory();
    WorkDirectory(const WorkDirectory &) = delete;
    WorkDirectory &operator=(const WorkDirectory &) = delete;

    bool ok() const { return !path_.empty() && !extract_.empty(); }
    const std::string &path() const { return path_; }
    // What the last archiver printed, and the entries it listed as contents
    // lines (Name*Date*Size*Orig. size*Ratio).
    std::string capturePath() const { return path_ + "/archiver-output.txt"; }
    std::string contentsListPath() const { return path_ + "/listing.txt"; }
    const std::string &extractDirectory() const { return extract_; }

    // Moves a directory out of the extract directory to a place that is not
    // removed at the end (for a copy another process goes on using); the
    // new path, or the old one when it could not be moved.
    std::string keepBeyondThisProcess(const std::string &directory) const;

    // Removes everything now; the destructor then has nothing left to do.
    void remove();

private:
    std::string path_;
    std::string extract_;
};

// The program a kept copy was handed to removes it when it ends: the file
// itself (when it is one that keepBeyondThisProcess kept: the one regular
// file of a "kept-" directory in the cache directory), then that directory
// when nothing else is in it. Any other path is left alone; false then.
bool removeKeptCopy(const std::string &path);

// A list file of one file-manager request: a new private file (mode 0600)
// beside the work directories, holding the text. Its path, or "" when it
// could not be written whole (nothing is then left behind).
std::string createRequestFile(const std::string &text);
// True for a file createRequestFile makes; the program that reads one
// removes it, while a list file of the user's own is never removed.
bool isRequestFile(const std::string &path);

// $XDG_RUNTIME_DIR when it is a private directory of the user's, else the
// temporary directory: where the per-instance work directories are made.
std::string runtimeDirectory();

// $XDG_CACHE_HOME/pelzor (or ~/.cache/pelzor), mode 0700, created on demand;
// "" when it cannot be made.
std::string cacheDirectory();

} // namespace platform
