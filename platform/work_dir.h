#pragma once
// The private directory of one running program: the capture file, the
// contents list file and the temporary extract directory live here, so two
// programs running at once never share a work file. Mode 0700, under
// $XDG_RUNTIME_DIR when it is usable, else the temporary directory.
#include <string>

namespace platform {

class WorkDirectory {
public:
    // Creates the directory and its "extract.tmp"; ok() says whether that worked.
    WorkDirectory();
    // Removes the directory with everything in it.
    ~WorkDirectory();
    WorkDirectory(const WorkDirectory &) = delete;
    WorkDirectory &operator=(const WorkDirectory &) = delete;

    bool ok() const { return !path_.empty(); }
    const std::string &path() const { return path_; }
    std::string capturePath() const { return path_ + "/fv.cap"; }
    std::string contentsListPath() const { return path_ + "/fv.lst"; }
    std::string extractDirectory() const { return path_ + "/extract.tmp"; }

    // Removes everything now; the destructor then has nothing left to do.
    void remove();

private:
    std::string path_;
};

// A list file of one file-manager request: a new private file (mode 0600)
// beside the work directories, holding the text. Its path, or "" when it
// could not be written whole (nothing is then left behind).
std::string createRequestFile(const std::string &text);
// True for a file createRequestFile makes; the program that reads one
// removes it, while a list file of the user's own is never removed.
bool isRequestFile(const std::string &path);

} // namespace platform
