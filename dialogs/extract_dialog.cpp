/*
 * Runs the modal dialog and hands back what was chosen as an ExtractChoice. askExtractFiles keeps
 * an ExtractCall on its stack; onInit reads it to preset the controls, and takeChoice writes the
 * choice into it. In between, onControl keeps OK, "Create" and the folder box's tool tip in step
 * with what is typed. The OK steps look at the names, then the directory, and only then store the
 * choice. No entry is extracted here; the caller acts on the returned value.
 */
#include "dialogs/extract_dialog.h"
#include "platform/translation.h"

#include <filesystem>

#include "archivers/archive_type.h"
#include "core/program.h"
#include "core/settings.h"
#include "dialogs/dialog_support.h"
#include "platform/dialog.h"
#include "platform/file_dialog.h"
#include "platform/file_helpers.h"
#include "platform/message_box.h"

namespace dialogs {
namespace {

using namespace platform;
using namespace extract_dialog;

constexpr DlgItem kExtractFiles[] = {
    {Ctl::Group},
    {Ctl::Radio, ID_SELECTED, PELZOR_TEXT("~Selected files"), 0, false, true},
    {Ctl::Radio, ID_ALL, PELZOR_TEXT("~All files")},
    {Ctl::Radio, ID_NAMED, PELZOR_TEXT("~Files:")},
    {Ctl::Entry, ID_NAMES},
    {Ctl::EndGroup},
    {Ctl::Text, 0, PELZOR_TEXT("E~xtract to:")},
    {Ctl::Entry, ID_TARGET, "", 256},
    {Ctl::Push, ID_BROWSE, PELZOR_TEXT("~Browse...")},
    {Ctl::Push, ID_CREATE, PELZOR_TEXT("Create")},
    {Ctl::Check, ID_OWN_FOLDER, PELZOR_TEXT("Into a folder named after the archive")},
    {Ctl::Group, 0, PELZOR_TEXT("Options")},
    {Ctl::Check, ID_NEWER, PELZOR_TEXT("~Newer files only")},
    {Ctl::Check, ID_RESTORE_DIRS, PELZOR_TEXT("~Restore Subdirectories")},
    {Ctl::Check, ID_EAS, PELZOR_TEXT("Restore ~EAs"), 0, true},
    {Ctl::EndGroup},
    {Ctl::DefPush, 1, "OK"},
    {Ctl::Push, 2, PELZOR_TEXT("Cancel")},
    {Ctl::HelpPush, 998, PELZOR_TEXT("Help")},
};

constexpr DlgTemplate kTemplate = {IDW_EXTRACTFILES, "idw_ExtractFiles", PELZOR_TEXT("Extract files from archive"), kExtractFiles};

// The field, then "Browse...", then "Create".
constexpr std::pair<ULONG, ULONG> kBeside[] = {{ID_TARGET, ID_CREATE}, {ID_TARGET, ID_BROWSE}};

// The stored setting wins. With the error_code overload a current directory that cannot be read
// does not throw; the path is then empty and the field opens blank.
std::string proposedDirectory(const app::INFO &info) {
    std::string dir = app::readSetting(info.program->ini, app::settings::kExtractDir);
    if (dir.empty()) {
        std::error_code ec;
        dir = std::filesystem::current_path(ec).string();
    }
    return dir;
}

// "Files:" extracts the names typed; with none it would take every entry,
// so OK waits for a name.
bool namesWanting(HWND hwnd) {
    return isChecked(hwnd, ID_NAMED) && archivers::FileList::typed(fieldText(hwnd, ID_NAMES)).empty();
}

void showOkState(HWND hwnd) { WinEnableControl(hwnd, DID_OK, !namesWanting(hwnd)); }

// The folder the box would make, as its tool tip.
void showOwnFolder(HWND hwnd) {
    // folderNamedAfter looks at the disk, so the tip is true for the moment of the last change;
    // takeChoice works the name out again on OK.
    const std::string dir = fieldText(hwnd, ID_TARGET);
    WinSetControlToolTip(hwnd, ID_OWN_FOLDER,
                         dir.empty() ? std::string() : folderNamedAfter(unquoted(infoOf(hwnd).szArchive), dir));
}

MRESULT onInit(HWND hwnd, ULONG, MPARAM, MPARAM mp2) {
    // First, because infoOf and callOf below read what it stores with the window.
    keepInfo(hwnd, mp2);
    arrangeControls(hwnd, kBeside);
    app::INFO &info = infoOf(hwnd);
    ExtractCall &call = callOf<ExtractCall>(hwnd);
    call.selectionOffered = listHasSelection(info);
    if (call.selectionOffered) {
        WinCheckButton(hwnd, ID_SELECTED, true);
    } else {
        WinEnableControl(hwnd, ID_SELECTED, false);
        WinCheckButton(hwnd, ID_ALL, true);
    }
    WinCheckButton(hwnd, ID_OWN_FOLDER, call.topLevelEntries > 1);
    setEntryText(hwnd, ID_TARGET, proposedDirectory(info)); // the change notice sets "Create"
    WinCheckButton(hwnd, ID_EAS, false);
    WinEnableControl(hwnd, ID_EAS, false);
    WinCheckButton(hwnd, ID_RESTORE_DIRS, true);
    showOkState(hwnd);
    return 0;
}

// "Create" is there only while the typed directory is missing; OK only
// while the choice names something.
MRESULT onControl(HWND hwnd, ULONG, MPARAM mp1, MPARAM) {
    const ULONG id = SHORT1FROMMP(mp1);
    const ULONG code = static_cast<ULONG>(SHORT2FROMMP(mp1));
    if (id == ID_TARGET && code == EN_CHANGE) {
        WinEnableControl(hwnd, ID_CREATE, !pathExists(fieldText(hwnd, ID_TARGET)));
        showOwnFolder(hwnd);
    }
    // Leaving "Files:" for another choice has to turn OK back on, so all three radio buttons
    // count, not just ID_NAMED.
    if ((id == ID_NAMES && code == EN_CHANGE) ||
        ((id == ID_NAMED || id == ID_ALL || id == ID_SELECTED) && code == BN_CLICKED))
        showOkState(hwnd);
    return 0;
}

void browseTarget(HWND hwnd) {
    // Setting the text raises the change notice, which brings "Create" and the tool tip up to
    // date; with no folder chosen the field is left alone.
    if (auto chosen = chooseFolder(hwnd, platform::kSelectFolderTitle, fieldText(hwnd, ID_TARGET)))
        setEntryText(hwnd, ID_TARGET, *chosen);
}

void createTarget(HWND hwnd) {
    const std::string dir = fieldText(hwnd, ID_TARGET);
    if (!makeDirectories(dir)) {
        boxesOf(hwnd).error(cannotCreateDirectoryText(dir));
        return;
    }
    // The text has not changed, so no notice comes from the field and the button is turned off by
    // hand. After a failure it stays on for another try.
    WinEnableControl(hwnd, ID_CREATE, false);
}

// The directory first: a dialog that stays open has changed nothing.
bool checkTarget(HWND hwnd, app::INFO &) {
    return ensureDirectory(hwnd, fieldText(hwnd, ID_TARGET), PELZOR_TEXT("Specified output directory not found. Create it?"));
}

// Reached only by a command while OK is off.
bool checkNames(HWND hwnd, app::INFO &) {
    if (!namesWanting(hwnd))
        return true;
    boxesOf(hwnd).error(PELZOR_TEXT("No files specified."));
    return false;
}

bool takeChoice(HWND hwnd, app::INFO &info) {
    ExtractChoice choice;
    choice.fromSelection = isChecked(hwnd, ID_SELECTED);
    if (isChecked(hwnd, ID_NAMED))
        choice.names = archivers::FileList::typed(fieldText(hwnd, ID_NAMES));
    // Otherwise no names: every entry (or the selection).
    choice.newerOnly = isChecked(hwnd, ID_NEWER);
    choice.restoreDirs = isChecked(hwnd, ID_RESTORE_DIRS);
    choice.eas = isChecked(hwnd, ID_EAS);
    choice.targetDir = fieldText(hwnd, ID_TARGET);
    if (isChecked(hwnd, ID_OWN_FOLDER)) {
        // The target becomes a folder that is not there yet: for "/tmp" and an archive whose stem
        // is "docs" it is "/tmp/docs", or "/tmp/docs (2)" when the first is taken. newFolder tells
        // the caller that it still has to be made.
        choice.targetDir = folderNamedAfter(unquoted(info.szArchive), choice.targetDir);
        choice.newFolder = true;
    }
    callOf<ExtractCall>(hwnd).choice = std::move(choice);
    return true;
}

// Names come first so that a missing name is reported before checkTarget can offer to create a
// directory; takeChoice is last because it relies on both.
constexpr OkStep kOkSteps[] = {checkNames, checkTarget, takeChoice};

constexpr CommandRow kCommands[] = {
    {ID_CREATE, createTarget},
    {ID_BROWSE, browseTarget},
};

constexpr DialogProcedure kProcedure{onInit, kOkSteps, kCommands, onControl};

} // namespace

constinit const WindowProc wpidw_ExtractFilesDlg = procedureOf<kProcedure>;
constinit const ProgramDialog extractFilesDialog{kTemplate, procedureOf<kProcedure>};

std::optional<ExtractChoice> askExtractFiles(HWND owner, app::INFO &info, std::size_t topLevelEntries) {
    ExtractCall call;
    call.info = &info;
    call.topLevelEntries = topLevelEntries;
    if (!runDialog(owner, call, extractFilesDialog))
        return std::nullopt;
    return std::move(call.choice);
}

// With "docs" and "docs (2)" already there, n = 2 replaces "docs" by "docs (2)", then n = 3 gives
// "docs (3)", which is free. symlink_status looks at a link itself, not at its target, and ec
// keeps a failed lookup from throwing. Nothing is created here.
std::string folderNamedAfter(const std::string &archive, const std::string &dir) {
    namespace fs = std::filesystem;
    const std::string name = archivers::archiveStem(archive);
    std::string candidate = name;
    std::error_code ec;
    // A link that leads nowhere is there too.
    for (int n = 2; fs::exists(fs::symlink_status(fs::path(dir) / candidate, ec)); ++n)
        candidate = name + " (" + std::to_string(n) + ")";
    return (fs::path(dir) / candidate).string();
}

} // namespace dialogs
