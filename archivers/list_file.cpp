/*
 * Turns the text of a list file into archiver runs and executes them one after another. The file
 * is read whole into memory first, then cut into lines, and each non-empty line is tested against
 * the disk to decide whether it is a literal name or typed text. A refusal travels as a message in
 * the result, not as an exception, and stops the work before the archive is touched.
 */
#include "archivers/list_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/work_dir.h"
#include "platform/translation.h"

namespace archivers {
namespace {

bool namesExistingFile(const std::string &line) {
    std::error_code ec;
    // The error_code overload does not throw: a path that cannot be examined counts as not
    // existing, so its line is read as typed.
    return std::filesystem::exists(line, ec);
}

// A full path was chosen in a file manager: stored by its own name, relative
// to its folder. A relative name keeps its meaning in the archive's folder.
FileName listedFile(std::string line) {
    // front() needs a non-empty line; listFileRuns skips empty ones before calling.
    if (line.front() == '/')
        return chosenName(std::move(line));
    return {std::move(line), true};
}

} // namespace

std::vector<FileList> listFileRuns(std::string_view text) {
    std::vector<FileList> runs;
    bool lastRunTakesLiterals = false;
    std::size_t bytesInLastRun = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        std::string line(text.substr(pos, end - pos));
        // Without a final line feed this puts pos one past the end, which ends the loop after the
        // last line.
        pos = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        const bool literal = namesExistingFile(line);
        if (!literal) {
            // What a user typed: names and patterns separated by blanks.
            runs.push_back(FileList::typed(line));
            lastRunTakesLiterals = false;
            continue;
        }
        // With names of 99 bytes, each counted as 100, a run takes 5242 of them (524200 bytes);
        // the next would reach 524299, over 524288, and opens a new run. A single name over the
        // limit still gets a run, alone.
        if (!lastRunTakesLiterals || bytesInLastRun + line.size() > kMaxNamesBytesPerRun) {
            runs.emplace_back();
            lastRunTakesLiterals = true;
            bytesInLastRun = 0;
        }
        bytesInLastRun += line.size() + 1;
        runs.back().add(listedFile(std::move(line)));
    }
    return runs;
}

ListFileText readListFile(const std::string &listFile) {
    ListFileText list;
    // Not blocking: opening a FIFO for reading would wait for a writer.
    const int fd = ::open(listFile.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        list.refused = platform::formatted(PELZOR_TEXT("Unable to read the list file %1: %2."), {listFile, std::strerror(errno)});
        return list;
    }
    struct stat st {};
    // Checked on the open descriptor, so the file examined is the one read even if the path is
    // replaced meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        list.refused = platform::formatted(PELZOR_TEXT("The list file %1 is not a regular file; nothing was added."), {listFile});
        return list;
    }
    // Read at most one byte past the limit: a file that grows meanwhile is
    // caught too.
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            list.refused = platform::formatted(PELZOR_TEXT("Unable to read the list file %1: %2."), {listFile, std::strerror(errno)});
            break;
        }
        if (n == 0)
            break;
        list.text.append(buffer, static_cast<std::size_t>(n));
        if (list.text.size() > kMaxListFileBytes) {
            list.refused = platform::formatted(PELZOR_TEXT("The list file %1 is larger than 16 MiB; nothing was added."), {listFile});
            break;
        }
    }
    ::close(fd);
    // A refusal leaves no partial text behind, so a truncated list can't be taken for a whole one.
    if (!list.refused.empty())
        list.text.clear();
    return list;
}

OpResult addListedFiles(const ArchiverContext &ctx, const std::string &archive,
                        const std::string &listFile, const Options &options) {
    OpResult r;
    const ListFileText list = readListFile(listFile);
    if (!list.refused.empty()) {
        r.rc = 1;
        r.detail = list.refused;
        return r;
    }
    // The text is already in memory, so the file can go before the runs start. A refused list file
    // returned above and stays; a failed removal doesn't stop the add.
    if (platform::isRequestFile(listFile)) {
        std::error_code ec;
        std::filesystem::remove(listFile, ec);
    }
    const std::vector<FileList> runs = listFileRuns(list.text);
    if (runs.empty()) {
        r.rc = 1;
        r.detail = platform::formatted(PELZOR_TEXT("The list file %1 names no files."), {listFile});
        return r;
    }
    for (const FileList &run : runs) {
        // Runs completed before a failing one are not undone here; r describes the last run tried.
        r = addFiles(ctx, archive, run, options);
        if (!r.ok())
            break;
    }
    return r;
}

} // namespace archivers
