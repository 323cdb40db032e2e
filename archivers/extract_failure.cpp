#include "archivers/extract_failure.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include "archivers/contents_list.h"
#include "archivers/progress.h"
#include "platform/translation.h"

namespace archivers {
namespace {

// Longer lists are cut, with how many more there are.
constexpr std::size_t kNamesShown = 20;
// Slack for the file system's coarse clock: a file changed this long
// before the run started counts as changed by it.
constexpr auto kClockSlack = std::chrono::milliseconds(20);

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

// A back-end whose every line names an entry (an empty prefix) has no
// lines apart for its words.
bool everyLineNamesAnEntry(const Backend &b) {
    for (std::string_view prefix : b.progressPrefixes)
        if (prefix.empty())
            return true;
    return false;
}

// The entry a line names as broken, and how; nothing for another line.
struct Broken {
    std::string printed;
    bool writeFailed = false;
};

std::optional<Broken> brokenOfLine(const Backend &b, std::string_view line) {
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    if (const auto cr = line.rfind('\r'); cr != std::string_view::npos)
        line.remove_prefix(cr + 1);
    // An entry's own line may hold the words in its name: never taken.
    if (!everyLineNamesAnEntry(b) && entryOfLine(line, b.progressPrefixes))
        return std::nullopt;
    for (const BrokenEntryLine &words : b.brokenEntryLines) {
        if (!line.starts_with(words.before))
            continue;
        const std::string_view rest = line.substr(words.before.size());
        const auto at = words.after.empty() ? rest.size() : rest.find(words.after);
        if (at != std::string_view::npos && at > 0)
            return Broken{std::string(rest.substr(0, at)), words.writeFailed};
    }
    return std::nullopt;
}

// Whether a path climbs out of where it is joined to.
bool climbsOut(std::string_view name) {
    if (name.starts_with('/'))
        return true;
    for (std::size_t pos = 0; pos <= name.size();) {
        const auto end = std::min(name.find('/', pos), name.size());
        if (name.substr(pos, end - pos) == "..")
            return true;
        pos = end + 1;
    }
    return false;
}

// Where the run wrote an entry; "" where that cannot be told safely.
std::string pathOfEntry(const ExtractRun &run, std::string_view entry) {
    const std::string_view name = run.flat ? bareNameOf(entry) : entry;
    if (name.empty() || climbsOut(name))
        return {};
    return (run.targetDir.empty() ? std::string(".") : run.targetDir) + "/" + std::string(name);
}

std::string pathOfPrinted(const ExtractRun &run, const std::string &printed) {
    return run.backend.extractOutputNames == OutputNames::Paths ? printed : pathOfEntry(run, printed);
}

// A regular file this run changed (written, or given its time): its
// status changed after the run started. Another file is left alone.
std::optional<struct stat> changedByRun(const ExtractRun &run, const std::string &path) {
    struct stat st {};
    if (path.empty() || ::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    const auto changed = std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::seconds(st.st_ctim.tv_sec) + std::chrono::nanoseconds(st.st_ctim.tv_nsec)));
    if (changed + kClockSlack < run.started)
        return std::nullopt;
    return st;
}

std::optional<std::uint64_t> numberOf(std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

// The listed entries the run wrote without their listed size. Flat, a
// bare name listed twice is left alone (which one came is not known).
std::vector<std::string> entriesNotWhole(const ExtractRun &run) {
    std::map<std::string, std::uint64_t> sizes;
    std::map<std::string, int> bareNames;
    if (!run.listed)
        return {};
    for (const Entry &fields : *run.listed) {
        ++bareNames[std::string(bareNameOf(fields.name))];
        // A link's listed size is not its file's: a size of 0 tells nothing.
        if (const auto size = numberOf(fields.origSize); size && *size > 0)
            sizes.emplace(std::string(fields.name), *size);
    }
    std::vector<std::string> notWhole;
    for (const auto &[entry, size] : sizes) {
        if (run.flat && bareNames[std::string(bareNameOf(entry))] > 1)
            continue;
        const auto st = changedByRun(run, pathOfEntry(run, entry));
        if (st && static_cast<std::uint64_t>(st->st_size) != size)
            notWhole.push_back(entry);
    }
    return notWhole;
}

std::string listOf(const std::vector<std::string> &entries) {
    std::string text;
    for (std::size_t i = 0; i < entries.size() && i < kNamesShown; ++i)
        text += "\n  " + entries[i];
    if (entries.size() > kNamesShown)
        text += "\n  ... and " + std::to_string(entries.size() - kNamesShown) + " more";
    return text;
}

bool removeIfChangedByRun(const ExtractRun &run, const std::string &path) {
    return changedByRun(run, path) && ::unlink(path.c_str()) == 0;
}

// The first sentence, of the file the program could not write whole (told
// before it is removed: its size tells a copy grown too big).
std::string failedWriteText(const ExtractRun &run, const Broken &failed) {
    const std::string path = pathOfPrinted(run, failed.printed);
    struct stat st {};
    const bool tooBig = run.maxFileBytes > 0 && ::lstat(path.c_str(), &st) == 0 &&
                        static_cast<std::uint64_t>(st.st_size) >= run.maxFileBytes;
    return platform::formatted(
        tooBig ? PELZOR_TEXT("%1 grew past the size the archive lists for it; its extraction was stopped.")
               : PELZOR_TEXT("The disk is full: %1 could not be written whole."),
        {failed.printed});
}

} // namespace

std::string failedWriteOf(const Backend &b, const std::string &capturePath) {
    for (const std::string &line : linesOf(capturePath))
        if (const std::optional<Broken> broken = brokenOfLine(b, line))
            return broken->printed;
    return {};
}

std::vector<std::string> entriesNotDone(const Backend &b, const std::string &capturePath,
                                        const std::vector<std::string> &asked, bool flat,
                                        const std::vector<std::string> &removed) {
    std::vector<std::string> done;
    for (const std::string &line : linesOf(capturePath)) {
        const auto entry = entryOfLine(line, b.progressPrefixes);
        const auto isRemoved = [&](const std::string &gone) { return entry && names(*entry, gone, flat); };
        if (entry && std::none_of(removed.begin(), removed.end(), isRemoved))
            done.emplace_back(*entry);
    }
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

void explainFailedExtract(const ExtractRun &run, OpResult &r) {
    if (r.ok() || r.cancelled)
        return;
    const Backend &b = run.backend;
    std::vector<Broken> broken;
    for (const std::string &line : linesOf(run.capturePath))
        if (std::optional<Broken> one = brokenOfLine(b, line))
            broken.push_back(std::move(*one));

    // Removed, as printed (for the list of what was done) and as listed.
    std::vector<std::string> removedPrinted, removedEntries;
    std::string text;
    for (const Broken &one : broken) {
        const bool first = one.writeFailed && text.empty();
        if (first)
            text = failedWriteText(run, one);
        const bool removed = removeIfChangedByRun(run, pathOfPrinted(run, one.printed));
        if (removed)
            removedPrinted.push_back(one.printed);
        if (first && removed)
            text += " The part written was removed.";
        else if (removed)
            removedEntries.push_back(one.printed);
    }
    for (const std::string &entry : entriesNotWhole(run))
        if (removeIfChangedByRun(run, pathOfEntry(run, entry))) {
            removedEntries.push_back(entry);
            removedPrinted.push_back(entry);
        }
    if (!removedEntries.empty())
        text += std::string(text.empty() ? "" : "\n") +
                platform::translated(PELZOR_TEXT("These entries did not come out whole and were removed:")) +
                listOf(removedEntries);
    if (text.empty())
        return;
    // Only a back-end that names each entry as it goes tells what was done.
    if (!b.progressPrefixes.empty())
        if (const std::vector<std::string> left = entriesNotDone(b, run.capturePath, run.asked, run.flat, removedPrinted);
            !left.empty())
            text += "\nNot extracted:" + listOf(left);
    r.detail = r.detail.empty() ? text : text + "\n\n" + r.detail;
}

} // namespace archivers
