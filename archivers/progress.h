#pragma once
// Watching an archiver as it runs: the entries it names in its output as it
// goes (Info-ZIP prints one line per entry it starts on), and the user's
// cancel. What a cancelled run may leave behind is cleaned up here too.
#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <vector>

#include "archivers/listing.h"
#include "platform/process.h"

namespace archivers {

// Supplied by whoever runs an operation (the worker): told of each entry
// the archiver names, asked whether the user wants it stopped.
class RunControl {
public:
    virtual ~RunControl() = default;
    virtual bool cancelRequested() = 0;
    virtual void entry(std::string_view name) = 0;
    // A listing's entries parsed since the last batch, while its program
    // still runs (the whole listing comes with the run's end).
    virtual void listed(Listing batch) { (void)batch; }
};

// The entry an output line names after one of the prefixes, leading
// blanks cut ("  adding: a.txt (deflated 50%)", "  inflating: dir/b.txt   ",
// "deleting: c"), or nothing. An empty prefix takes every line whole.
std::optional<std::string_view> entryOfLine(std::string_view line, std::span<const std::string_view> prefixes);

// What a file's directory entry looked like; the same before and after
// means the file was not replaced or written.
struct FileStamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t modifiedNs = 0;

    static FileStamp of(const std::string &path);
    bool operator==(const FileStamp &) const = default;
};

// Limits of a copy the program makes for itself (View, a drag): an entry
// that inflates past what its listed size allows, or a disk whose free
// space falls under a floor, stops the run.
struct WriteLimits {
    std::uint64_t maxFileBytes = 0; // per file written; 0: none
    std::string spaceOf;            // a directory on the file system watched; "": none
    std::uint64_t minFreeBytes = 0; // the floor
};

// A run writing into a disk stops when its free space falls under this, or
// under half of what the bytes it is to write would leave free.
inline constexpr std::uint64_t kFreeSpaceFloorBytes = 32u * 1024 * 1024;

// The limits of writing `total` bytes into dir: that floor, no size limit.
WriteLimits spaceFloorOf(const std::string &dir, std::uint64_t total);

// The watch of one archiver run: output split into lines, entries passed to
// the control. A cancel may end the run only while the archive is as it
// was (zip replaces it at its very end; a run stopped after that has done
// its work and runs on to its end).
class OutputWatch : public platform::RunWatch {
public:
    OutputWatch(RunControl &control, std::string archivePath, std::span<const std::string_view> prefixes,
                WriteLimits limits = {});

    // The user's cancel, or the free space fallen under the floor.
    bool cancelRequested() override;
    std::uint64_t fileSizeLimit() const override { return limits_.maxFileBytes; }
    bool endsWithCaller() const override { return endsWithCaller_; }
    // The program dies with Pelzor: its work is of no use without it.
    void endWithCaller() { endsWithCaller_ = true; }
    // The run was stopped because the free space fell under the floor.
    bool ranOutOfSpace() const { return outOfSpace_; }
    void output(std::string_view text) override;
    // Notes what the stopped archiver is writing, for the clean-up.
    bool mayEnd(pid_t program) override;
    // The files the archiver had open for writing when it was stopped.
    const std::vector<std::string> &filesBeingWritten() const { return writing_; }
    // The same files as they were then, for knowing them again.
    const std::vector<FileStamp> &stampsBeingWritten() const { return writingStamps_; }

    // The last entry named, as printed (trailing blanks cut).
    const std::string &lastEntry() const { return lastEntry_; }
    // The entry the archiver was on when its output ended: Info-ZIP ends an
    // entry's line only once the entry is done, so an entry on an
    // unfinished last line is not done; without one, the last entry named.
    std::string currentEntry() const;
    std::chrono::system_clock::time_point started() const { return started_; }

private:
    void line(std::string_view text);

    RunControl &control_;
    std::string archivePath_;
    std::span<const std::string_view> prefixes_;
    WriteLimits limits_;
    bool outOfSpace_ = false;
    bool endsWithCaller_ = false;
    FileStamp before_;
    std::string partial_;
    std::string lastEntry_;
    std::vector<std::string> writing_;
    std::vector<FileStamp> writingStamps_;
    std::chrono::system_clock::time_point started_;
};

// zip's temporary file name: "zi" and six letters or digits.
bool isZipTemporaryName(std::string_view name);

// An archiver's temporary files in a directory, by their names.
using TemporaryName = bool (*)(std::string_view);
std::vector<std::string> temporaryFiles(const std::string &dir, TemporaryName isTemporary);

// zip's temporary files in a directory.
inline std::vector<std::string> zipTemporaryFiles(const std::string &dir) {
    return temporaryFiles(dir, isZipTemporaryName);
}

// After a cancelled run: removes the archiver's temporary files in the
// archive's directory that this run held open when it was stopped (paths
// and stamps as OutputWatch noted them), each only while it is still that
// very file. A temporary file that merely appeared (another window's run on
// the same archive) is never touched. How many were removed.
int removeOwnTemporaryFiles(const std::string &dir, const std::vector<std::string> &held,
                            const std::vector<FileStamp> &heldStamps, TemporaryName isTemporary);
inline int removeOwnZipTemporaryFiles(const std::string &dir, const std::vector<std::string> &held,
                                      const std::vector<FileStamp> &heldStamps) {
    return removeOwnTemporaryFiles(dir, held, heldStamps, isZipTemporaryName);
}

// After a cancelled extract: removes the entry the extractor was writing
// (OutputWatch::currentEntry) when it is a regular file written since the
// run began; a finished one is kept, since unzip gives a finished file its
// stored time. True when it removed one.
bool removeUnfinishedEntry(const std::string &printedPath, std::chrono::system_clock::time_point runStart);

} // namespace archivers
