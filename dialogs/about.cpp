/*
 * Shows the product information box and fills in its version and build lines. showAboutDialog runs
 * the box modally with wpidw_AboutDlg as its procedure, which hands each message to the handlers
 * in a table. The two variable lines are empty in the template and get their text when the box is
 * initialised.
 */
#include "dialogs/about.h"
#include "platform/translation.h"

#include <string>

#include "core/version.h"
#include "platform/dialog.h"
#include "platform/message_box.h"

namespace dialogs {
namespace {

using namespace platform;
using namespace about;

constexpr DlgItem kAbout[] = {
    {Ctl::Group},
    {Ctl::Icon},
    {Ctl::Bitmap, 1000},
    {Ctl::CentreText, 0, PELZOR_TEXT("Pelzor")},
    {Ctl::CentreText, ID_VERSION_LINE, ""},
    {Ctl::CentreText, 0, PELZOR_TEXT("Copyright 2026 the Pelzor developers")},
    {Ctl::CentreText, ID_BUILD_LINE, ""},
    {Ctl::CentreText, 0, PELZOR_TEXT("Technical support")},
    {Ctl::CentreText, 0, PELZOR_TEXT("Report problems to the Pelzor project's issue tracker")},
    {Ctl::EndGroup},
    {Ctl::DefPush, 1, PELZOR_TEXT("Close")},
};

constexpr DlgTemplate kTemplate = {IDW_ABOUT, "idw_About", PELZOR_TEXT("Product Information"), kAbout};

MRESULT onInit(HWND hwnd, ULONG, MPARAM, MPARAM) {
    WinSetDlgItemText(hwnd, ID_VERSION_LINE, formatted(PELZOR_TEXT("Version %1"), {app::kVersion}));
    // These macros hold the moment this source file was compiled, so a build that leaves it
    // uncompiled still shows the earlier time.
    WinSetDlgItemText(hwnd, ID_BUILD_LINE, buildLine(__DATE__, __TIME__));
    return 0;
}

// Close (1) and Escape (2) both end the box with 0.
MRESULT onCommand(HWND hwnd, ULONG, MPARAM, MPARAM) {
    WinDismissDlg(hwnd, 0);
    return 0;
}

// Answers 0 for messages the box has no use for.
MRESULT ignore(HWND, ULONG, MPARAM, MPARAM) { return 0; }

constexpr MessageRow kAboutTable[] = {
    {WM_INITDLG, onInit},
    {WM_COMMAND, onCommand},
    {WM_HELP, ignore},
    {WM_CONTROL, ignore},
};

} // namespace

std::string buildLine(const char *date, const char *time) {
    // __DATE__ pads a one-digit day with a blank ("Mar  9 1996").
    std::string day(date);
    // "Mar  9 1996" has a blank at index 4 and becomes "Mar 9 1996"; "Mar 19 1996" has '1' there
    // and stays. The size test keeps the index within a short string.
    if (day.size() > 4 && day[4] == ' ')
        day.erase(4, 1);
    return platform::formatted(PELZOR_TEXT("Last build: %1 at %2"), {day, time});
}

MRESULT wpidw_AboutDlg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return dispatchMessage(kAboutTable, WinDefDlgProc, hwnd, msg, mp1, mp2);
}

void showAboutDialog(HWND owner, MessageBoxes &boxes) {
    // Closing the box yields 0, so only a failure to open it brings up the message.
    if (WinDlgBox(HWND_DESKTOP, owner, wpidw_AboutDlg, 0, IDW_ABOUT, nullptr) == DID_ERROR)
        boxes.error(PELZOR_TEXT("Unable to display Dialog box:\nidw_About"));
}

const DlgTemplate &aboutTemplate() { return kTemplate; }

} // namespace dialogs
