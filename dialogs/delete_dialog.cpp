/*
 * Asks what to delete and hands the answer back as a value, deleting nothing itself.
 * askDeleteFiles puts a DeleteCall on its stack and runs the dialog with it; onInit records there
 * whether the list has a selection, and the single OK step stores the choice. Both cast the kept
 * call to DeleteCall without a check, so the dialog must be opened with one.
 */
#include "dialogs/delete_dialog.h"
#include "platform/translation.h"

#include "dialogs/dialog_support.h"
#include "platform/dialog.h"
#include "platform/message_box.h"

namespace dialogs {
namespace {

using namespace platform;
using namespace delete_dialog;

constexpr DlgItem kDeleteFiles[] = {
    {Ctl::Group},
    {Ctl::Radio, ID_SELECTED, PELZOR_TEXT("~Selected files"), 0, false, true},
    {Ctl::Radio, ID_NAMED, PELZOR_TEXT("~Files:")},
    {Ctl::Entry, ID_NAMES, "", 256},
    {Ctl::Radio, ID_WHOLE, PELZOR_TEXT("~Whole archive")},
    {Ctl::EndGroup},
    {Ctl::DefPush, 1, "OK"},
    {Ctl::Push, 2, PELZOR_TEXT("Cancel")},
    {Ctl::HelpPush, 998, PELZOR_TEXT("Help")},
};

constexpr DlgTemplate kTemplate = {IDW_DELETEFILES, "idw_DeleteFiles", PELZOR_TEXT("Delete files from archive"), kDeleteFiles};

MRESULT onInit(HWND hwnd, ULONG, MPARAM, MPARAM mp2) {
    // Stores the call that infoOf and callOf read below, so it goes first.
    keepInfo(hwnd, mp2);
    arrangeControls(hwnd);
    app::INFO &info = infoOf(hwnd);
    DeleteCall &call = callOf<DeleteCall>(hwnd);
    call.selectionOffered = listHasSelection(info);
    if (call.selectionOffered) {
        WinCheckButton(hwnd, ID_SELECTED, true);
    } else {
        // With nothing selected in the list that option can't be chosen, so typed names become the
        // default and their field gets the focus.
        WinEnableControl(hwnd, ID_SELECTED, false);
        WinCheckButton(hwnd, ID_NAMED, true);
        WinSetFocus(HWND_DESKTOP, WinWindowFromID(hwnd, ID_NAMES));
    }
    return 0;
}

// The choice is built locally and stored only at the end. After a No to the question or an empty
// name field, call.choice stays unset and the dialog open.
bool takeChoice(HWND hwnd, app::INFO &) {
    DeleteChoice choice;
    if (isChecked(hwnd, ID_WHOLE)) {
        if (boxesOf(hwnd).show(PELZOR_TEXT("Delete Archive"), PELZOR_TEXT("Are you sure you want to delete the whole archive?"),
                               kQuestionStyle) != MBID_YES)
            return false;
        choice.wholeArchive = true;
    } else if (isChecked(hwnd, ID_NAMED)) {
        // No names would be a delete request without names, whose meaning
        // is the archiver's affair.
        archivers::FileList names = archivers::FileList::typed(fieldText(hwnd, ID_NAMES));
        if (names.empty()) {
            boxesOf(hwnd).error(PELZOR_TEXT("No files specified."));
            return false;
        }
        choice.names = std::move(names);
    } else {
        // Neither of the other two buttons is checked, which leaves the selection.
        choice.fromSelection = true;
    }
    callOf<DeleteCall>(hwnd).choice = std::move(choice);
    return true;
}

constexpr OkStep kOkSteps[] = {takeChoice};

constexpr DialogProcedure kProcedure{onInit, kOkSteps, {}, ignoreMessage};

} // namespace

constinit const WindowProc wpidw_DeleteFilesDlg = procedureOf<kProcedure>;
constinit const ProgramDialog deleteFilesDialog{kTemplate, procedureOf<kProcedure>};

std::optional<DeleteChoice> askDeleteFiles(HWND owner, app::INFO &info) {
    DeleteCall call;
    call.info = &info;
    if (!runDialog(owner, call, deleteFilesDialog))
        return std::nullopt;
    // Set whenever runDialog returns true, since OK ends the dialog only after takeChoice has
    // stored it.
    return std::move(call.choice);
}

} // namespace dialogs
