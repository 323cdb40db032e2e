#pragma once
// Dialogs from templates. A template is a table of controls (kind, id,
// text with its "~" mnemonic, text limit, initially disabled, the group it
// belongs to); the window layer builds a real Qt dialog from it and runs it
// by the dialog procedure, which gets WM_INITDLG, WM_COMMAND for push
// buttons, WM_CONTROL for check boxes, radio buttons and entry fields, and
// WM_HELP for the help button and F1.
#include <QDialog>
#include <any>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/proc_host.h"
#include "platform/secret.h"
#include "platform/window.h"

namespace platform {

inline constexpr ULONG WM_INITDLG = 0x003B;
inline constexpr ULONG WM_HELP = 0x0022;
inline constexpr ULONG DID_OK = 1;
inline constexpr ULONG DID_CANCEL = 2;
inline constexpr ULONG DID_ERROR = 0xFFFF;

inline constexpr ULONG BN_CLICKED = 1;
inline constexpr ULONG EN_CHANGE = 4;

inline constexpr ULONG BM_QUERYCHECK = 0x0124;
inline constexpr ULONG BM_SETCHECK = 0x0125;
inline constexpr ULONG EM_SETTEXTLIMIT = 0x0143;

enum class Ctl {
    Group,      // a framed group; the controls after it belong to it until the next Group or EndGroup
    EndGroup,
    Text,       // a label
    CentreText, // a centred label
    Note,       // a label whose text wraps at the dialog's width
    Icon,       // the program's icon
    Bitmap,     // an image from the resources (id = bitmap id)
    Entry,      // a one-line entry field
    SecretEntry, // a one-line entry field that masks what is typed (a password)
    Check,      // an automatic check box
    Radio,      // an automatic radio button; `firstInGroup` starts a new set
    Push,       // a push button
    DefPush,    // the default push button
    HelpPush,   // a push button that asks for help
};

struct DlgItem {
    Ctl kind;
    ULONG id = 0;
    std::string_view text = {};
    int limit = 0;          // entry fields: most characters
    bool disabled = false;
    bool firstInGroup = false;
};

struct DlgTemplate {
    ULONG id;
    std::string_view name; // "idw_About", for the message when it cannot be shown
    std::string_view title;
    std::span<const DlgItem> items;
};

// The program registers its templates once; WinDlgBox finds them by id.
void registerDialogTemplates(std::span<const DlgTemplate> templates);
const DlgTemplate *findDialogTemplate(ULONG id);

class PmDialog : public QDialog, public ProcHost {
public:
    PmDialog(QWidget *owner, WindowProc proc, const DlgTemplate &dlg);

    WindowProc windowProc() const override { return proc_; }
    void setWindowProc(WindowProc proc) override { proc_ = proc; }
    void *word() const { return word_; }
    void setWord(void *w) { word_ = w; }
    const DlgTemplate &dialogTemplate() const { return template_; }

protected:
    bool event(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void reject() override;

private:
    void build();
    WindowProc proc_;
    const DlgTemplate &template_;
    void *word_ = nullptr;
};

// Builds and runs the dialog modally; its result is what the procedure gave
// WinDismissDlg, or DID_ERROR when there is no such template.
ULONG WinDlgBox(HWND parent, HWND owner, WindowProc proc, HMODULE module, ULONG id, void *createParams);
// Builds the dialog without running it (for tests): show it, drive it, read it.
PmDialog *WinLoadDlg(HWND parent, HWND owner, WindowProc proc, HMODULE module, ULONG id, void *createParams);
bool WinDismissDlg(HWND dialog, ULONG result);
MRESULT WinDefDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

bool WinSetDlgItemText(HWND dialog, ULONG id, const std::string &text);
std::string WinQueryDlgItemText(HWND dialog, ULONG id);
MRESULT WinSendDlgItemMsg(HWND dialog, ULONG id, ULONG msg, MPARAM mp1, MPARAM mp2);
bool WinCheckButton(HWND dialog, ULONG id, bool checked);
bool WinQueryButtonCheckstate(HWND dialog, ULONG id);
bool WinEnableControl(HWND dialog, ULONG id, bool enable);
// The text shown while the pointer rests on a control (also while it is
// off: why it is); "" takes it away.
bool WinSetControlToolTip(HWND dialog, ULONG id, const std::string &text);

// Sets an entry field's text whole: a text longer than the field's limit
// raises the limit rather than losing its end.
void setEntryText(HWND dialog, ULONG id, const std::string &text);
// Shows the text in the entry field together with the value it stands for
// (names that must stay as they are). entryValue gives the value back while
// the field still shows that text, and null once the user has changed it.
void showEntryValue(HWND dialog, ULONG id, const std::string &text, std::any value);
const std::any *entryValue(HWND dialog, ULONG id);

// A secret entry field's text, shown as typed or masked.
void showSecretEntryText(HWND dialog, ULONG id, bool shown);
// Whether the entry field is empty, and whether two hold the same text,
// without the text leaving the fields.
bool entryIsEmpty(HWND dialog, ULONG id);
bool entriesMatch(HWND dialog, ULONG first, ULONG second);
// Takes the entry field's text (UTF-8) into a Secret and empties the field.
// The field's own text buffer is overwritten before it is freed; what Qt
// copied elsewhere on the way (undo history, input-method state) it frees
// without wiping.
Secret takeEntrySecret(HWND dialog, ULONG id);

// Puts each push button beside its entry field (pairs of field id, button
// id) instead of in the bottom row, gives labels their fields as buddies
// so their mnemonics work, and makes entry fields wide enough for paths.
void arrangeControls(HWND dialog, std::span<const std::pair<ULONG, ULONG>> buttonsBesideFields = {});

} // namespace platform
