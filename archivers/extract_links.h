#pragma once
// Links and extracts. An archiver checks the links it makes only within one
// run: a link to a folder outside, made by an earlier extract, would let a
// later one write there. So before a run every existing folder on the way
// to each entry is looked at (without following it), and a link that leads
// out of the target folder refuses the extract. Link entries themselves
// become links only when the user allows it; otherwise the links a run made
// are removed after it and the user is told which.
#include <string>
#include <vector>

#include "archivers/archiver_runner.h"
#include "archivers/backend.h"
#include "archivers/file_list.h"

namespace archivers {

// Pelzor.ini key: 1 lets an extract make the links an archive holds.
inline constexpr std::string_view kExtractLinksKey = kExtractLinksSetting.key;

// One entry an extract will write and where, relative to the target folder
// (as the archiver places it: no leading '/', no "." or ".." parts, only
// the bare name when paths are not restored). An entry that names nothing
// to write has an empty path.
struct ExtractedPath {
    std::string entry;
    std::string path;
};

// Where each entry lands (the names an extract picks: archivers/entry_pick.h).
std::vector<ExtractedPath> extractedPaths(const std::vector<std::string> &entries, bool keepPaths);

// Fails (naming the entry and the link) when an existing folder on the way
// to an entry, below targetDir, is a link that leads out of targetDir, or
// one that leads nowhere; nothing is changed.
OpResult refuseLinksOnTheWay(const std::string &targetDir, const std::vector<ExtractedPath> &paths);

// The links at the entries' places before a run; after it, removes the
// ones the run made and returns their entries.
class LinksMadeByRun {
public:
    LinksMadeByRun(std::string targetDir, std::vector<ExtractedPath> paths);
    std::vector<std::string> removeNew() const;

private:
    struct Before {
        bool link = false;
        unsigned long long device = 0, inode = 0;
    };
    std::string targetDir_;
    std::vector<ExtractedPath> paths_;
    std::vector<Before> before_;
};

// The notice for entries whose links were not made.
std::string linksNotExtractedNotice(const std::vector<std::string> &entries);

} // namespace archivers
