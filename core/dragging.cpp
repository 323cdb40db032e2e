#include "core/dragging.h"

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <set>
#include <string_view>
#include <sys/stat.h>
#include <unordered_map>

#include "archivers/command.h"
#include "core/viewing.h"
#include "platform/view_files.h"
#include "platform/translation.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// The entry's path relative to the staging directory, or "" when it would
// lead out of it (climbing with ".."). unzip writes an absolute name
// without its leading '/'.
std::string insidePath(std::string_view entry) {
    while (!entry.empty() && entry.front() == '/')
        entry.remove_prefix(1);
    const fs::path relative = fs::path(entry).lexically_normal();
    if (relative.empty() || *relative.begin() == "..")
        return {};
    std::string text = relative.generic_string();
    while (!text.empty() && text.back() == '/')
        text.pop_back();
    return text == "." ? std::string() : text;
}

std::string topOf(const std::string &inside) { return inside.substr(0, inside.find('/')); }

bool arrived(const std::string &path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && (S_ISREG(st.st_mode) || S_ISDIR(st.st_mode));
}

} // namespace

DroppedFiles droppedFiles(const std::vector<std::string> &paths) {
    DroppedFiles dropped;
    dropped.overLimit = paths.size() > kMaxDroppedFiles;
    // Each is stored from the folder it was dragged from: a file by its
    // name, a folder under its own name with what is in it.
    for (std::size_t i = 0; i < paths.size() && i < kMaxDroppedFiles; ++i)
        dropped.names.add(archivers::chosenName(paths[i]));
    return dropped;
}

// The selected folder an entry lies beneath ("" for none), the outermost.
std::string folderAbove(const std::string &entry, const std::vector<std::string> &folders) {
    std::string found;
    for (const std::string &folder : folders)
        if (!folder.empty() && entry.size() > folder.size() && entry.starts_with(folder) &&
            (found.empty() || folder.size() < found.size()))
            found = folder;
    return found;
}

std::vector<std::string> offeredPaths(const std::string &staging, const std::vector<std::string> &entries,
                                      const std::vector<std::string> &folders) {
    // What each entry goes as: itself, or its selected folder; each once.
    std::vector<std::string> inside;
    std::set<std::string> units;
    for (const std::string &entry : entries) {
        const std::string folder = folderAbove(entry, folders);
        std::string path = folder.empty() ? insidePath(entry) : insidePath(folder.substr(0, folder.size() - 1));
        if (!folder.empty() && !units.insert(path).second)
            continue;
        inside.push_back(std::move(path));
    }
    std::unordered_map<std::string, int> bareNames;
    for (const std::string &path : inside)
        if (!path.empty())
            ++bareNames[std::string(bareName(path))];
    // The top folders that must go whole, because a bare name inside them
    // is shared.
    std::set<std::string> wholeTops;
    for (const std::string &path : inside)
        if (!path.empty() && bareNames[std::string(bareName(path))] > 1)
            wholeTops.insert(topOf(path));
    std::vector<std::string> offered;
    std::set<std::string> seen;
    for (const std::string &path : inside) {
        if (path.empty())
            continue;
        const std::string top = topOf(path);
        const std::string item = wholeTops.count(top) ? top : path;
        if (seen.insert(item).second)
            offered.push_back(staging + "/" + item);
    }
    return offered;
}

std::vector<std::string> removeAllButFilesAndFolders(const std::string &directory) {
    std::vector<std::string> removed;
    std::error_code ec;
    // Never follows a link: it is looked at as the link it is.
    for (auto it = fs::recursive_directory_iterator(directory, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const fs::file_status status = it->symlink_status(ec);
        if (ec || fs::is_regular_file(status) || fs::is_directory(status))
            continue;
        const fs::path path = it->path();
        if (fs::remove(path, ec))
            removed.push_back(path.lexically_relative(directory).string());
    }
    std::sort(removed.begin(), removed.end());
    return removed;
}

std::string leftOutText(const std::vector<std::string> &leftOut) {
    std::string text = platform::translated(PELZOR_TEXT("Links are not dragged:"));
    for (const std::string &path : leftOut)
        text.append(" ").append(path);
    return text;
}

void extractForDrag(const archivers::ArchiverContext &ctx, DragJob &job) {
    archivers::Options options;
    options.restoreDirs = true; // same bare names in different folders both arrive
    options.keepLinks = true;   // looked at below, with everything else that arrived
    archivers::ArchiverContext limited = ctx;
    const std::uint64_t largest =
        job.listedSizes.empty() ? 0 : *std::max_element(job.listedSizes.begin(), job.listedSizes.end());
    const std::uint64_t total = std::accumulate(job.listedSizes.begin(), job.listedSizes.end(), std::uint64_t(0));
    limited.limits = copyLimits(job.staging, largest, total, job.entries.size());
    const archivers::OpResult r = archivers::extractFiles(
        limited, job.archive, archivers::FileList::literal(job.entries), job.staging, options);
    job.command = r.command;
    if (!r.ok()) {
        job.detail = r.detail;
        platform::removeDirectory(job.staging); // no part of a copy stays
        return;
    }
    // The drag offers regular files and folders only.
    job.leftOut = removeAllButFilesAndFolders(job.staging);
    for (std::string &path : offeredPaths(job.staging, job.entries, job.folders))
        if (arrived(path))
            job.offered.push_back(std::move(path));
    job.extracted = true;
    if (job.offered.empty() && !job.leftOut.empty())
        job.detail = leftOutText(job.leftOut);
}

} // namespace app
