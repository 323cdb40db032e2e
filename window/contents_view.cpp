/*
 * Keeps the list control that shows the open archive's entries in step with the listing, and turns
 * its selection back into names for the archiver. Rows are not copied: the control reads them
 * through ListedRows, which shares the listing held in info.listed. Batches come in through
 * appendListedRows and completeContentsList ends them, while fillContentsList replaces everything
 * at once. Each of these also updates the folder view. createContentsList has to run first, as the
 * others send to info.hList.
 */
#include "window/contents_view.h"
#include "platform/translation.h"

#include <cstdio>
#include <algorithm>
#include <fstream>
#include <set>
#include <unordered_map>

#include "window/window_state.h"
#include "window/folder_view.h"
#include "core/program.h"
#include "core/requests.h"
#include "core/settings.h"
#include "archivers/contents_list.h"
#include "controls/toolbar.h"
#include "resources/tool_icons.h"
#include "archivers/contents_order.h"
#include "platform/accessible.h"
#include "platform/file_helpers.h"
#include "platform/frame.h"
#include "platform/listbox.h"
#include "platform/message_box.h"

namespace app {
namespace {

using namespace platform;

// The list's procedure from before subclassing, set by createContentsList. Messages that
// kListSubclass doesn't name end here.
WindowProc listOwnProc = nullptr;

// The owner window keeps the INFO pointer in its window words at offset 0; beginDrag allows for
// null.
INFO *infoOfList(HWND list) {
    return static_cast<INFO *>(WinQueryWindowPtr(WinQueryWindow(list, QW_OWNER), 0));
}

MRESULT passToOwner(HWND list, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return WinSendMsg(WinQueryWindow(list, QW_OWNER), msg, mp1, mp2);
}

// The running listing is tested first, so a drag is swallowed even when szArchive is already set.
// With no archive open, the list's own procedure gets the message.
MRESULT beginDrag(HWND list, ULONG msg, MPARAM mp1, MPARAM mp2) {
    INFO *info = infoOfList(list);
    if (info && listingRuns(*info))
        return 0; // a drag out extracts: not before the listing's end
    if (info && !info->szArchive.empty())
        return WinSendMsg(info->hWndClient, WMP_DRAGOUT, 0, 0);
    return listOwnProc(list, msg, mp1, mp2);
}

MRESULT ownProc(HWND list, ULONG msg, MPARAM mp1, MPARAM mp2) { return listOwnProc(list, msg, mp1, mp2); }

constexpr MessageRow kListSubclass[] = {
    {DM_DRAGLEAVE, passToOwner}, {DM_DRAGOVER, passToOwner},  {DM_DROP, passToOwner},
    {WM_CONTEXTMENU, passToOwner}, {WM_BEGINDRAG, beginDrag},
};

MRESULT listSubclassProc(HWND list, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return dispatchMessage(kListSubclass, ownProc, list, msg, mp1, mp2);
}

// The list's rows are the listed entries themselves.
class ListedRows : public RowSource {
public:
    // Shared ownership keeps the entries alive for as long as the control holds this row source,
    // even after info.listed moves on.
    explicit ListedRows(archivers::SharedListing entries) : entries_(std::move(entries)) {}

    std::size_t size() const override { return entries_->size(); }
    std::string_view column(std::size_t row, int column) const override {
        return archivers::fieldOf((*entries_)[row], static_cast<archivers::ContentsColumn>(column));
    }
    // A row has one mark at most: an entry both encrypted and special shows as encrypted. The
    // constants' first character is dropped, as in contentsRowMarks, so that the two texts match.
    std::string_view mark(std::size_t row) const override {
        const archivers::Entry e = (*entries_)[row];
        if (e.encrypted)
            return archivers::kEncryptedMark.substr(1);
        return e.special ? archivers::kSpecialMark.substr(1) : std::string_view();
    }
    std::vector<int> order(int column, bool descending) const override {
        return archivers::contentsOrder(*entries_, static_cast<archivers::ContentsColumn>(column), descending);
    }

private:
    archivers::SharedListing entries_;
};

} // namespace

std::span<const RowMark> contentsRowMarks() {
    // Static, because the returned span only points at the array.
    static constexpr RowMark marks[] = {
        {archivers::kEncryptedMark.substr(1), resources::BMP_LOCKED, kEncryptedTip, PELZOR_TEXT("encrypted")},
    };
    return marks;
}

ULONG listStyle(bool extendedSelection) {
    return WS_VISIBLE | LS_NOADJUSTPOS | LS_HORZSCROLL | (extendedSelection ? LS_EXTENDEDSEL : LS_MULTIPLESEL);
}

void createContentsList(INFO &info) {
    // Sizes with the locale's digit grouping; names ending in "/" are folders.
    using archivers::ContentsColumn;
    // One bit for each column number: a column numbered 2 would add the value 4.
    constexpr unsigned grouped = 1u << static_cast<int>(ContentsColumn::Size) |
                                 1u << static_cast<int>(ContentsColumn::OrigSize);
    const ListBoxData data{kListTitles, archivers::kContentsSeparator, {5, 3, 2, 2, 1}, grouped, '/',
                           contentsRowMarks()};
    const bool extended = readSetting(info.program->ini, settings::kExSel) != 0;
    info.fExSel = extended;
    info.keys = keySchemeOf(info.program->ini);
    ListBox *list = createListBox(info.hWndClient, info.hWndClient, ID_LIST, listStyle(extended), data, 0, 0, 100, 100);
    info.hList = list;
    WinSetAccessibleName(list, translated(PELZOR_TEXT("Archive contents")));
    listOwnProc = WinSubclassWindow(list, listSubclassProc);
    // This callback sorts rows held as strings; ListedRows::order does the same for rows read from
    // a listing.
    WinSetListOrder(list, [](const std::vector<std::string> &rows, int column, bool descending) {
        return archivers::contentsOrder(rows, static_cast<archivers::ContentsColumn>(column), descending);
    });
    // Restoring a window position also brings back its stored presentation parameters, so the
    // default font is set only when nothing was restored.
    if (!WinRestoreWindowPos(info.program->userProfile, kPelzorApp, "ListWindow", list))
        WinSetPresParam(list, PP_FONTNAMESIZE, "8.Helv");
    createFolderView(info);
}

// Window coordinates start at the bottom left, so y = 25 is just above the status bar. With a
// height of 400 and a tool bar of 40, the list gets 400 - 25 - 40 = 335.
void placeContentsList(INFO &info, int width, int height) {
    // Between the status bar (25 high) and the tool bar.
    WinSetWindowPos(info.hList, HWND_TOP, 0, 25, width - 1, height - 25 - controls::Toolbar_Height(),
                    SWP_MOVE | SWP_SIZE | SWP_SHOW);
    WinSetFocus(HWND_DESKTOP, info.hList);
    placeFolderView(info);
}

// A null listing empties the list and the shown archive's name. Resetting info.arriving also ends
// the state that listingRuns reports.
void fillContentsList(INFO &info, archivers::SharedListing entries) {
    info.arriving = nullptr;
    info.listed = std::move(entries);
    info.szShownArchive = info.listed ? info.szArchive : std::string();
    if (info.listed)
        WinSetListRows(info.hList, std::make_shared<ListedRows>(info.listed));
    else
        WinSetListRows(info.hList, std::vector<std::string>());
    refillFolderView(info);
}

// The first batch becomes a new listing that info.arriving and info.listed both point to; later
// batches grow it in place. After 200 and then 50 entries, info.listed already counts 250 when the
// control is told to extend.
void appendListedRows(INFO &info, archivers::Listing batch) {
    if (!info.arriving) {
        info.arriving = std::make_shared<archivers::Listing>(std::move(batch));
        info.listed = info.arriving;
        info.szShownArchive = info.szArchive;
        WinSetListRows(info.hList, std::make_shared<ListedRows>(info.listed));
        refillFolderView(info);
        return;
    }
    info.arriving->append(batch);
    WinExtendListRows(info.hList, std::make_shared<ListedRows>(info.listed), false);
    growFolderView(info);
}

// Extends the rows in place only if the control's count equals info.listed's and the final listing
// is no shorter. With 250 shown, a final 260 extends and a final 240 refills. Only counts are
// compared, so the final listing must begin with the entries already shown.
void completeContentsList(INFO &info, archivers::SharedListing entries) {
    const std::size_t shown = static_cast<std::size_t>(WinSendMsg(info.hList, LM_QUERYITEMCOUNT, 0, 0));
    if (!info.listed || !entries || entries->size() < shown || shown != info.listed->size()) {
        fillContentsList(info, std::move(entries));
        return;
    }
    info.arriving = nullptr;
    info.listed = std::move(entries);
    info.szShownArchive = info.szArchive;
    WinExtendListRows(info.hList, std::make_shared<ListedRows>(info.listed), true);
    growFolderView(info);
}

// True from the first batch until the list is completed, filled or cleared; before that first
// batch it is still false.
bool listingRuns(const INFO &info) { return info.arriving != nullptr; }

void clearContentsList(INFO &info) {
    info.szShownArchive.clear();
    info.arriving = nullptr;
    info.listed = nullptr;
    WinSendMsg(info.hList, LM_DELETEALL, 0, 0);
    refillFolderView(info);
}

void selectAllEntries(INFO &info, bool select) {
    if (folderViewShown(info)) {
        selectAllShown(info, select);
        return;
    }
    for (MRESULT row = 0; row < WinSendMsg(info.hList, LM_QUERYITEMCOUNT, 0, 0); ++row)
        WinSendMsg(info.hList, LM_SELECTITEM, row, select ? 1 : 0);
}

// The reference holds only until info.listed is replaced; the static empty listing spares callers
// a null check.
const archivers::Listing &listedEntries(const INFO &info) {
    static const archivers::Listing none;
    return info.listed ? *info.listed : none;
}

// The row is a position in the listing; a negative one or one past the end gives an empty name.
std::string entryNameOfRow(INFO &info, int row) {
    const archivers::Listing &listed = listedEntries(info);
    return row >= 0 && static_cast<std::size_t>(row) < listed.size()
               ? std::string(listed[static_cast<std::size_t>(row)].name)
               : std::string();
}

// Counts distinct first path parts and stops at enough, so the result may be less than the true
// number. "./a/b", "a/c" and "/d" give "a" and "d", hence 2. The set holds views into the names,
// not copies.
std::size_t topLevelEntries(INFO &info, std::size_t enough) {
    std::set<std::string_view, std::less<>> top;
    for (const archivers::Entry &e : listedEntries(info)) {
        if (top.size() >= enough)
            break;
        // "./a" and "/a" extract as "a": what follows is the top ("./" alone adds nothing).
        std::string_view name = e.name;
        while (name.starts_with("./") || name.starts_with('/'))
            name.remove_prefix(name.front() == '/' ? 1 : 2);
        // Without a slash, find gives npos and min cuts it to the whole name.
        if (!name.empty() && name != ".")
            top.emplace(name.substr(0, std::min(name.find('/'), name.size())));
    }
    return top.size();
}

namespace {

constexpr const char *kSharedName =
    "%d entries are listed as '%s'; the archiver can only act on all of them. Go on?";

// How often a name stands in the list, and on how many selected rows.
struct NameUse {
    int rows = 0;
    int selected = 0;
};

// A name that stands on more rows than are selected would take the
// unselected entries along (the archiver matches names, not rows): the user
// decides. True to go on.
bool confirmSharedNames(INFO &info, const std::vector<std::string> &names,
                        const std::unordered_map<std::string, NameUse> &uses) {
    // A name on 3 rows with 1 selected asks; with all 3 selected it passes silently. Every name
    // must have an entry in uses, or at() throws.
    for (const std::string &name : names) {
        const NameUse &use = uses.at(name);
        if (use.rows == use.selected)
            continue;
        // Sixteen spare characters cover an int's 11 at most and the closing null.
        std::vector<char> text(std::char_traits<char>::length(kSharedName) + name.size() + 16);
        std::snprintf(text.data(), text.size(), kSharedName, use.rows, name.c_str());
        if (info.program->boxes->show(kProductName, text.data(), MB_MOVEABLE | MB_YESNO | MB_QUERY) != MBID_YES)
            return false;
    }
    return true;
}

} // namespace

// A selection in the folder view goes first. The result is nullopt when nothing is selected, after
// an error box, or when the user declines the shared names question.
std::optional<archivers::FileList> selectedEntries(INFO &info) {
    if (auto patterns = selectedFolderPatterns(info))
        return patterns;
    MRESULT row = WinSendMsg(info.hList, LM_QUERYSELECTION, MPFROMLONG(LIT_FIRST), 0);
    if (row == LIT_NONE) {
        info.program->boxes->error(PELZOR_TEXT("No files selected."));
        return std::nullopt;
    }
    // Names exactly as listed, blanks and all; each once.
    const int count = static_cast<int>(WinSendMsg(info.hList, LM_QUERYITEMCOUNT, 0, 0));
    std::unordered_map<std::string, NameUse> uses;
    uses.reserve(static_cast<std::size_t>(count));
    std::vector<std::string> names;
    int selectedRows = 0;
    // Walks all rows alongside the selection, asking for the next selected row only when one is
    // reached. With rows 1 and 3 selected, row goes from 1 to 3 to LIT_NONE. Unselected rows are
    // counted too, since confirmSharedNames compares both counts.
    for (int r = 0; r < count; ++r) {
        const bool selected = r == row;
        if (selected)
            row = WinSendMsg(info.hList, LM_QUERYSELECTION, row, 0);
        const auto use = uses.try_emplace(entryNameOfRow(info, r)).first;
        ++use->second.rows;
        if (!selected)
            continue;
        ++selectedRows;
        // Only a name's first selected row adds it to names; later ones just raise the count.
        if (use->second.selected++ == 0)
            names.push_back(use->first);
    }
    if (!confirmSharedNames(info, names, uses))
        return std::nullopt;
    archivers::FileList files = archivers::FileList::literal(names);
    // Compares rows, not names: 5 selected rows with 4 distinct names still count as the whole
    // list.
    files.setEveryListedEntry(selectedRows == count);
    return files;
}

} // namespace app
