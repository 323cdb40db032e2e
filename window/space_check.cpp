#include "window/space_check.h"
#include "platform/translation.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fnmatch.h>
#include <unordered_set>

#include "window/contents_view.h"
#include "window/run_summary.h"
#include "core/program.h"
#include "platform/file_helpers.h"
#include "platform/listbox.h"
#include "platform/message_box.h"
#include "platform/view_files.h"

namespace app {
namespace {

using namespace platform;

// Whether a typed name (a pattern, as unzip reads it: '*' also crosses
// '/') or a name taken from the list stands for the entry.
bool matches(const archivers::FileName &n, const std::string &entry) {
    return n.literal ? n.name == entry : ::fnmatch(n.name.c_str(), entry.c_str(), 0) == 0;
}

bool extractWrites(INFO &info, const std::optional<archivers::FileList> &files, bool fromSelection, int row,
                   bool selected) {
    if (!files || files->empty())
        return true; // every entry
    if (fromSelection)
        return selected;
    const std::string entry = entryNameOfRow(info, row);
    for (const archivers::FileName &n : files->names())
        if (matches(n, entry))
            return true;
    return false;
}

} // namespace

std::uint64_t listedSizeOfRow(INFO &info, int row) {
    const archivers::Listing &listed = listedEntries(info);
    if (row < 0 || static_cast<std::size_t>(row) >= listed.size())
        return 0;
    return std::strtoull(std::string(listed[static_cast<std::size_t>(row)].origSize).c_str(), nullptr, 10);
}

std::uint64_t freeSpaceFor(const std::string &path) {
    std::filesystem::path p = path.empty() ? std::filesystem::path(".") : std::filesystem::path(path);
    std::error_code ec;
    while (!std::filesystem::exists(p, ec) && p.has_relative_path())
        p = p.parent_path().empty() ? std::filesystem::path(".") : p.parent_path();
    return freeSpaceOf(p.string()).value_or(UINT64_MAX);
}

std::uint64_t bytesToExtract(INFO &info, const std::optional<archivers::FileList> &files, bool fromSelection) {
    const int count = static_cast<int>(WinSendMsg(info.hList, LM_QUERYITEMCOUNT, 0, 0));
    MRESULT next = WinSendMsg(info.hList, LM_QUERYSELECTION, MPFROMLONG(LIT_FIRST), 0);
    std::uint64_t bytes = 0;
    for (int row = 0; row < count; ++row) {
        const bool selected = next == row;
        if (selected)
            next = WinSendMsg(info.hList, LM_QUERYSELECTION, row, 0);
        if (extractWrites(info, files, fromSelection, row, selected))
            bytes += listedSizeOfRow(info, row);
    }
    return bytes;
}

std::optional<ListedScope> listedScope(INFO &info, const std::optional<archivers::FileList> &files,
                                       bool fromSelection) {
    const bool every = !files || files->empty() || files->everyListedEntry();
    std::unordered_set<std::string> literal;
    if (!every && !fromSelection) {
        for (const archivers::FileName &n : files->names()) {
            if (!n.literal)
                return std::nullopt;
            literal.insert(n.name);
        }
    }
    ListedScope scope;
    std::unordered_set<std::string> tops;
    const int count = static_cast<int>(WinSendMsg(info.hList, LM_QUERYITEMCOUNT, 0, 0));
    MRESULT next = WinSendMsg(info.hList, LM_QUERYSELECTION, MPFROMLONG(LIT_FIRST), 0);
    for (int row = 0; row < count; ++row) {
        const bool selected = next == row;
        if (selected)
            next = WinSendMsg(info.hList, LM_QUERYSELECTION, row, 0);
        if (!every && fromSelection && !selected)
            continue;
        std::string entry = entryNameOfRow(info, row);
        if (!every && !fromSelection && literal.count(entry) == 0)
            continue;
        ++scope.entries;
        if (!entry.empty() && entry.back() != '/') {
            ++scope.files;
            scope.bytes += listedSizeOfRow(info, row);
        }
        entry.resize(std::min(entry.size(), entry.find('/')));
        if (!entry.empty() && tops.size() <= kMostTopsKept && tops.insert(entry).second)
            scope.tops.push_back(std::move(entry));
    }
    if (tops.size() > kMostTopsKept)
        scope.tops.clear();
    return scope;
}

bool extractFitsOrAsk(INFO &info, const ExtractRequest &request, bool fromSelection) {
    const std::string target = unquoted(request.targetDir);
    const std::uint64_t free = freeSpaceFor(target);
    const std::uint64_t needed = bytesToExtract(info, request.files, fromSelection);
    if (needed <= free)
        return true;
    const std::string text = platform::formatted(
        PELZOR_TEXT("The entries to extract take %1, but only %2 are free on the disk of %3.\n\nExtract anyway?"),
        {sizeText(needed), sizeText(free), target});
    return info.program->boxes->show(PELZOR_TEXT("Not enough free space"), text, MB_MOVEABLE | MB_YESNO | MB_WARNING) ==
           MBID_YES;
}

} // namespace app
