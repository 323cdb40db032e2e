/*
 * Carries out the main window's commands: runCommand finds the id in kCommands and calls its
 * handler with the message's own parameters. A typical handler runs a dialog that fills the INFO
 * record, then hands the long work to the worker with postRequest and returns before it is done;
 * onDone or onFailed in the client shows the outcome. Command 103 also serves the other handlers,
 * which send it to empty the list and reset the record.
 */
#include "app/commands.h"

#include "app/client.h"
#include "app/contents_view.h"
#include "app/program.h"
#include "app/requests.h"
#include "app/settings.h"
#include "app/view_command.h"
#include "archivers/archive_type.h"
#include "dialogs/about.h"
#include "dialogs/addfiles.h"
#include "dialogs/archivers_dialog.h"
#include "dialogs/deletefi.h"
#include "dialogs/extractf.h"
#include "dialogs/new_archive.h"
#include "dialogs/settings_dialog.h"
#include "platform/listbox.h"
#include <filesystem>
#include "platform/file_helpers.h"
#include "platform/help.h"
#include "platform/message_box.h"

namespace app {
namespace {

using namespace platform;

inline constexpr int kMainHelpPanel = 1;

// Gives the menu headings 100, 200, 300 and 400 their own rows in kCommands.
MRESULT nothing(HWND, ULONG, MPARAM, MPARAM) { return 0; }

MRESULT newArchive(HWND hwnd, ULONG, MPARAM, MPARAM) {
    INFO &info = *infoOf(hwnd);
    if (!dialogs::runNewArchiveDialog(hwnd, info))
        return 0;
    // The dialog leaves the chosen name in szArchive, which command 103 resets, so it is saved
    // here and put back afterwards.
    std::string name = info.szArchive;
    WinSendMsg(hwnd, WM_COMMAND, MPFROMLONG(103), 0); // Close forgets the old archive
    trim(name);
    setTitle(info, name);
    // The record keeps a name with blanks in quotes, while the file calls take it plain. That is
    // why fileExists gets name and not szArchive.
    info.szArchive = quotedIfBlank(name);
    // An existing archive is listed; a new one comes into being with the first add.
    if (fileExists(name))
        postRequest(info, REQ_OPEN);
    return 0;
}

MRESULT openArchive(HWND hwnd, ULONG, MPARAM, MPARAM) {
    INFO &info = *infoOf(hwnd);
    const std::string dir = readSetting(info.program->ini, settings::kOpenDirForOpen);
    const std::string initial = dir.empty() ? std::string("*") : dir + "/*";
    const auto chosen = info.program->chooseFile(hwnd, "Open an Archive", initial);
    if (!chosen)
        return 0;
    std::string name = *chosen;
    trim(name);
    info.szArchive = quotedIfBlank(name);
    changeToDirectoryOf(name);
    if (archivers::ArchiveType(info.szArchive) == archivers::ARCHIVE_UNKNOWN) {
        info.program->boxes->error(name + "\nis not a known archive type.");
        // The field was filled before the type was tested, so it is emptied again; later commands
        // must not act on a file of unknown type.
        info.szArchive.clear();
        return 0;
    }
    setStatus(info, "Getting file list...");
    postRequest(info, REQ_OPEN);
    return 0;
}

MRESULT closeArchive(HWND hwnd, ULONG, MPARAM, MPARAM) {
    INFO &info = *infoOf(hwnd);
    clearContentsList(info);
    info.resetForClose();
    setTitle(info, "");
    return 0;
}

MRESULT exitProgram(HWND hwnd, ULONG, MPARAM, MPARAM) {
    setStatus(*infoOf(hwnd), "Closing");
    // Leaves through WM_CLOSE, so that onClose stores the window positions and ends the worker.
    WinSendMsg(hwnd, WM_CLOSE, 0, 0);
    return 0;
}

// mp2 carries the dropped names when the command comes from a drop.
MRESULT addFiles(HWND hwnd, ULONG, MPARAM, MPARAM mp2) {
    INFO &info = *infoOf(hwnd);
    // mp2 is read as a list only when fDropped says so. The list is copied into the record, and
    // the sender's own stays as it was.
    if (info.fDropped && mp2)
        info.Files = *PVOIDFROMMP<archivers::FileList>(mp2);
    const bool ok = dialogs::runAddFilesDialog(hwnd, info);
    // Reset on Cancel too, or the next add from the menu would pass for a drop.
    info.fDropped = false;
    if (!ok)
        return 0;
    setStatus(info, "Adding files...");
    postRequest(info, REQ_ADD);
    return 0;
}

MRESULT deleteFiles(HWND hwnd, ULONG, MPARAM, MPARAM) {
    INFO &info = *infoOf(hwnd);
    if (!dialogs::runDeleteFilesDialog(hwnd, info))
        return 0;
    // The entries marked in the list replace whatever Files held. If selectedEntries gives no
    // list, the command ends before anything is posted.
    if (info.fDeleteSelected) {
        auto selected = selectedEntries(info);
        if (!selected)
            return 0;
        info.Files = std::move(*selected);
    }
    if (!info.fDeleteArchive) {
        setStatus(info, "Deleting files...");
        postRequest(info, REQ_DELETE);
        return 0;
    }
    std::error_code ec;
    // Removing the whole archive needs no archiver, so it is done here and not by the worker.
    // remove also returns false when the file does not exist, so that case shows the error box as
    // well.
    if (!std::filesystem::remove(unquoted(info.szArchive), ec)) {
        info.program->boxes->error("Unable to delete " + unquoted(info.szArchive) + ".");
        return 0;
    }
    // The file is gone, so the window must forget it as after Close.
    WinSendMsg(hwnd, WM_COMMAND, MPFROMLONG(103), 0);
    return 0;
}

MRESULT extractFiles(HWND hwnd, ULONG, MPARAM, MPARAM) {
    INFO &info = *infoOf(hwnd);
    if (!dialogs::runExtractFilesDialog(hwnd, info))
        return 0;
    if (info.fExtractSelected) {
        auto selected = selectedEntries(info);
        if (!selected)
            return 0;
        info.Files = std::move(*selected);
    }
    setStatus(info, "Extracting files...");
    postRequest(info, REQ_EXTRACT);
    return 0;
}

MRESULT settingsCommand(HWND hwnd, ULONG, MPARAM, MPARAM) {
    INFO &info = *infoOf(hwnd);
    // The dialog may have changed fExSel, and the list's style is worked out from it again.
    if (dialogs::runSettingsDialog(hwnd, info))
        WinSetWindowULong(info.hList, QWL_STYLE, listStyle(info.fExSel));
    return 0;
}

MRESULT archiversCommand(HWND hwnd, ULONG, MPARAM, MPARAM) {
    dialogs::runArchiversDialog(hwnd, *infoOf(hwnd));
    return 0;
}

MRESULT makeExe(HWND hwnd, ULONG, MPARAM, MPARAM) {
    INFO &info = *infoOf(hwnd);
    setStatus(info, "Creating EXE file...");
    postRequest(info, REQ_MAKE_EXE);
    return 0;
}

MRESULT selectAll(HWND hwnd, ULONG, MPARAM, MPARAM) {
    selectAllEntries(*infoOf(hwnd), true);
    return 0;
}

MRESULT deselectAll(HWND hwnd, ULONG, MPARAM, MPARAM) {
    selectAllEntries(*infoOf(hwnd), false);
    return 0;
}

MRESULT help(HWND hwnd, ULONG, MPARAM, MPARAM) {
    Program &program = *infoOf(hwnd)->program;
    platform::displayHelp(program.help, *program.boxes, kMainHelpPanel);
    return 0;
}

MRESULT about(HWND hwnd, ULONG, MPARAM, MPARAM) {
    dialogs::showAboutDialog(hwnd, *infoOf(hwnd)->program->boxes);
    return 0;
}

struct CommandRow {
    ULONG id;
    WindowProc handler;
};

// The order is free, but an id should stand here once: runCommand stops at the first match.
constexpr CommandRow kCommands[] = {
    {100, nothing},     {200, nothing},      {300, nothing},         {400, nothing},
    {101, newArchive},  {102, openArchive},  {103, closeArchive},    {104, exitProgram},
    {201, addFiles},    {202, deleteFiles},  {204, extractFiles},    {205, makeExe},
    {203, viewCommand},
    {206, selectAll},   {207, deselectAll},  {301, settingsCommand}, {302, archiversCommand},
    {401, help},        {403, about},
};

} // namespace

MRESULT runCommand(HWND client, ULONG id, ULONG msg, MPARAM mp1, MPARAM mp2) {
    for (const CommandRow &row : kCommands)
        if (row.id == id)
            return row.handler(client, msg, mp1, mp2);
    return 0;
}

} // namespace app
