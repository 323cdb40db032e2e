/*
 * Asks for a password in one of two ways: an existing one is typed once, a new one twice. The
 * question in the PasswordCall decides which lines show and when OK is on. The procedure sends
 * each message to its handler; OK and Cancel both go through end, which takes the text out of the
 * fields before the window closes and keeps it in the call only for OK.
 */
#include "dialogs/password.h"
#include "platform/translation.h"

#include "dialogs/dialog_support.h"
#include "platform/dialog.h"
#include "platform/file_helpers.h"

namespace dialogs {
namespace {

using namespace platform;
using namespace password;

constexpr DlgItem kPassword[] = {
    {Ctl::Text, ID_ARCHIVE, ""},
    {Ctl::Text, ID_ENTRY, ""},
    {Ctl::Text, ID_WRONG, PELZOR_TEXT("The password given was wrong. Try again.")},
    {Ctl::Text, 0, PELZOR_TEXT("~Password:")},
    {Ctl::SecretEntry, ID_PASSWORD, ""},
    {Ctl::Text, ID_CONFIRM_LABEL, PELZOR_TEXT("~Confirm password:")},
    {Ctl::SecretEntry, ID_CONFIRM, ""},
    {Ctl::Check, ID_SHOW, PELZOR_TEXT("~Show password")},
    {Ctl::DefPush, DID_OK, "OK"},
    {Ctl::Push, DID_CANCEL, PELZOR_TEXT("Cancel")},
};

constexpr DlgTemplate kTemplate = {IDW_PASSWORD, "idw_Password", PELZOR_TEXT("Password"), kPassword};

void show(HWND hwnd, ULONG id, bool shown) { WinShowWindow(WinWindowFromID(hwnd, id), shown); }

const archivers::PasswordQuestion &questionOf(HWND hwnd) { return callOf<PasswordCall>(hwnd).question; }

// A new password is typed twice: OK only when both say the same, and not
// nothing.
bool answerComplete(HWND hwnd) {
    // An existing password may be left empty; only a new one is held to the rule above.
    if (!questionOf(hwnd).newPassword)
        return true;
    return !entryIsEmpty(hwnd, ID_PASSWORD) && entriesMatch(hwnd, ID_PASSWORD, ID_CONFIRM);
}

MRESULT onInit(HWND hwnd, ULONG, MPARAM, MPARAM mp2) {
    keepInfo(hwnd, mp2);
    const archivers::PasswordQuestion &q = questionOf(hwnd);
    WinSetDlgItemText(hwnd, ID_ARCHIVE,
                      platform::formatted(q.newPassword ? PELZOR_TEXT("A password to encrypt what is added to %1")
                                                        : PELZOR_TEXT("Archive: %1"),
                                          {platform::unquoted(q.archive)}));
    WinSetDlgItemText(hwnd, ID_ENTRY, platform::formatted(PELZOR_TEXT("Entry: %1"), {q.entry}));
    // The entry line shows only when the question names an entry and the password is not a new
    // one.
    show(hwnd, ID_ENTRY, !q.entry.empty() && !q.newPassword);
    show(hwnd, ID_WRONG, q.previousWrong);
    show(hwnd, ID_CONFIRM_LABEL, q.newPassword);
    show(hwnd, ID_CONFIRM, q.newPassword);
    arrangeControls(hwnd);
    // Both fields start empty, so OK opens switched off for a new password and on for an existing
    // one.
    WinEnableControl(hwnd, DID_OK, answerComplete(hwnd));
    WinSetFocus(HWND_DESKTOP, WinWindowFromID(hwnd, ID_PASSWORD));
    return 0;
}

// Both fields are emptied however the dialog ends.
void end(HWND hwnd, ULONG result) {
    // Read before WinDismissDlg, while the fields still exist. On Cancel the taken text stays in
    // this local and call.answer remains empty; the confirmation was needed only for the
    // comparison and is wiped at once.
    std::optional<Secret> answer = takeEntrySecret(hwnd, ID_PASSWORD);
    takeEntrySecret(hwnd, ID_CONFIRM).wipe();
    if (result == DID_OK)
        callOf<PasswordCall>(hwnd).answer = std::move(answer);
    WinDismissDlg(hwnd, result);
}

MRESULT onCommand(HWND hwnd, ULONG id) {
    // A command can arrive while the button is off, so the test is repeated here; returning 0
    // keeps the dialog open.
    if (id == DID_OK && !answerComplete(hwnd))
        return 0;
    if (id == DID_OK || id == DID_CANCEL)
        end(hwnd, id);
    return 0;
}

MRESULT onControl(HWND hwnd, MPARAM mp1) {
    switch (SHORT1FROMMP(mp1)) {
    case ID_SHOW: {
        const bool shown = isChecked(hwnd, ID_SHOW);
        showSecretEntryText(hwnd, ID_PASSWORD, shown);
        showSecretEntryText(hwnd, ID_CONFIRM, shown);
        return 0;
    }
    // The notice code is not looked at: any notice from either field just works out OK's state
    // again.
    case ID_PASSWORD:
    case ID_CONFIRM:
        WinEnableControl(hwnd, DID_OK, answerComplete(hwnd));
        return 0;
    default:
        return 0;
    }
}

MRESULT procedure(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
    case WM_INITDLG:
        return onInit(hwnd, msg, mp1, mp2);
    case WM_COMMAND:
        return onCommand(hwnd, SHORT1FROMMP(mp1));
    case WM_CONTROL:
        return onControl(hwnd, mp1);
    default:
        return WinDefDlgProc(hwnd, msg, mp1, mp2);
    }
}

} // namespace

constinit const ProgramDialog passwordDialog{kTemplate, procedure};

std::optional<Secret> askPassword(HWND owner, app::INFO &info, const archivers::PasswordQuestion &question) {
    PasswordCall call;
    call.info = &info;
    call.question = question;
    if (!runDialog(owner, call, passwordDialog))
        return std::nullopt;
    return std::move(call.answer);
}

} // namespace dialogs
