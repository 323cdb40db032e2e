/*
 * Prepares the names of an add against what is on disk at the moment of the call, and groups names
 * by the folder they belong to. A name with a base is read from that base, so folder checks and
 * pattern matches go through its full path. Expanding an add also collects the folders it drops,
 * in the form the notice text takes. Nothing is kept between calls, and disk errors count as "no
 * folder" or "no match" instead of being thrown.
 */
#include "archivers/chosen_files.h"
#include "archivers/operation_run.h"
#include "platform/translation.h"

#include <algorithm>
#include <filesystem>
#include <glob.h>

namespace archivers {
namespace {

namespace fs = std::filesystem;

bool isDirectory(const std::string &path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// An unclosed "[" counts too; glob then looks for it as an ordinary character.
bool isPattern(std::string_view name) { return name.find_first_of("*?[") != std::string_view::npos; }

// A full path whose folder exists is taken from that folder; any other name
// stays as it is.
FileName fromItsFolder(const FileName &n) {
    if (n.name.empty() || n.name.front() != '/')
        return n;
    FileName chosen = chosenName(n.name);
    if (chosen.base.empty() || !isDirectory(chosen.base))
        return n;
    return chosen;
}

// The pattern's matches, sorted; none when it matches nothing.
std::vector<std::string> matchesOf(const std::string &pattern) {
    std::vector<std::string> matches;
    // Zeroed so that globfree below is valid even when glob fails.
    glob_t found{};
    if (::glob(pattern.c_str(), 0, nullptr, &found) == 0)
        for (std::size_t i = 0; i < found.gl_pathc; ++i)
            matches.emplace_back(found.gl_pathv[i]);
    ::globfree(&found);
    return matches;
}

constexpr std::size_t kFoldersInNotice = 10;

} // namespace

std::vector<FileList> runsByFolder(const FileList &files) {
    std::vector<FileList> runs;
    for (const FileName &n : files.names()) {
        // Only the last run is compared, so order is kept and a folder can come back: bases /a,
        // /a, /b, /a give three runs of 2, 1 and 1 names.
        if (runs.empty() || runs.back().folder() != n.base)
            runs.emplace_back();
        runs.back().add(n);
    }
    return runs;
}

NamesToAdd namesToAdd(const FileList &files, bool collect) {
    NamesToAdd out;
    for (const FileName &n : files.names()) {
        if (n.literal || !isPattern(n.name)) {
            out.names.add(n.literal ? n : fromItsFolder(n));
            continue;
        }
        const std::vector<std::string> matches = matchesOf(fullPath(n));
        const bool fullPattern = n.name.front() == '/';
        // One matched folder forces expansion when collect is off: "*" matching a.txt and src adds
        // a.txt as a literal name and reports src.
        const bool takesFolder = std::any_of(matches.begin(), matches.end(), isDirectory);
        // A relative pattern the archiver may take as it is goes on as
        // typed (the back-end expands it the same way).
        if (matches.empty() || (!fullPattern && (collect || !takesFolder))) {
            out.names.add(n);
            continue;
        }
        for (const std::string &match : matches) {
            if (!collect && isDirectory(match))
                out.foldersLeftOut.push_back(match);
            else
                out.names.add(fromItsFolder({match, true}));
        }
    }
    return out;
}

bool holdsFolder(const FileList &files) {
    // A typed pattern is tested as a plain name here, not expanded.
    for (const FileName &n : files.names())
        if (isDirectory(fullPath(n)))
            return true;
    return false;
}

std::string foldersLeftOutNotice(const std::vector<std::string> &folders) {
    if (folders.empty())
        return {};
    std::string text = platform::translated(
        PELZOR_TEXT("These folders matched a pattern and were not added (\"Collect\" adds them with what is in them):"));
    for (std::size_t i = 0; i < folders.size() && i < kFoldersInNotice; ++i)
        text.append("\n    ").append(folders[i]);
    // With 12 folders, ten are listed and the last line counts 2; exactly ten get no such line.
    if (folders.size() > kFoldersInNotice)
        text.append("\n    ").append(moreText(folders.size() - kFoldersInNotice));
    return text;
}

} // namespace archivers
