#pragma once
// What an operation or settings dialog is to the rest of the program: its
// template and its procedure. The window runs one with runDialog, the
// start-up registers the templates, the tests drive the procedure.
#include "core/info.h"
#include "platform/dialog.h"
#include "platform/messages.h"

namespace dialogs {

// What a dialog opens with: the window's record (the program's services,
// the list). A dialog that gives its options back as a value has a call of
// its own, derived from this one, that holds what it starts from and, after
// OK, its choice.
struct DialogCall {
    app::INFO *info = nullptr;
};

struct ProgramDialog {
    const platform::DlgTemplate &form;
    platform::WindowProc procedure;
};

// Runs the dialog modally with the info record as its creation parameter;
// true when it ended with OK. A template that cannot be loaded is reported
// as "Unable to display Dialog box:\n<name>" and counts as cancelled.
bool runDialog(platform::HWND owner, app::INFO &info, const ProgramDialog &dialog);
// The same with the dialog's own call, which it reads and fills.
bool runDialog(platform::HWND owner, DialogCall &call, const ProgramDialog &dialog);

} // namespace dialogs
