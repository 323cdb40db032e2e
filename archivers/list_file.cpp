#include "archivers/list_file.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/work_dir.h"

namespace archivers {
namespace {

bool namesExistingFile(const std::string &line) {
    std::error_code ec;
    return std::filesystem::exists(line, ec);
}

// A full path was chosen in a file manager: stored by its own name, relative
// to its folder. A relative name keeps its meaning in the archive's folder.
FileName listedFile(std::string line) {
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

OpResult addListedFiles(const ArchiverContext &ctx, const std::string &archive,
                        const std::string &listFile, const Options &options) {
    OpResult r;
    std::ifstream in(listFile, std::ios::binary);
    std::ostringstream text;
    if (in)
        text << in.rdbuf();
    if (!in) {
        r.rc = 1;
        r.detail = "Unable to read the list file " + listFile + ".";
        return r;
    }
    in.close();
    if (platform::isRequestFile(listFile)) {
        std::error_code ec;
        std::filesystem::remove(listFile, ec);
    }
    const std::vector<FileList> runs = listFileRuns(text.str());
    if (runs.empty()) {
        r.rc = 1;
        r.detail = "The list file " + listFile + " names no files.";
        return r;
    }
    for (const FileList &run : runs) {
        r = addFiles(ctx, archive, run, options);
        if (!r.ok())
            break;
    }
    return r;
}

} // namespace archivers
