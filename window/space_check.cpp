/*
 * Weighs what an operation touches in the list against the room on the disk. pickedRows turns
 * names into rows, and both the byte sum and the scope are built on it, so the two agree on what a
 * name stands for. extractFitsOrAsk compares that sum with the free space and asks only when it is
 * too large. The sizes are those the list shows, so an entry without a readable size adds nothing
 * to the sum.
 */
#include "window/space_check.h"
#include "platform/translation.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <unordered_set>

#include "window/contents_view.h"
#include "archivers/entry_pick.h"
#include "archivers/registry.h"
#include "window/run_summary.h"
#include "core/program.h"
#include "platform/file_helpers.h"
#include "platform/listbox.h"
#include "platform/message_box.h"
#include "platform/view_files.h"

namespace app {
namespace {

using namespace platform;

// The rows the names pick, as the program of the archive's back-end reads
// them for that operation; every row when there are no names.
std::vector<std::size_t> pickedRows(INFO &info, const std::optional<archivers::FileList> &files,
                                    archivers::OperationKind kind) {
    // The back-end's name style can differ by operation, so the same names may pick other rows for
    // a delete than for an extract. Without a back-end the names are read as Plain.
    const archivers::Backend *backend = archivers::backendFor(info.program->ini, unquoted(info.szArchive));
    const archivers::NameStyle style = backend ? backend->operation(kind).names : archivers::NameStyle::Plain;
    return archivers::pickEntries(listedEntries(info), files ? *files : archivers::FileList(), style).rows;
}

} // namespace

std::uint64_t listedSizeOfRow(INFO &info, int row) {
    const archivers::Listing &listed = listedEntries(info);
    if (row < 0 || static_cast<std::size_t>(row) >= listed.size())
        return 0;
    // Reads the leading digits only; text that does not start with a number gives 0.
    return std::strtoull(std::string(listed[static_cast<std::size_t>(row)].origSize).c_str(), nullptr, 10);
}

std::uint64_t freeSpaceFor(const std::string &path) {
    std::filesystem::path p = path.empty() ? std::filesystem::path(".") : std::filesystem::path(path);
    std::error_code ec;
    // Climbs until something exists: "out/new" tries "out" and then ".", while "/a/b" ends at "/"
    // at the latest, where no relative part is left.
    while (!std::filesystem::exists(p, ec) && p.has_relative_path())
        p = p.parent_path().empty() ? std::filesystem::path(".") : p.parent_path();
    return freeSpaceOf(p.string()).value_or(UINT64_MAX);
}

std::uint64_t bytesToExtract(INFO &info, const std::optional<archivers::FileList> &files) {
    std::uint64_t bytes = 0;
    for (std::size_t row : pickedRows(info, files, archivers::OperationKind::Extract))
        bytes += listedSizeOfRow(info, static_cast<int>(row));
    return bytes;
}

std::optional<ListedScope> listedScope(INFO &info, const std::optional<archivers::FileList> &files,
                                       archivers::OperationKind kind, bool fromSelection) {
    // A typed pattern is counted only where the program's own reading of it
    // decides (the summary would otherwise guess).
    if (!fromSelection && files && !files->everyListedEntry())
        for (const archivers::FileName &n : files->names())
            if (!n.literal)
                return std::nullopt;
    const archivers::Listing &listed = listedEntries(info);
    ListedScope scope;
    std::unordered_set<std::string_view> tops;
    for (std::size_t row : pickedRows(info, files, kind)) {
        const std::string_view entry = listed[row].name;
        ++scope.entries;
        if (!entry.empty() && entry.back() != '/') {
            ++scope.files;
            scope.bytes += listedSizeOfRow(info, static_cast<int>(row));
        }
        // Without a slash, find gives npos and min cuts it to the whole name: "docs/a.txt" gives
        // "docs", "a.txt" stays. A name that starts with a slash gives an empty top and is left
        // out.
        const std::string_view top = entry.substr(0, std::min(entry.size(), entry.find('/')));
        if (!top.empty() && tops.size() <= kMostTopsKept && tops.insert(top).second)
            scope.tops.emplace_back(top);
    }
    // The set may grow to one more than kMostTopsKept, and that extra one is the sign that there
    // were too many. The list is then emptied, not cut short.
    if (tops.size() > kMostTopsKept)
        scope.tops.clear();
    return scope;
}

bool extractFitsOrAsk(INFO &info, const ExtractRequest &request) {
    const std::string target = unquoted(request.targetDir);
    const std::uint64_t free = freeSpaceFor(target);
    const std::uint64_t needed = bytesToExtract(info, request.files);
    // An exact fit passes. Unknown free space is UINT64_MAX, so it never leads to the question.
    if (needed <= free)
        return true;
    const std::string text = platform::formatted(
        PELZOR_TEXT("The entries to extract take %1, but only %2 are free on the disk of %3.\n\nExtract anyway?"),
        {sizeText(needed), sizeText(free), target});
    return info.program->boxes->show(PELZOR_TEXT("Not enough free space"), text, MB_MOVEABLE | MB_YESNO | MB_WARNING) ==
           MBID_YES;
}

} // namespace app
