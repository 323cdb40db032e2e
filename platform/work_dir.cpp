/*
 * Keeps the program's temporary places: request files and a work directory under the runtime
 * directory, extracted files under the user's cache. A WorkDirectory sweeps out what ended
 * processes left, makes two directories named with its own process id, and removes both in its
 * destructor. keepBeyondThisProcess renames an extracted directory out of that scheme so that it
 * outlives the process, and removeKeptCopy deletes such a copy later. The bases are worked out
 * from the environment at each call, so the variables must stay the same in between.
 */
#include "platform/work_dir.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/view_files.h"

namespace platform {
namespace {

// stat follows a link, so it is the target whose type and owner are judged. A null or relative
// path fails before any lookup.
bool isPrivateDirectory(const char *dir) {
    struct stat st {};
    return dir && *dir == '/' && ::stat(dir, &st) == 0 && S_ISDIR(st.st_mode) &&
           st.st_uid == ::getuid() && ::access(dir, W_OK) == 0;
}

std::string baseDirectory() {
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    if (isPrivateDirectory(runtime))
        return runtime;
    const char *tmp = std::getenv("TMPDIR");
    if (tmp && *tmp == '/')
        return tmp;
    return "/tmp";
}

constexpr std::string_view kRequestPrefix = "nolmex-";
constexpr std::string_view kWorkPrefix = "pelzor-";
constexpr std::string_view kExtractPrefix = "extract-";

// "PREFIX<pid>-": the owner's process id is part of the name, so a later
// program can tell a directory whose owner has ended.
std::string ownedPrefix(std::string_view prefix) {
    std::string text(prefix);
    text += std::to_string(::getpid());
    text += '-';
    return text;
}

// The owner's process id of a directory named "PREFIX<pid>-XXXXXX"; 0 for
// any other name.
pid_t ownerOf(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix))
        return 0;
    name.remove_prefix(prefix.size());
    const auto dash = name.find('-');
    // With the prefix gone, "123-abcdef" has its dash at 3, and 10 - 3 - 1 leaves the 6 characters
    // that mkdtemp fills in.
    if (dash == 0 || dash == std::string_view::npos || name.size() - dash - 1 != 6)
        return 0;
    long pid = 0;
    for (char c : name.substr(0, dash)) {
        // The bound is tested before multiplying, so the number ends at 1000000009 at most and
        // fits a 32-bit pid_t.
        if (c < '0' || c > '9' || pid > 100000000)
            return 0;
        pid = pid * 10 + (c - '0');
    }
    return static_cast<pid_t>(pid);
}

// Signal 0 sends nothing and only tests for the process. EPERM means it exists under another user,
// so ESRCH alone counts as gone. A number reused by a new process keeps the leftover in place.
bool processGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

// Private directories of programs that ended without removing them (a
// crash, a kill): this user's own, named as this program names them, whose
// owner process no longer exists.
void removeLeftovers(const std::string &parent, std::string_view prefix) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (fs::directory_iterator it(parent, ec), end; !ec && it != end; it.increment(ec)) {
        const pid_t owner = ownerOf(it->path().filename().string(), prefix);
        struct stat st {};
        // The owner test comes first because kill takes 0 and negative numbers for process groups.
        // lstat keeps a link with a fitting name from passing as a directory.
        if (owner <= 0 || ::lstat(it->path().c_str(), &st) != 0 || !S_ISDIR(st.st_mode) ||
            st.st_uid != ::getuid() || !processGone(owner))
            continue;
        std::error_code removed;
        fs::remove_all(it->path(), removed);
    }
}

bool writeAll(int fd, const std::string &text) {
    std::size_t done = 0;
    while (done < text.size()) {
        // write may take only part of the text; the next round goes on from there.
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

std::string runtimeDirectory() { return baseDirectory(); }

std::string createRequestFile(const std::string &text) {
    std::string pattern = baseDirectory() + "/" + std::string(kRequestPrefix) + "XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const int fd = ::mkstemp(buffer.data()); // 0600, a name nobody else holds
    if (fd < 0)
        return {};
    const bool written = writeAll(fd, text);
    // Some file systems report a failed write only at close, so its result counts too. A file that
    // may be incomplete is removed, and the caller gets an empty name.
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        ::unlink(buffer.data());
        return {};
    }
    return buffer.data();
}

bool isRequestFile(const std::string &path) {
    const std::filesystem::path p(path);
    // Only the text of the path is compared; the file need not exist.
    return p.parent_path() == std::filesystem::path(baseDirectory()) &&
           p.filename().string().starts_with(kRequestPrefix);
}

std::string cacheDirectory() {
    const char *cache = std::getenv("XDG_CACHE_HOME");
    const char *home = std::getenv("HOME");
    std::string base;
    if (cache && *cache == '/')
        base = cache;
    else if (home && *home == '/')
        base = std::string(home) + "/.cache";
    else
        return {};
    const std::string dir = base + "/pelzor";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    struct stat st {};
    // This check also covers a failed create_directories: the directory must exist, be no link and
    // belong to this user. The mode is set each time, as an existing directory may have a wider
    // one.
    if (::lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return {};
    ::chmod(dir.c_str(), 0700);
    return dir;
}

WorkDirectory::WorkDirectory() {
    const std::string base = baseDirectory();
    removeLeftovers(base, kWorkPrefix);
    // A directory that cannot be made leaves its path empty; the two succeed or fail
    // independently.
    if (auto dir = makePrivateDirectory(base, ownedPrefix(kWorkPrefix)))
        path_ = *dir;
    const std::string cache = cacheDirectory();
    if (cache.empty())
        return;
    removeLeftovers(cache, kExtractPrefix);
    if (auto dir = makePrivateDirectory(cache, ownedPrefix(kExtractPrefix)))
        extract_ = *dir;
}

WorkDirectory::~WorkDirectory() { remove(); }

std::string WorkDirectory::keepBeyondThisProcess(const std::string &directory) const {
    const std::string cache = cacheDirectory();
    const std::filesystem::path from(directory);
    // Only a direct child of the extraction directory is moved; any other path comes back
    // unchanged.
    if (cache.empty() || from.parent_path() != std::filesystem::path(extract_))
        return directory;
    const std::string to = cache + "/kept-" + from.filename().string();
    // The "kept-" name does not fit the extraction prefix, so later sweeps pass it by. If the
    // rename fails, the old path is returned and still goes when this object removes its
    // directories.
    return std::rename(directory.c_str(), to.c_str()) == 0 ? to : directory;
}

bool removeKeptCopy(const std::string &path) {
    namespace fs = std::filesystem;
    const std::string cache = cacheDirectory();
    if (cache.empty() || path.empty() || path[0] != '/')
        return false;
    // Dots are resolved in the text before the place is tested: "kept-a/../x" in the cache becomes
    // "x" directly in it, which is then refused because its directory is the cache itself.
    const fs::path file = fs::path(path).lexically_normal();
    const fs::path dir = file.parent_path();
    if (dir.parent_path() != fs::path(cache) || !dir.filename().string().starts_with("kept-"))
        return false;
    struct stat st {};
    if (::lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return false;
    if (::lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || ::unlink(file.c_str()) != 0)
        return false;
    ::rmdir(dir.c_str()); // fails, as it should, when something else was put there
    return true;
}

void WorkDirectory::remove() {
    std::error_code ec;
    if (!path_.empty())
        std::filesystem::remove_all(path_, ec);
    if (!extract_.empty())
        std::filesystem::remove_all(extract_, ec);
    // Cleared so that the destructor finds nothing left to do after an explicit call.
    path_.clear();
    extract_.clear();
}

} // namespace platform
