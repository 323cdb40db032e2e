/*
 * Runs two modal dialogs and hands their answers back to the caller. AddFilesBox and InputBox each
 * copy the caller's values into a file-level state object, then call runDialog, which registers
 * the templates and shows the box. The dialog procedure fills the controls from that state on
 * WM_INITDLG and writes the user's answers back to it on OK. Only a DID_OK result carries the
 * state on to the caller's variables, so after a cancel or an error they keep their old values.
 */
#include "shellclass/nolmex_dialogs.h"

#include <QScreen>
#include <QWidget>
#include <filesystem>
#include <optional>

#include "platform/dialog.h"
#include "platform/file_dialog.h"
#include "platform/window.h"
#include "shellclass/nolmex_resources.h"

namespace nolmex {
namespace {

using platform::Ctl;
using platform::DlgItem;
using platform::DlgTemplate;
using platform::MPARAM;
using platform::MRESULT;
using PHWND = platform::HWND;
using PULONG = platform::ULONG;

// The two dialogs reuse numbers: 201 is the Add button in one and the entry field in the other,
// and 203 is shared likewise. An ID therefore has meaning only together with the window it is
// looked up in.
enum : PULONG {
    ID_ADD = 201,
    ID_MOVE = 203,
    ID_SAVEDIRS = 204,
    ID_ENTRY = 201,
    ID_PROMPT = 203,
    ID_BROWSE = 206,
};

constexpr std::size_t kCaptionChars = 95;
constexpr std::size_t kPromptChars = 79;

constexpr DlgItem kAddFilesItems[] = {
    {Ctl::Group, 205, PELZOR_TEXT("Actions:")},
    {Ctl::Radio, ID_ADD, PELZOR_TEXT("Add files"), 0, false, true},
    {Ctl::Radio, ID_MOVE, PELZOR_TEXT("Move files")},
    {Ctl::EndGroup},
    {Ctl::Check, ID_SAVEDIRS, PELZOR_TEXT("Save directory info")},
    {Ctl::DefPush, DID_OK, PELZOR_TEXT("OK")},
    {Ctl::Push, DID_CANCEL, PELZOR_TEXT("Cancel")},
};

// The prompt text here is overwritten during WM_INITDLG. The Browse button is part of every input
// box and is hidden there when no chooser is wanted.
constexpr DlgItem kInputBoxItems[] = {
    {Ctl::Text, ID_PROMPT, "<prompt>"},
    {Ctl::Entry, ID_ENTRY, ""},
    {Ctl::Push, ID_BROWSE, PELZOR_TEXT("Browse...")},
    {Ctl::DefPush, DID_OK, PELZOR_TEXT("OK")},
    {Ctl::Push, DID_CANCEL, PELZOR_TEXT("Cancel")},
};

constexpr DlgTemplate kTemplates[] = {
    {IDD_ADDFILES, "IDD_ADDFILES", PELZOR_TEXT("Add files to archive"), kAddFilesItems},
    {IDD_INPUTBOX, "IDD_INPUTBOX", PELZOR_TEXT("Input required"), kInputBoxItems},
};

// The state of the one dialog shown at a time.
struct AddFilesState {
    ULONG add = 1;
    ULONG saveDirs = 1;
};
struct InputState {
    std::string caption;
    std::string prompt;
    std::size_t maxLength = 0;
    std::string text;
    InputChooser chooser = InputChooser::None;
};
// The dialog procedures get no user pointer (runDialog passes none), so they reach their data
// through these objects. Each must be filled before runDialog is called.
AddFilesState addState;
InputState inputState;

// Shown in the middle of the screen, on top: half the screen's width less
// half the dialog's, and the same for the height; the size stays.
void centre(PHWND dialog) {
    // A handle that is not a widget, or has no screen, leaves the dialog where it is.
    auto *widget = dynamic_cast<QWidget *>(dialog);
    const QScreen *screen = widget ? widget->screen() : nullptr;
    if (!screen)
        return;
    widget->adjustSize();
    widget->show(); // its frame is known once it is shown
    widget->raise();
    const QRect area = screen->geometry();
    const QSize size = widget->frameGeometry().size();
    // The area's own x and y count because a second screen need not start at 0: with x 1920, width
    // 1920 and a dialog 400 wide, the left edge is 1920 + 960 - 200 = 2680.
    widget->move(area.x() + area.width() / 2 - size.width() / 2, area.y() + area.height() / 2 - size.height() / 2);
}

MRESULT wpAddFilesDlg(PHWND hwnd, PULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == platform::WM_INITDLG) {
        centre(hwnd);
        platform::WinCheckButton(hwnd, addState.add ? ID_ADD : ID_MOVE, true);
        platform::WinCheckButton(hwnd, ID_SAVEDIRS, addState.saveDirs != 0);
        return 0;
    }
    if (msg == platform::WM_COMMAND && platform::SHORT1FROMMP(mp1) == DID_OK) {
        // The buttons are read before WinDefDlgProc handles the OK. Cancel skips this block and
        // leaves the state as it was.
        addState.saveDirs = platform::WinQueryButtonCheckstate(hwnd, ID_SAVEDIRS) ? 1 : 0;
        addState.add = platform::WinQueryButtonCheckstate(hwnd, ID_ADD) ? 1 : 0;
    }
    return platform::WinDefDlgProc(hwnd, msg, mp1, mp2);
}

constexpr std::pair<PULONG, PULONG> kBrowseBeside[] = {{ID_ENTRY, ID_BROWSE}};

// The chooser starts where the field points: a folder typed there, or the
// folder of a file typed there.
std::string chooserStart(const std::string &typed) {
    // With an error code is_directory reports failure as false instead of throwing, so a path that
    // does not exist is treated as a file: "/d/none" gives "/d", and a bare "none" gives an empty
    // start.
    std::error_code ec;
    if (typed.empty() || std::filesystem::is_directory(typed, ec))
        return typed;
    return std::filesystem::path(typed).parent_path().string();
}

// The chosen path replaces the field's text, whole (a path longer than the
// limit is not cut into another one).
void browse(PHWND hwnd) {
    const std::string start = chooserStart(platform::WinQueryDlgItemText(hwnd, ID_ENTRY));
    const std::optional<std::string> chosen =
        inputState.chooser == InputChooser::Folder
            ? platform::WinDirDlgOpen(hwnd, platform::kSelectFolderTitle, start)
            : platform::WinFileDlgOpen(hwnd, PELZOR_TEXT("Select a file"), start.empty() ? std::string("*") : start + "/*");
    if (!chosen)
        return;
    // A path of exactly maxLength still fits. A longer one is reported and the field keeps its
    // text.
    if (chosen->size() > inputState.maxLength) {
        wps::WinMessageBox(wps::HWND_DESKTOP, wps::HWND_DESKTOP,
                           platform::formatted(PELZOR_TEXT("The path is longer than the field takes:\n%1"), {*chosen}).c_str(),
                           PELZOR_TEXT("Error"), 1,
                           wps::MB_OK_ERROR_MOVEABLE);
        return;
    }
    platform::WinSetDlgItemText(hwnd, ID_ENTRY, *chosen);
}

MRESULT wpInputBoxDlg(PHWND hwnd, PULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == platform::WM_INITDLG) {
        platform::arrangeControls(hwnd, kBrowseBeside);
        if (inputState.chooser == InputChooser::None)
            platform::WinShowWindow(platform::WinWindowFromID(hwnd, ID_BROWSE), false);
        platform::WinSetWindowText(hwnd, platform::translated(inputState.caption));
        // The limit is set on the field before its text; InputBox has already cut that text to the
        // same length.
        platform::WinSendDlgItemMsg(hwnd, ID_ENTRY, platform::EM_SETTEXTLIMIT,
                                    static_cast<MPARAM>(inputState.maxLength), 0);
        platform::WinSetDlgItemText(hwnd, ID_ENTRY, inputState.text);
        platform::WinSetDlgItemText(hwnd, ID_PROMPT, inputState.prompt);
        // The slot is invoked by name, so this code need not know the entry's widget class. With
        // the whole text selected, typing replaces the proposed value.
        if (QObject *entry = platform::WinWindowFromID(hwnd, ID_ENTRY))
            QMetaObject::invokeMethod(entry, "selectAll");
        // Centring comes last because it sizes the dialog to its contents: the texts and the
        // hidden or visible Browse button must be settled first.
        centre(hwnd);
        return 0;
    }
    // Handled completely here; the default procedure does not see this command, and the dialog
    // stays open for OK or Cancel.
    if (msg == platform::WM_COMMAND && platform::SHORT1FROMMP(mp1) == ID_BROWSE) {
        browse(hwnd);
        return 0;
    }
    if (msg == platform::WM_COMMAND && platform::SHORT1FROMMP(mp1) == DID_OK)
        inputState.text = platform::WinQueryDlgItemText(hwnd, ID_ENTRY).substr(0, inputState.maxLength);
    return platform::WinDefDlgProc(hwnd, msg, mp1, mp2);
}

// A module handle of 0 means the library's resources cannot be found.
ULONG runDialog(HMODULE module, PULONG id, platform::WindowProc proc, const char *failure) {
    registerDialogs();
    const ULONG result = module ? platform::WinDlgBox(nullptr, nullptr, proc, 0, id, nullptr) : DID_ERROR;
    if (result == DID_ERROR)
        wps::WinMessageBox(wps::HWND_DESKTOP, wps::HWND_DESKTOP, failure, PELZOR_TEXT("Resource error"), 1,
                           wps::MB_OK_ERROR_MOVEABLE);
    return result;
}

} // namespace

// The static's initialiser runs on the first call only, so runDialog can call this every time. The
// comma operator orders the steps: translations are installed, then the templates registered.
void registerDialogs() {
    // The library's own copy of the translation layer learns the language
    // here, before its first dialog.
    static const bool registered =
        (platform::installTranslations(), platform::registerDialogTemplates(kTemplates), true);
    (void)registered;
}

// Both pointers must be valid, as they are read before the dialog opens. After OK the values come
// back as 0 or 1, so a 5 passed in for a checked box returns as 1.
ULONG AddFilesBox(HMODULE module, HWND, ULONG *add, ULONG *saveDirs) {
    addState = {*add, *saveDirs};
    const ULONG result = runDialog(module, IDD_ADDFILES, wpAddFilesDlg,
                                   PELZOR_TEXT("There was an error displaying the IDD_ADDFILES dialog box."));
    if (result == DID_OK) {
        *add = addState.add;
        *saveDirs = addState.saveDirs;
    }
    return result;
}

ULONG InputBox(HMODULE module, HWND, const std::string &caption, const std::string &prompt, std::string *text,
               std::size_t maxLength, InputChooser chooser) {
    // Returns before runDialog, so no error box appears either.
    if (maxLength == 0)
        return DID_ERROR;
    // A starting text over the limit is cut: 300 characters with maxLength 255 show the first 255.
    // A null text starts with an empty field.
    inputState = {caption.substr(0, kCaptionChars), prompt.substr(0, kPromptChars), maxLength,
                  text ? text->substr(0, maxLength) : std::string(), chooser};
    const ULONG result = runDialog(module, IDD_INPUTBOX, wpInputBoxDlg,
                                   PELZOR_TEXT("There was an error displaying the IDD_INPUTBOX dialog box."));
    if (result == DID_OK && text)
        *text = inputState.text;
    // Cleared after every result, so the typed text does not stay in the shared state once the
    // call ends.
    inputState.text.clear();
    return result;
}

} // namespace nolmex
