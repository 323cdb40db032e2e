#include "archivers/extract_failure.h"

#include <fstream>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include "archivers/backend.h"
#include "archivers/progress.h"

namespace archivers {
namespace {

// unzip's words when a write fails, ENOSPC and EFBIG alike.
constexpr std::string_view kWriteError = ":  write error (disk full?).";
// Longer lists are cut, with how many more there are.
constexpr std::size_t kNamesShown = 20;

std::vector<std::string> linesOf(const std::string &path) {
    std::vector<std::string> lines;
    std::ifstream in(path, std::ios::binary);
    for (std::string line; std::getline(in, line);)
        lines.push_back(std::move(line));
    return lines;
}

std::string_view bareNameOf(std::string_view name) {
    const auto slash = name.rfind('/');
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

// Whether the printed path (the target directory joined with the entry's
// path, or its bare name) stands for the entry.
bool names(std::string_view printed, std::string_view entry, bool flat) {
    const std::string_view tail = flat ? bareNameOf(entry) : entry;
    return printed == tail ||
           (printed.size() > tail.size() && printed.ends_with(tail) && printed[printed.size() - tail.size() - 1] == '/');
}

std::uint64_t sizeOf(const std::string &path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? static_cast<std::uint64_t>(st.st_size) : 0;
}

bool removeRegularFile(const std::string &path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(path.c_str()) == 0;
}

std::string listOf(const std::vector<std::string> &entries) {
    std::string text;
    for (std::size_t i = 0; i < entries.size() && i < kNamesShown; ++i)
        text += "\n  " + entries[i];
    if (entries.size() > kNamesShown)
        text += "\n  ... and " + std::to_string(entries.size() - kNamesShown) + " more";
    return text;
}

// The words are unzip's: its lines that start on an entry.
std::span<const std::string_view> unzipEntryLines() { return infoZipBackend().progressPrefixes; }

} // namespace

std::string failedWriteOf(const std::string &capturePath) {
    for (const std::string &line : linesOf(capturePath)) {
        // An entry's own line may hold the words in its name: never taken.
        if (entryOfLine(line, unzipEntryLines()))
            continue;
        if (const auto at = line.find(kWriteError); at != std::string::npos && at > 0)
            return line.substr(0, at);
    }
    return {};
}

std::vector<std::string> entriesNotDone(const std::string &capturePath, const std::vector<std::string> &asked,
                                        bool flat, const std::string &failed) {
    std::vector<std::string> done;
    for (const std::string &line : linesOf(capturePath))
        if (const auto entry = entryOfLine(line, unzipEntryLines()); entry && *entry != failed)
            done.emplace_back(*entry);
    std::vector<std::string> notDone;
    for (const std::string &entry : asked) {
        bool found = false;
        for (const std::string &printed : done)
            if ((found = names(printed, entry, flat)))
                break;
        if (!found)
            notDone.push_back(entry);
    }
    return notDone;
}

void explainFailedWrite(const std::string &capturePath, const std::vector<std::string> &asked, bool flat,
                        std::uint64_t maxFileBytes, OpResult &r) {
    const std::string failed = failedWriteOf(capturePath);
    if (failed.empty() || r.ok())
        return;
    const bool tooBig = maxFileBytes > 0 && sizeOf(failed) >= maxFileBytes;
    const bool removed = removeRegularFile(failed);
    std::string text = tooBig ? failed + " grew past the size the archive lists for it; its extraction was stopped."
                              : "The disk is full: " + failed + " could not be written whole.";
    if (removed)
        text += " The part written was removed.";
    if (const std::vector<std::string> left = entriesNotDone(capturePath, asked, flat, failed); !left.empty())
        text += "\nNot extracted:" + listOf(left);
    r.detail = r.detail.empty() ? text : text + "\n\n" + r.detail;
}

} // namespace archivers
