#include "app/commands.h"

#include "app/client.h"
#include "app/contents_view.h"
#include "app/program.h"
#include "app/requests.h"
#include "app/settings.h"
#include "archivers/archive_type.h"
#include "dialogs/about.h"
#include "platform/file_helpers.h"
#include "platform/help.h"
#include "platform/message_box.h"

namespace app {
namespace {

using namespace platform;

inline constexpr int kMainHelpPanel = 1;

MRESULT nothing(HWND, ULONG, MPARAM, MPARAM) { return 0; }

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
    WinSendMsg(hwnd, WM_CLOSE, 0, 0);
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
    displayHelp(*infoOf(hwnd)->program, kMainHelpPanel);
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

constexpr CommandRow kCommands[] = {
    {100, nothing},     {200, nothing},   {300, nothing},       {400, nothing},
    {102, openArchive}, {103, closeArchive}, {104, exitProgram}, {205, makeExe},
    {206, selectAll},   {207, deselectAll}, {401, help},         {403, about},
};

} // namespace

void displayHelp(Program &program, int panel) {
    if (!program.help) {
        program.boxes->error("Help not available.");
        return;
    }
    if (program.help->display(panel) != 0)
        program.boxes->error("Unable to display Help!");
}

MRESULT runCommand(HWND client, ULONG id, ULONG msg, MPARAM mp1, MPARAM mp2) {
    for (const CommandRow &row : kCommands)
        if (row.id == id)
            return row.handler(client, msg, mp1, mp2);
    return 0;
}

} // namespace app
