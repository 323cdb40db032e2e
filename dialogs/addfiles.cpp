/*
 * Lets the user choose which files go into an archive and how, and leaves the answer in the shared
 * app::INFO. onInit stores the INFO pointer with the window, takes over names dropped earlier and
 * sets the starting choices. While the dialog is open, the Select button replaces the content of
 * the names field. On OK, takeNames and takeOptions copy the controls back into INFO.
 */
#include "dialogs/addfiles.h"

#include <filesystem>

#include "dialogs/dialog_support.h"
#include "platform/dialog.h"
#include "platform/message_box.h"

namespace dialogs {
namespace {

using namespace platform;
using namespace addfiles;

constexpr DlgItem kAddFiles[] = {
    {Ctl::Text, 0, "~Files to add:"},
    {Ctl::Entry, ID_FILES, "", 1024},
    {Ctl::Push, ID_SELECT, "Select..."},
    {Ctl::Group, 0, "Options:"},
    {Ctl::Radio, ID_ADD, "~Add", 0, false, true},
    {Ctl::Radio, ID_FRESHEN, "F~reshen"},
    {Ctl::Radio, ID_UPDATE, "~Update"},
    {Ctl::Check, ID_MOVE, "~Move files"},
    {Ctl::Check, ID_EAS, "Save ~EAs", 0, true},
    {Ctl::Group, 0, "Compress for:"},
    {Ctl::Radio, ID_SIZE, "Si~ze", 0, false, true},
    {Ctl::Radio, ID_SPEED, "S~peed"},
    {Ctl::Group, 0, "Subdirectories:"},
    {Ctl::Check, ID_COLLECT, "~Collect"},
    {Ctl::Check, ID_STORE, "S~tore "},
    {Ctl::EndGroup},
    {Ctl::DefPush, 1, "OK"},
    {Ctl::Push, 2, "Cancel"},
    {Ctl::HelpPush, 998, "Help"},
};

constexpr DlgTemplate kTemplate = {IDW_ADDFILES, "idw_AddFiles", "Add Files to archive", kAddFiles};

constexpr std::pair<ULONG, ULONG> kBeside[] = {{ID_FILES, ID_SELECT}};

// True once one literal name is a directory; patterns are skipped. The error_code overload does
// not throw for a path that cannot be examined, which then counts as no folder.
bool holdsFolder(const archivers::FileList &names) {
    std::error_code ec;
    for (const archivers::FileName &n : names.names())
        if (n.literal && std::filesystem::is_directory(archivers::fullPath(n), ec))
            return true;
    return false;
}

MRESULT onInit(HWND hwnd, ULONG, MPARAM, MPARAM mp2) {
    // Must come before infoOf, which looks up the INFO kept here.
    keepInfo(hwnd, mp2);
    arrangeControls(hwnd, kBeside);
    app::INFO &info = infoOf(hwnd);
    // Files may be unset even for a drop, so both uses test it first. The reset has to stay last,
    // since they read the list.
    if (info.fDropped) {
        WinSetWindowText(hwnd, "Add dropped files");
        if (info.Files && !info.Files->empty())
            showLiteralNames(hwnd, ID_FILES, *info.Files);
        // A dropped folder goes in whole, under its own name.
        WinCheckButton(hwnd, ID_COLLECT, info.Files && holdsFolder(*info.Files));
        info.Files.reset(); // the dialog has taken the dropped names over
    }
    // Names are stored relative to the folder they were chosen in.
    WinCheckButton(hwnd, ID_STORE, true);
    WinCheckButton(hwnd, ID_ADD, true);
    WinCheckButton(hwnd, ID_SIZE, true);
    WinCheckButton(hwnd, ID_EAS, false);
    WinEnableControl(hwnd, ID_EAS, false);
    return 0;
}

// One file per choice: it replaces whatever the field held, and is stored
// by its name, relative to the folder it was chosen in.
void selectFile(HWND hwnd) {
    // A cancelled chooser returns nothing and leaves the field as it was.
    if (auto chosen = chooseFile(hwnd, "Select a file", "*"))
        showLiteralNames(hwnd, ID_FILES, archivers::FileList::chosen({*chosen}));
}

bool takeNames(HWND hwnd, app::INFO &info) {
    archivers::FileList names = namesIn(hwnd, ID_FILES);
    // With an empty field, info.Files is not touched and false is returned.
    if (names.empty()) {
        boxesOf(hwnd).error("No files specified.");
        return false;
    }
    info.Files = std::move(names);
    return true;
}

bool takeOptions(HWND hwnd, app::INFO &info) {
    // Add needs no test of its own: it is the 0 left when neither Freshen (1) nor Update (2) is
    // checked.
    info.iAddMode = isChecked(hwnd, ID_FRESHEN) ? 1 : isChecked(hwnd, ID_UPDATE) ? 2 : 0;
    info.fSpeed = isChecked(hwnd, ID_SPEED);
    info.fCollect = isChecked(hwnd, ID_COLLECT);
    info.fStorePaths = isChecked(hwnd, ID_STORE);
    info.fMove = isChecked(hwnd, ID_MOVE);
    // The action follows from fMove, so it has to be set after it.
    info.iAction = info.fMove ? app::ACTION_MOVE : app::ACTION_ADD;
    info.fEAs = isChecked(hwnd, ID_EAS);
    return true;
}

constexpr OkStep kOkSteps[] = {takeNames, takeOptions};

constexpr CommandRow kCommands[] = {
    {ID_SELECT, selectFile},
};

constexpr DialogProcedure kProcedure{onInit, kOkSteps, kCommands, ignoreMessage};

} // namespace

// constinit rules out run-time initialisation, so other source files can use both objects even
// during their own static initialisation.
constinit const WindowProc wpidw_AddFilesDlg = procedureOf<kProcedure>;
constinit const ProgramDialog addFilesDialog{kTemplate, procedureOf<kProcedure>};

} // namespace dialogs
