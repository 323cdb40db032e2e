#pragma once
// What the operation dialogs share: the call (the info record, and a
// dialog's choice) kept with the dialog,
// running a dialog by its template, help, command and OK-step tables, the
// question before creating a missing directory, the file and folder choosers, and
// entry fields that show literal names. Layout and entry-field helpers are
// the window layer's (platform/dialog.h).
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/info.h"
#include "archivers/file_list.h"
#include "dialogs/program_dialog.h"
#include "platform/dialog.h"
#include "platform/window.h"

namespace platform {
class MessageBoxes;
}

namespace dialogs {

using platform::HWND;
using platform::MPARAM;
using platform::MRESULT;
using platform::ULONG;

// Questions: Yes and No, question icon, movable.
inline constexpr unsigned kQuestionStyle = 0x4014;

// runDialog (program_dialog.h) for a template and a procedure given apart.
bool runDialog(HWND owner, app::INFO &info, const platform::DlgTemplate &dialog, platform::WindowProc proc);
bool runDialog(HWND owner, DialogCall &call, const platform::DlgTemplate &dialog, platform::WindowProc proc);

// WM_INITDLG: keeps the dialog's call (mp2, a DialogCall or a call derived
// from it) with the dialog.
void keepInfo(HWND dialog, MPARAM mp2);
DialogCall &callOf(HWND dialog);
// The dialog's own call, of the type it was opened with.
template <class Call> Call &callOf(HWND dialog) { return static_cast<Call &>(callOf(dialog)); }
app::INFO &infoOf(HWND dialog);
platform::MessageBoxes &boxesOf(HWND dialog);

// A command no row of the dialog's table takes.
void reportUnknownCommand(HWND dialog, ULONG id);

// WM_HELP: the help panel that has the dialog's template id.
MRESULT showDialogHelp(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT ignoreMessage(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2);

// WM_COMMAND by the command id; an id not in the table is a programming
// error.
struct CommandRow {
    ULONG id;
    void (*handler)(HWND dialog);
};

MRESULT dispatchCommand(std::span<const CommandRow> table, HWND dialog, MPARAM mp1);

// One step of OK: false when it has told the user why the dialog stays
// open. What earlier steps did stays done.
using OkStep = bool (*)(HWND dialog, app::INFO &info);

// The procedure of an operation dialog: WM_INITDLG goes to init; WM_COMMAND
// runs the OK steps for OK (see runOkSteps), ends the dialog for Cancel,
// and goes through the command table for the dialog's own buttons; WM_HELP
// shows the dialog's help panel; WM_CONTROL goes to control; anything else
// to the default procedure.
struct DialogProcedure {
    platform::WindowProc init;
    std::span<const OkStep> okSteps;
    std::span<const CommandRow> commands;
    platform::WindowProc control;

    MRESULT run(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) const;
};

// The procedure as a window procedure.
template <const DialogProcedure &Procedure> MRESULT procedureOf(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return Procedure.run(dialog, msg, mp1, mp2);
}

// Runs the steps in order and ends the dialog with 1 when all went through.
void runOkSteps(HWND dialog, std::span<const OkStep> steps);

void dismissOk(HWND dialog);
void dismissCancel(HWND dialog);

// True when the directory exists, or the user agreed to the question and it
// was created, with every missing folder above it. Otherwise the user has
// been told, and the dialog stays open.
bool ensureDirectory(HWND dialog, const std::string &path, const std::string &question);
bool pathExists(const std::string &path);
// Makes the directory and every missing folder above it; true when it is
// a directory afterwards.
bool makeDirectories(const std::string &path);
// The message when a named directory could not be made.
std::string cannotCreateDirectoryText(const std::string &path);

// The standard file dialog; tests put an answering one in its place
// (an empty function restores the standard one).
using FileChooser = std::function<std::optional<std::string>(HWND owner, const std::string &title,
                                                             const std::string &initial)>;
void setFileChooser(FileChooser chooser);
std::optional<std::string> chooseFile(HWND owner, const std::string &title, const std::string &initial);
// Several files at once (none: cancelled), and a folder; tests put
// answering ones in their place too.
using FilesChooser = std::function<std::vector<std::string>(HWND owner, const std::string &title,
                                                            const std::string &initial)>;
void setFilesChooser(FilesChooser chooser);
std::vector<std::string> chooseFiles(HWND owner, const std::string &title, const std::string &initial);
// The standard folder chooser, starting in the initial directory; tests put
// an answering one in its place the same way.
void setFolderChooser(FileChooser chooser);
std::optional<std::string> chooseFolder(HWND owner, const std::string &title, const std::string &initial);

// Shows names that must stay literal (dropped or chosen files). While the
// field keeps that text, namesIn gives them back as they were; once the
// user edits it, the field's text is read as typed names.
void showLiteralNames(HWND dialog, ULONG id, const archivers::FileList &names);
archivers::FileList namesIn(HWND dialog, ULONG id);

// Whether the contents list has a selected entry (no list: none).
bool listHasSelection(const app::INFO &info);

bool isChecked(HWND dialog, ULONG id);
std::string fieldText(HWND dialog, ULONG id);

} // namespace dialogs
