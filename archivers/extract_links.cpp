/*
 * Guards an extract against symbolic links, before and after the run. Beforehand, entry names
 * become paths relative to the target, and the folders on those paths are looked up on disk; a
 * link that leads out of the target or nowhere refuses the extract. LinksMadeByRun has to be
 * constructed before the archiver runs, as it notes the links already there, and removeNew is for
 * afterwards, when it unlinks those that are new. Both steps work on the same list of extracted
 * paths.
 */
#include "archivers/extract_links.h"

#include <algorithm>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_set>

#include "platform/file_helpers.h"
#include "platform/translation.h"

namespace archivers {
namespace {

// The real path, links resolved; "" when it cannot be resolved.
std::string resolved(const std::string &path) {
    // Given a null buffer, realpath allocates the result itself, so it is copied and then freed
    // here.
    char *real = ::realpath(path.c_str(), nullptr);
    if (!real)
        return {};
    std::string out(real);
    std::free(real);
    return out;
}

bool inside(const std::string &path, const std::string &root) {
    // A common beginning is not enough: "/a/bc" starts with "/a/b" but lies beside it, so a '/'
    // must follow the root. The root "/" already ends in one and is exempt.
    return path == root || (path.size() > root.size() && path.compare(0, root.size(), root) == 0 &&
                            (root == "/" || path[root.size()] == '/'));
}

// The archiver writes into the working directory when no target is given.
std::string targetOf(const std::string &held) {
    std::string dir = platform::unquoted(held);
    return dir.empty() ? std::string(".") : dir;
}

std::string join(const std::string &dir, const std::string &name) {
    std::string out = dir;
    if (out.empty() || out.back() != '/')
        out += '/';
    out += name;
    return out;
}

// The parts of an entry's name as the archiver writes them.
std::vector<std::string> partsOf(const std::string &entry) {
    std::vector<std::string> parts;
    std::size_t pos = 0;
    while (pos <= entry.size()) {
        std::size_t end = entry.find('/', pos);
        if (end == std::string::npos)
            end = entry.size();
        std::string part = entry.substr(pos, end - pos);
        // Empty parts, "." and ".." are dropped, so "../a//b/" gives "a" and "b", and no path
        // built from the parts climbs out by itself.
        if (!part.empty() && part != "." && part != "..")
            parts.push_back(std::move(part));
        pos = end + 1;
    }
    return parts;
}

std::string refusal(const std::string &entry, const std::string &link, const std::string &root,
                    const std::string &leadsTo) {
    if (leadsTo.empty())
        return platform::formatted(PELZOR_TEXT("The entry \"%1\" would be written through the link \"%2\", which "
                                               "leads nowhere. Nothing was extracted."),
                                   {entry, link});
    return platform::formatted(PELZOR_TEXT("The entry \"%1\" would be written through the link \"%2\", which leads "
                                           "out of %3 (to %4). Nothing was extracted."),
                               {entry, link, root, leadsTo});
}

} // namespace

std::vector<ExtractedPath> extractedPaths(const std::vector<std::string> &entries, bool keepPaths) {
    std::vector<ExtractedPath> paths;
    paths.reserve(entries.size());
    for (const std::string &entry : entries) {
        std::vector<std::string> parts = partsOf(entry);
        std::string path;
        // Without paths only the last part counts: "a/b/c.txt" becomes "c.txt". An entry with no
        // parts left keeps its place in the result with an empty path.
        if (!parts.empty() && !keepPaths)
            path = parts.back();
        else
            for (const std::string &part : parts)
                path = path.empty() ? part : join(path, part);
        paths.push_back({entry, std::move(path)});
    }
    return paths;
}

OpResult refuseLinksOnTheWay(const std::string &targetDir, const std::vector<ExtractedPath> &paths) {
    OpResult r;
    const std::string root = resolved(targetOf(targetDir));
    if (root.empty())
        return r; // not there yet: nothing below it either
    // Folders already looked at, relative to the target: many entries share them.
    std::unordered_set<std::string> checked;
    for (const ExtractedPath &p : paths) {
        const auto last = p.path.rfind('/');
        if (last == std::string::npos)
            continue; // no folder on the way
        std::string relative;
        std::size_t pos = 0;
        // Goes from the outermost folder inwards and leaves out the last part: for "a/b/c.txt" it
        // looks at "a", then "a/b".
        while (pos < last) {
            const std::size_t end = std::min(p.path.find('/', pos), last);
            relative = p.path.substr(0, end);
            pos = end + 1;
            // Goes on rather than stops, as a deeper folder of this path may still be new.
            if (!checked.insert(relative).second)
                continue;
            const std::string place = join(root, relative);
            struct stat st {};
            // lstat tells of the link itself; stat would follow it and never report one.
            if (::lstat(place.c_str(), &st) != 0 || (!S_ISLNK(st.st_mode) && !S_ISDIR(st.st_mode)))
                break; // nothing there (the archiver makes it), or not a folder (it fails)
            if (!S_ISLNK(st.st_mode))
                continue;
            const std::string to = resolved(place);
            // A link that stays within the target is allowed, and the walk goes on through it.
            if (to.empty() || !inside(to, root)) {
                r.rc = 1;
                r.detail = refusal(p.entry, relative, root, to);
                return r;
            }
        }
    }
    return r;
}

LinksMadeByRun::LinksMadeByRun(std::string targetDir, std::vector<ExtractedPath> paths)
    : targetDir_(targetOf(targetDir)), paths_(std::move(paths)) {
    // One record per path, at the same index, which removeNew relies on. A relative target is
    // looked up anew there, so the working directory must be the same both times.
    before_.reserve(paths_.size());
    for (const ExtractedPath &p : paths_) {
        Before b;
        struct stat st {};
        if (!p.path.empty() && ::lstat(join(targetDir_, p.path).c_str(), &st) == 0 && S_ISLNK(st.st_mode))
            b = {true, st.st_dev, st.st_ino};
        before_.push_back(b);
    }
}

std::vector<std::string> LinksMadeByRun::removeNew() const {
    std::vector<std::string> removed;
    for (std::size_t i = 0; i < paths_.size(); ++i) {
        if (paths_[i].path.empty())
            continue;
        const std::string place = join(targetDir_, paths_[i].path);
        struct stat st {};
        if (::lstat(place.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            continue;
        // Device and inode are compared too, so a link the run put in place of an older one, with
        // another inode, counts as new.
        const Before &b = before_[i];
        if (b.link && b.device == st.st_dev && b.inode == st.st_ino)
            continue; // there before the run: not the run's
        // This removes the link, not what it points to. When two entries share a path, the second
        // finds nothing left, so only the first is reported.
        if (::unlink(place.c_str()) == 0)
            removed.push_back(paths_[i].entry);
    }
    return removed;
}

std::string linksNotExtractedNotice(const std::vector<std::string> &entries) {
    std::string text = platform::formatted(
        PELZOR_TEXT("These entries are links and were not extracted as links (set %1=1 in Pelzor.ini to allow it):"),
        {kExtractLinksKey});
    for (const std::string &entry : entries)
        text.append("\n").append(entry);
    return text;
}

} // namespace archivers
