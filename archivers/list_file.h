#pragma once
// Adding the files a list file names: one name or pattern per line, as the
// file-manager integration writes it. A line that names an existing file or
// folder is that one, literally, even when it holds wildcard characters (by
// its full path: stored relative to its own folder); any other
// line is read as typed: names and patterns separated by blanks, a name
// with blanks in double quotes.
#include <string>
#include <string_view>
#include <vector>

#include "archivers/operations.h"

namespace archivers {

// The lines of a list file grouped into archiver runs, in their order:
// neighbouring literal names share one run (so 100 dropped files rewrite
// the archive once, not 100 times), up to kMaxNamesBytesPerRun bytes of
// names so one run stays well below the system's argument limit; each
// pattern gets a run of its own. Empty lines and a CR before the line end
// are dropped.
std::vector<FileList> listFileRuns(std::string_view text);

inline constexpr std::size_t kMaxNamesBytesPerRun = 512 * 1024;

// A list file is a regular file of at most this size; anything else (a
// device such as /dev/zero, a FIFO that may never end, a directory) is
// refused before a byte of it is read.
inline constexpr std::size_t kMaxListFileBytes = 16u * 1024 * 1024;

// The list file's text, or why it is not taken (detail).
struct ListFileText {
    std::string text;
    std::string refused;
};
ListFileText readListFile(const std::string &listFile);

// Reads the list file, removes it when it is a request file of the
// file-manager integration (it was made for this one request), and adds
// the runs in order; the first run that fails ends the add. A list file
// that cannot be read, or names nothing, is a failure that says so.
OpResult addListedFiles(const ArchiverContext &ctx, const std::string &archive,
                        const std::string &listFile, const Options &options);

} // namespace archivers
