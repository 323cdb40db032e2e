/*
 * Shows the extraction options in a modal dialog and collects them into an ExtractChoice. onInit
 * takes the call handed over by runDialog and presets the controls; onControl follows the target
 * field to switch "Create". On OK, checkTarget settles the directory before takeChoice reads the
 * controls into the call, from which askExtractFiles moves the result to its caller. Until then no
 * choice is stored, so Cancel yields nothing.
 */
#include "dialogs/extractf.h"

#include <filesystem>

#include "core/program.h"
#include "core/settings.h"
#include "dialogs/dialog_support.h"
#include "platform/dialog.h"
#include "platform/message_box.h"

namespace dialogs {
namespace {

using namespace platform;
using namespace extractf;

constexpr DlgItem kExtractFiles[] = {
    {Ctl::Group},
    {Ctl::Radio, ID_SELECTED, "~Selected files", 0, false, true},
    {Ctl::Radio, ID_ALL, "~All files"},
    {Ctl::Radio, ID_NAMED, "~Files:"},
    {Ctl::Entry, ID_NAMES},
    {Ctl::EndGroup},
    {Ctl::Text, 0, "E~xtract to:"},
    {Ctl::Entry, ID_TARGET, "", 256},
    {Ctl::Push, ID_CREATE, "Create"},
    {Ctl::Group, 0, "Options"},
    {Ctl::Check, ID_NEWER, "~Newer files only"},
    {Ctl::Check, ID_RESTORE_DIRS, "~Restore Subdirectories"},
    {Ctl::Check, ID_EAS, "Restore ~EAs", 0, true},
    {Ctl::EndGroup},
    {Ctl::DefPush, 1, "OK"},
    {Ctl::Push, 2, "Cancel"},
    {Ctl::HelpPush, 998, "Help"},
};

constexpr DlgTemplate kTemplate = {IDW_EXTRACTFILES, "idw_ExtractFiles", "Extract files from archive", kExtractFiles};

constexpr std::pair<ULONG, ULONG> kBeside[] = {{ID_TARGET, ID_CREATE}};

std::string proposedDirectory(const app::INFO &info) {
    // An empty setting falls back to the current directory. Should that be unreadable, ec takes
    // the error and the field opens blank.
    std::string dir = app::readSetting(info.program->ini, app::settings::kExtractDir);
    if (dir.empty()) {
        std::error_code ec;
        dir = std::filesystem::current_path(ec).string();
    }
    return dir;
}

MRESULT onInit(HWND hwnd, ULONG, MPARAM, MPARAM mp2) {
    keepInfo(hwnd, mp2);
    arrangeControls(hwnd, kBeside);
    app::INFO &info = infoOf(hwnd);
    ExtractCall &call = callOf<ExtractCall>(hwnd);
    // Without a selected entry the first radio button is switched off and "All files" is ticked,
    // so the dialog opens with a usable choice either way.
    call.selectionOffered = listHasSelection(info);
    if (call.selectionOffered) {
        WinCheckButton(hwnd, ID_SELECTED, true);
    } else {
        WinEnableControl(hwnd, ID_SELECTED, false);
        WinCheckButton(hwnd, ID_ALL, true);
    }
    setEntryText(hwnd, ID_TARGET, proposedDirectory(info)); // the change notice sets "Create"
    WinCheckButton(hwnd, ID_EAS, false);
    WinEnableControl(hwnd, ID_EAS, false);
    WinCheckButton(hwnd, ID_RESTORE_DIRS, true);
    return 0;
}

// "Create" is there only while the typed directory is missing.
MRESULT onControl(HWND hwnd, ULONG, MPARAM mp1, MPARAM) {
    // mp1 carries the control id in its low half and the notice code in its high half; other
    // notices from the field are ignored.
    if (SHORT1FROMMP(mp1) == ID_TARGET && static_cast<ULONG>(SHORT2FROMMP(mp1)) == EN_CHANGE)
        WinEnableControl(hwnd, ID_CREATE, !pathExists(fieldText(hwnd, ID_TARGET)));
    return 0;
}

void createTarget(HWND hwnd) {
    const std::string dir = fieldText(hwnd, ID_TARGET);
    std::error_code ec;
    // create_directory makes one level only: for "/a/b" the directory "/a" must already be there.
    // The empty test comes first so that no call is made with an empty path.
    if (dir.empty() || !std::filesystem::create_directory(dir, ec)) {
        boxesOf(hwnd).error("Unable to create directory '" + dir + "'.");
        return;
    }
    WinEnableControl(hwnd, ID_CREATE, false);
}

// The directory first: a dialog that stays open has changed nothing.
bool checkTarget(HWND hwnd, app::INFO &) {
    return ensureDirectory(hwnd, fieldText(hwnd, ID_TARGET), "Specified output directory not found. Create it?");
}

bool takeChoice(HWND hwnd, app::INFO &) {
    // Built apart and moved in as a whole. The radio buttons give three cases: selected sets
    // fromSelection, all leaves it false with no names, and "Files:" leaves it false with the
    // typed names.
    ExtractChoice choice;
    choice.fromSelection = isChecked(hwnd, ID_SELECTED);
    if (isChecked(hwnd, ID_NAMED))
        choice.names = archivers::FileList::typed(fieldText(hwnd, ID_NAMES));
    // Otherwise no names: every entry (or the selection).
    choice.newerOnly = isChecked(hwnd, ID_NEWER);
    choice.restoreDirs = isChecked(hwnd, ID_RESTORE_DIRS);
    choice.eas = isChecked(hwnd, ID_EAS);
    choice.targetDir = fieldText(hwnd, ID_TARGET);
    callOf<ExtractCall>(hwnd).choice = std::move(choice);
    return true;
}

constexpr OkStep kOkSteps[] = {checkTarget, takeChoice};

constexpr CommandRow kCommands[] = {
    {ID_CREATE, createTarget},
};

constexpr DialogProcedure kProcedure{onInit, kOkSteps, kCommands, onControl};

} // namespace

constinit const WindowProc wpidw_ExtractFilesDlg = procedureOf<kProcedure>;
constinit const ProgramDialog extractFilesDialog{kTemplate, procedureOf<kProcedure>};

std::optional<ExtractChoice> askExtractFiles(HWND owner, app::INFO &info) {
    ExtractCall call;
    call.info = &info;
    if (!runDialog(owner, call, extractFilesDialog))
        return std::nullopt;
    return std::move(call.choice);
}

} // namespace dialogs
