#include "archivers/chosen_files.h"

#include <algorithm>
#include <filesystem>

namespace archivers {
namespace {

namespace fs = std::filesystem;

bool isChosenFolder(const FileName &n) {
    std::error_code ec;
    return n.literal && !n.base.empty() && fs::is_directory(fullPath(n), ec);
}

// Every name directly in the folder, dot files included, sorted.
std::vector<std::string> namesIn(const std::string &folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

std::vector<FileList> runsByFolder(const FileList &files) {
    std::vector<FileList> runs;
    for (const FileName &n : files.names()) {
        if (runs.empty() || runs.back().folder() != n.base)
            runs.emplace_back();
        runs.back().add(n);
    }
    return runs;
}

FileList withFolderContents(const FileList &files) {
    FileList out;
    for (const FileName &n : files.names()) {
        out.add(n);
        if (!isChosenFolder(n))
            continue;
        for (const std::string &inside : namesIn(fullPath(n)))
            out.add({n.name + "/" + inside, true, n.base});
    }
    return out;
}

} // namespace archivers
