// The viewer's Search dialog and its Search and Again commands.

#include "platform/dialog.h"
#include "platform/help.h"
#include "platform/message_box.h"
#include "platform/text_view.h"
#include "platform/translation.h"
#include "viewer/viewer.h"

namespace viewer {
namespace {

using namespace platform;

enum : ULONG {
    IDW_SEARCH = 1150,
    ID_TEXT = 3,
    ID_MATCH_CASE = 4,
};

// The field holds 100 characters; the text kept is its first 99.
constexpr int kFieldLimit = 100;
constexpr std::size_t kKeptCharacters = 99;

// Each step takes one byte and then the continuation bytes (10xxxxxx) after it, so a cut never
// falls inside a UTF-8 character. For "aé", three bytes long, a count of 1 stops at byte 1 and a
// count of 2 at byte 3. A text shorter than count comes back whole.
std::string firstCharacters(const std::string &utf8, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t n = 0; at < utf8.size() && n < count; ++n) {
        ++at;
        while (at < utf8.size() && (static_cast<unsigned char>(utf8[at]) & 0xC0) == 0x80)
            ++at;
    }
    return utf8.substr(0, at);
}

// Works only once onInit has put the record in the dialog's word; before that there is nothing to
// dereference.
WINDATA &recordOfDialog(HWND dialog) { return *static_cast<WINDATA *>(dynamic_cast<PmDialog *>(dialog)->word()); }

MRESULT onInit(HWND hwnd, ULONG, MPARAM, MPARAM mp2) {
    auto *record = PVOIDFROMMP<WINDATA>(mp2);
    dynamic_cast<PmDialog *>(hwnd)->setWord(record);
    WinSendDlgItemMsg(hwnd, ID_TEXT, EM_SETTEXTLIMIT, kFieldLimit, 0);
    WinSetDlgItemText(hwnd, ID_TEXT, record->szSearchText);
    WinCheckButton(hwnd, ID_MATCH_CASE, record->fMatchCase);
    return 0;
}

// An empty field leaves the dialog open and the record as it was. Only an accepted text is stored,
// and the dialog then ends with 1.
void ok(HWND hwnd) {
    WINDATA &w = recordOfDialog(hwnd);
    const std::string text = firstCharacters(WinQueryDlgItemText(hwnd, ID_TEXT), kKeptCharacters);
    if (text.empty()) {
        if (w.boxes)
            w.boxes->error(PELZOR_TEXT("No search string specified."));
        return;
    }
    w.szSearchText = text;
    w.szLastSearchText = text;
    w.fMatchCase = WinQueryButtonCheckstate(hwnd, ID_MATCH_CASE);
    WinDismissDlg(hwnd, 1);
}

MRESULT onCommand(HWND hwnd, ULONG, MPARAM mp1, MPARAM) {
    switch (SHORT1FROMMP(mp1)) {
    case DID_OK: ok(hwnd); break;
    case DID_CANCEL: WinDismissDlg(hwnd, 0); break;
    default: break;
    }
    return 0;
}

// The boxes pointer may be null, since a viewer can be created without start data; help is then
// not shown.
MRESULT onHelp(HWND hwnd, ULONG, MPARAM, MPARAM) {
    WINDATA &w = recordOfDialog(hwnd);
    if (w.boxes)
        displayHelp(w.help, *w.boxes, IDW_SEARCH);
    return 0;
}

MRESULT ignore(HWND, ULONG, MPARAM, MPARAM) { return 0; }

constexpr MessageRow kSearchTable[] = {
    {WM_INITDLG, onInit},
    {WM_COMMAND, onCommand},
    {WM_HELP, onHelp},
    {WM_CONTROL, ignore},
};

// Forward from the cursor; the match is selected, or the status line says
// it is not there.
void find(WINDATA &w, const std::string &text) {
    if (findInView(w.hwndMLE, text, w.fMatchCase))
        return;
    WinSetWindowText(w.hwndStatus, formatted(PELZOR_TEXT("Search text'%1'not found."), {text}));
}

} // namespace

MRESULT wpidw_SearchDlg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return dispatchMessage(kSearchTable, WinDefDlgProc, hwnd, msg, mp1, mp2);
}

// The dialog ends with 1 from ok and 0 from Cancel. DID_ERROR means it never came up, and the
// caller sees that as false too, after the error box.
bool runSearchDialog(HWND client, WINDATA &record) {
    const ULONG result = WinDlgBox(HWND_DESKTOP, client, wpidw_SearchDlg, 0, IDW_SEARCH, &record);
    if (result == DID_ERROR) {
        if (record.boxes)
            record.boxes->error(formatted(PELZOR_TEXT("Unable to display Dialog box:\n%1"), {"idw_Search"}));
        return false;
    }
    return result == 1;
}

void searchCommand(HWND client) {
    WINDATA &w = *recordOf(client);
    if (!runSearchDialog(client, w))
        return;
    w.szLastSearchText = w.szSearchText;
    find(w, w.szSearchText);
}

void againCommand(HWND client) {
    WINDATA &w = *recordOf(client);
    // The text is kept even when the last search found nothing, so Again repeats a failed search
    // as well. The match-case choice is the one last accepted in the dialog.
    if (w.szLastSearchText.empty()) {
        DosBeep(880, 100);
        return;
    }
    find(w, w.szLastSearchText);
}

} // namespace viewer
