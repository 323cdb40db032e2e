/*
 * Works out what an extract would write, without changing anything on disk. planExtract walks the
 * picked rows in list order, uses targetOf to find each file's place, and notes the places already
 * taken.
 */
#include "archivers/extract_plan.h"

#include <sys/stat.h>

#include "archivers/entry_pick.h"

namespace archivers {
namespace {

// Where the extracting program writes the entry: below the directory, with
// its path or without; a leading '/' or "../" is not followed.
std::string targetOf(const std::string &dir, std::string entry, bool restoreDirs) {
    // Repeats until neither prefix is left: "/../a/b" becomes "../a/b", then "a/b". Without
    // restoreDirs only "b" remains.
    while (entry.starts_with('/') || entry.starts_with("../"))
        entry.erase(0, entry.starts_with('/') ? 1 : 3);
    if (!restoreDirs)
        if (const auto slash = entry.rfind('/'); slash != std::string::npos)
            entry.erase(0, slash + 1);
    if (dir.empty())
        return entry;
    return dir.ends_with('/') ? dir + entry : dir + "/" + entry;
}

} // namespace

ExtractPlan planExtract(const Listing &listed, const FileList &files,
                        const std::string &targetDir, bool restoreDirs, NameStyle style) {
    ExtractPlan plan;
    for (std::size_t index : pickEntries(listed, files, style).rows) {
        const Entry row = listed[index];
        const std::string name(row.name);
        if (name.empty() || row.isFolder())
            continue;
        plan.entries.push_back(name);
        const std::string target = targetOf(targetDir, name, restoreDirs);
        struct stat st {};
        // lstat looks at a link itself, so even a dangling link counts as an existing file. A
        // folder at the place, or a failed lstat, adds nothing to existing.
        if (::lstat(target.c_str(), &st) != 0 || S_ISDIR(st.st_mode))
            continue;
        plan.existing.push_back({name, std::string(row.date), std::string(row.origSize), target,
                                 static_cast<std::uintmax_t>(st.st_size), st.st_mtime});
    }
    return plan;
}

} // namespace archivers
