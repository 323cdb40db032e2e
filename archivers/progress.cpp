/*
 * Turns an archiver's output into entry names for progress, tells when a run should stop, and
 * removes what a stopped run left behind. OutputWatch stamps the archive as it is constructed, so
 * it has to be made before the program starts changing it. From then on output cuts the text into
 * lines and reports the entries found, while cancelRequested looks at the user's wish and the free
 * space. mayEnd notes the files being written together with their stamps, the pair of lists that
 * removeOwnTemporaryFiles needs to recognise them.
 */
#include "archivers/progress.h"

#include <algorithm>
#include <dirent.h>
#include <filesystem>
#include <unistd.h>

#include "platform/view_files.h"

namespace archivers {
namespace {

// zip ends an added entry's line with how it was stored.
constexpr std::string_view kStoredMethods[] = {"deflated", "stored", "bzipped"};

// "a.txt (deflated 45%)" gives "a.txt", while "sales (50%)" stays whole, as no known method
// follows the bracket. The search runs from the end, so an earlier " (" in the name itself
// survives.
std::string_view withoutMethod(std::string_view name) {
    if (!name.ends_with("%)"))
        return name;
    const auto open = name.rfind(" (");
    if (open == std::string_view::npos)
        return name;
    const std::string_view method = name.substr(open + 2);
    for (std::string_view m : kStoredMethods)
        if (method.starts_with(m) && method.size() > m.size() && method[m.size()] == ' ')
            return name.substr(0, open);
    return name;
}

std::string_view cutTrailingBlanks(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

} // namespace

bool isZipTemporaryName(std::string_view name) {
    return name.size() == 8 && name.starts_with("zi") &&
           std::all_of(name.begin() + 2, name.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
           });
}

std::optional<std::string_view> entryOfLine(std::string_view line, std::span<const std::string_view> prefixes) {
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    // An empty prefix in the table means the whole line is the name. This is settled before blanks
    // are cut, so a name that begins or ends with blanks keeps them.
    for (std::string_view prefix : prefixes)
        if (prefix.empty())
            return line.empty() ? std::nullopt : std::optional<std::string_view>(line);
    const auto start = line.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return std::nullopt;
    line.remove_prefix(start);
    for (std::string_view prefix : prefixes)
        if (line.starts_with(prefix))
            return withoutMethod(cutTrailingBlanks(line.substr(prefix.size())));
    return std::nullopt;
}

FileStamp FileStamp::of(const std::string &path) {
    FileStamp s;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return s;
    s.exists = true;
    s.device = st.st_dev;
    s.inode = st.st_ino;
    s.size = st.st_size;
    s.modifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return s;
}

WriteLimits spaceFloorOf(const std::string &dir, std::uint64_t total) {
    WriteLimits limits;
    limits.spaceOf = dir;
    const std::uint64_t free = platform::freeSpaceOf(dir).value_or(0);
    // With 10 GB free and 4 GB to write, the floor is half of the remaining 6, so 3 GB, or the
    // constant if that is smaller. When the total reaches the free space, or the free space is
    // unknown, the floor is 0, and the unsigned subtraction never wraps.
    limits.minFreeBytes = free > total ? std::min(kFreeSpaceFloorBytes, (free - total) / 2) : 0;
    return limits;
}

OutputWatch::OutputWatch(RunControl &control, std::string archivePath,
                         std::span<const std::string_view> prefixes, WriteLimits limits)
    : control_(control), archivePath_(std::move(archivePath)), prefixes_(prefixes), limits_(std::move(limits)),
      before_(FileStamp::of(archivePath_)), started_(std::chrono::system_clock::now()) {}

bool OutputWatch::cancelRequested() {
    if (control_.cancelRequested())
        return true;
    if (limits_.spaceOf.empty())
        return false;
    const auto free = platform::freeSpaceOf(limits_.spaceOf);
    // Free space that cannot be read does not stop the run.
    outOfSpace_ = free && *free < limits_.minFreeBytes;
    return outOfSpace_;
}

void OutputWatch::output(std::string_view text) {
    for (;;) {
        const auto end = text.find('\n');
        if (end == std::string_view::npos) {
            partial_.append(text);
            return;
        }
        if (partial_.empty()) {
            line(text.substr(0, end));
        } else {
            partial_.append(text.substr(0, end));
            line(partial_);
            partial_.clear();
        }
        text.remove_prefix(end + 1);
    }
}

// True only while the archive still has the stamp taken at construction, so a program that has
// begun to change it is not reported as free to end. The lists are replaced on each call and stay
// index for index in step.
bool OutputWatch::mayEnd(pid_t program) {
    writing_ = platform::filesOpenForWriting(program);
    writingStamps_.clear();
    for (const std::string &path : writing_)
        writingStamps_.push_back(FileStamp::of(path));
    return FileStamp::of(archivePath_) == before_;
}

std::string OutputWatch::currentEntry() const {
    // The unfinished line comes first: a program may print a name and end the line only when that
    // entry is done.
    if (const auto name = entryOfLine(partial_, prefixes_))
        return std::string(*name);
    return lastEntry_;
}

void OutputWatch::line(std::string_view text) {
    const auto name = entryOfLine(text, prefixes_);
    if (!name)
        return;
    lastEntry_.assign(*name);
    control_.entry(*name);
}

std::vector<std::string> temporaryFiles(const std::string &dir, TemporaryName isTemporary) {
    std::vector<std::string> names;
    DIR *d = ::opendir(dir.empty() ? "." : dir.c_str());
    if (!d)
        return names;
    while (const dirent *e = ::readdir(d))
        if (isTemporary(e->d_name))
            names.emplace_back(e->d_name);
    ::closedir(d);
    return names;
}

int removeOwnTemporaryFiles(const std::string &dir, const std::vector<std::string> &held,
                            const std::vector<FileStamp> &heldStamps, TemporaryName isTemporary) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The folder is made absolute with its links resolved, but the held paths are compared as they
    // stand, so they must already be in that form.
    const fs::path folder = fs::weakly_canonical(fs::absolute(dir.empty() ? "." : dir, ec), ec);
    int removed = 0;
    for (std::size_t i = 0; i < held.size() && i < heldStamps.size(); ++i) {
        const fs::path path(held[i]);
        if (!isTemporary(path.filename().string()) || path.parent_path() != folder)
            continue;
        // Still the file the stopped zip held: same inode, untouched since.
        if (FileStamp::of(held[i]) != heldStamps[i] ||
            !fs::is_regular_file(fs::symlink_status(path, ec)))
            continue;
        if (::unlink(held[i].c_str()) == 0)
            ++removed;
    }
    return removed;
}

bool removeUnfinishedEntry(const std::string &printedPath, std::chrono::system_clock::time_point runStart) {
    if (printedPath.empty())
        return false;
    struct stat st {};
    if (::lstat(printedPath.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    // For a run started at 100.000 s, a file modified at 99.985 is removed, since 20 ms more makes
    // 100.005; one modified at 99.970 reaches only 99.990 and is kept.
    const auto modified = std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::seconds(st.st_mtim.tv_sec) + std::chrono::nanoseconds(st.st_mtim.tv_nsec)));
    // Slack for the file system's coarse clock; a finished entry's stored
    // time is whole seconds from before the archive was made.
    if (modified + std::chrono::milliseconds(20) < runStart)
        return false;
    return ::unlink(printedPath.c_str()) == 0;
}

} // namespace archivers
