/*
 * Carries a dialog from opening to result. runDialog passes the address of a DialogCall to the
 * window layer, keepInfo stores it in the dialog at WM_INITDLG, and the accessors then reach the
 * info record, the program and its message boxes through it. DialogProcedure::run routes messages
 * to a dialog's own tables, and OK closes the dialog only when every step agrees. The choosers are
 * replaceable functions shared by the whole program, with the platform's dialogs used while they
 * are empty.
 */
#include "dialogs/dialog_support.h"
#include "platform/translation.h"

#include <filesystem>

#include "platform/assertion.h"
#include "platform/help.h"
#include "core/program.h"
#include "platform/dialog.h"
#include "platform/file_dialog.h"
#include "platform/listbox.h"
#include "platform/message_box.h"

namespace dialogs {
namespace {

using namespace platform;

// A local static is built on first use, so a chooser can be set or read even during static
// initialization. Empty means the standard dialog.
FileChooser &fileChooser() {
    static FileChooser chooser;
    return chooser;
}

FilesChooser &filesChooser() {
    static FilesChooser chooser;
    return chooser;
}

FileChooser &folderChooser() {
    static FileChooser chooser;
    return chooser;
}

// Gives null for a window that isn't a PmDialog; keepInfo and reportUnknownCommand check for that,
// the accessors below don't.
PmDialog *dialogOf(HWND dialog) { return dynamic_cast<PmDialog *>(dialog); }

} // namespace

bool runDialog(HWND owner, DialogCall &call, const DlgTemplate &dialog, WindowProc proc) {
    // The dialog keeps this address, so `call` must stay alive until WinDlgBox returns.
    const ULONG result = WinDlgBox(HWND_DESKTOP, owner, proc, 0, dialog.id, &call);
    if (result == DID_ERROR) {
        // call.info is needed even when no dialog appears, so it must be set before running.
        call.info->program->boxes->error(formatted(PELZOR_TEXT("Unable to display Dialog box:\n%1"), {dialog.name}));
        return false;
    }
    // Any result but DID_OK counts as not confirmed, including the 0 from dismissCancel.
    return result == DID_OK;
}

bool runDialog(HWND owner, app::INFO &info, const DlgTemplate &dialog, WindowProc proc) {
    DialogCall call{&info};
    return runDialog(owner, call, dialog, proc);
}

bool runDialog(HWND owner, app::INFO &info, const ProgramDialog &dialog) {
    return runDialog(owner, info, dialog.form, dialog.procedure);
}

bool runDialog(HWND owner, DialogCall &call, const ProgramDialog &dialog) {
    return runDialog(owner, call, dialog.form, dialog.procedure);
}

void keepInfo(HWND dialog, MPARAM mp2) {
    // Stored as a DialogCall pointer, the same type callOf casts back to; a derived call is
    // reached by a further cast from there.
    if (PmDialog *d = dialogOf(dialog))
        d->setWord(PVOIDFROMMP<DialogCall>(mp2));
}

// Valid only after keepInfo has run for this dialog. infoOf, boxesOf and the OK steps depend on it
// too.
DialogCall &callOf(HWND dialog) { return *static_cast<DialogCall *>(dialogOf(dialog)->word()); }

app::INFO &infoOf(HWND dialog) { return *callOf(dialog).info; }

MessageBoxes &boxesOf(HWND dialog) { return *infoOf(dialog).program->boxes; }

MRESULT showDialogHelp(HWND dialog, ULONG, MPARAM, MPARAM) {
    app::Program &program = *infoOf(dialog).program;
    // The template id doubles as the help panel number: the Archivers dialog asks for panel 60.
    platform::displayHelp(program.help, *program.boxes, static_cast<int>(dialogOf(dialog)->dialogTemplate().id));
    return 0;
}

MRESULT ignoreMessage(HWND, ULONG, MPARAM, MPARAM) { return 0; }

MRESULT dispatchCommand(std::span<const CommandRow> table, HWND dialog, MPARAM mp1) {
    const ULONG id = SHORT1FROMMP(mp1);
    // The first row with the id wins, so a later duplicate would not run.
    for (const CommandRow &row : table)
        if (row.id == id) {
            row.handler(dialog);
            return 0;
        }
    reportUnknownCommand(dialog, id);
    return 0;
}

MRESULT DialogProcedure::run(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) const {
    switch (msg) {
    case WM_INITDLG:
        return init(dialog, msg, mp1, mp2);
    case WM_COMMAND:
        // OK and Cancel are taken before the table is searched, so a row with either id would
        // never be reached.
        switch (SHORT1FROMMP(mp1)) {
        case DID_OK:
            runOkSteps(dialog, okSteps);
            return 0;
        case DID_CANCEL:
            dismissCancel(dialog);
            return 0;
        default:
            return dispatchCommand(commands, dialog, mp1);
        }
    case WM_HELP:
        return showDialogHelp(dialog, msg, mp1, mp2);
    case WM_CONTROL:
        return control(dialog, msg, mp1, mp2);
    default:
        return WinDefDlgProc(dialog, msg, mp1, mp2);
    }
}

void reportUnknownCommand(HWND dialog, ULONG id) {
    // For id 200 in the Archivers dialog this reads "command 200 of idw_Archivers"; a window that
    // isn't a PmDialog shows "?" for the name.
    const std::string expression = "command " + std::to_string(id) + " of " +
                                   std::string(dialogOf(dialog) ? dialogOf(dialog)->dialogTemplate().name : "?");
    platform::assertionFailed(expression.c_str(), "dialogs", __LINE__);
}

void runOkSteps(HWND dialog, std::span<const OkStep> steps) {
    app::INFO &info = infoOf(dialog);
    // A step that returns false ends the loop with the dialog still open. An empty table closes it
    // at once.
    for (OkStep step : steps)
        if (!step(dialog, info))
            return;
    dismissOk(dialog);
}

void dismissOk(HWND dialog) { WinDismissDlg(dialog, DID_OK); }
void dismissCancel(HWND dialog) { WinDismissDlg(dialog, 0); }

bool pathExists(const std::string &path) {
    // The error_code form reports a failed lookup as false instead of throwing.
    std::error_code ec;
    return !path.empty() && std::filesystem::exists(path, ec);
}

bool ensureDirectory(HWND dialog, const std::string &path, const std::string &question) {
    if (pathExists(path))
        return true;
    MessageBoxes &boxes = boxesOf(dialog);
    if (boxes.show(PELZOR_TEXT("Directory not found"), question, kQuestionStyle) != MBID_YES)
        return false;
    if (!makeDirectories(path)) {
        boxes.error(PELZOR_TEXT("Unable to create directory."));
        return false;
    }
    return true;
}

std::string cannotCreateDirectoryText(const std::string &path) {
    return formatted(PELZOR_TEXT("Unable to create directory '%1'."), {path});
}

bool makeDirectories(const std::string &path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // The result comes from looking at the path afterwards, not from create_directories, which
    // also reports false for a directory that was already there. An empty path fails.
    return !path.empty() && std::filesystem::is_directory(path, ec);
}

void setFileChooser(FileChooser chooser) { fileChooser() = std::move(chooser); }

std::optional<std::string> chooseFile(HWND owner, const std::string &title, const std::string &initial) {
    if (fileChooser())
        return fileChooser()(owner, title, initial);
    return WinFileDlgOpen(owner, title, initial);
}

void setFilesChooser(FilesChooser chooser) { filesChooser() = std::move(chooser); }

std::vector<std::string> chooseFiles(HWND owner, const std::string &title, const std::string &initial) {
    if (filesChooser())
        return filesChooser()(owner, title, initial);
    return WinFilesDlgOpen(owner, title, initial);
}

void setFolderChooser(FileChooser chooser) { folderChooser() = std::move(chooser); }

std::optional<std::string> chooseFolder(HWND owner, const std::string &title, const std::string &initial) {
    if (folderChooser())
        return folderChooser()(owner, title, initial);
    return WinDirDlgOpen(owner, title, initial);
}

void showLiteralNames(HWND dialog, ULONG id, const archivers::FileList &names) {
    // Keeps the list itself beside its text, so that names with blanks or wildcards needn't be
    // parsed back out of the field.
    showEntryValue(dialog, id, names.text(), names);
}

archivers::FileList namesIn(HWND dialog, ULONG id) {
    // Falls through to the typed text when the field has no kept value, or one that isn't a
    // FileList: the pointer form of any_cast then gives null instead of throwing.
    if (const std::any *shown = entryValue(dialog, id))
        if (const auto *names = std::any_cast<archivers::FileList>(shown))
            return *names;
    return archivers::FileList::typed(fieldText(dialog, id));
}

bool listHasSelection(const app::INFO &info) {
    // The null test comes first, so no message is sent without a list. LIT_FIRST asks for the
    // first selected entry, and LIT_NONE means there is none.
    return info.hList && WinSendMsg(info.hList, LM_QUERYSELECTION, MPFROMLONG(LIT_FIRST), 0) != LIT_NONE;
}

bool isChecked(HWND dialog, ULONG id) { return WinQueryButtonCheckstate(dialog, id); }

std::string fieldText(HWND dialog, ULONG id) { return WinQueryDlgItemText(dialog, id); }

} // namespace dialogs
