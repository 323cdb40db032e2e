#include "window/main_window.h"

#include <QCoreApplication>

#include "window/client.h"
#include "window/folder_view.h"
#include "window/commands.h"
#include "core/program.h"
#include "core/requests.h"
#include "core/settings.h"
#include "archivers/registry.h"
#include "core/worker.h"
#include "dialogs/archivers_dialog.h"
#include "dialogs/settings_dialog.h"
#include "controls/status_bar.h"
#include "controls/toolbar.h"
#include "platform/file_dialog.h"
#include "window/contents_view.h"
#include "platform/help.h"
#include "platform/listbox.h"
#include "dialogs/password.h"
#include "dialogs/templates.h"
#include "resources/tool_icons.h"

namespace app {
namespace {

using namespace platform;

constexpr ULONG FID_CLIENT = 0x8008;
// Wide enough for the five columns of a usual archive side by side.
constexpr LONG kDefaultX = 100, kDefaultY = 148, kDefaultWidth = 720, kDefaultHeight = 480;

void placeFrame(FrameWindow &frame, const Profile &userProfile) {
    if (WinRestoreWindowPos(userProfile, kPelzorApp, "MainWindow", &frame))
        return;
    WinSetWindowPos(&frame, HWND_TOP, kDefaultX, kDefaultY, kDefaultWidth, kDefaultHeight,
                    SWP_SIZE | SWP_MOVE | SWP_ZORDER);
    centreWindow(&frame);
}

} // namespace

INFO &MainWindow::info() const { return *infoOf(client); }

bool registerWindowClasses() {
    const HAB hab = 0;
    registerDialogTemplates(dialogs::dialogTemplates());
    registerBitmapNames(resources::toolIconNames());
    return WinRegisterClass(hab, kClientClass, wpClient, CS_CLIPCHILDREN | CS_SIZEREDRAW, 4) &&
           controls::WinRegisterToolbar(hab) && controls::WinRegisterStatusbar(hab);
}

MainWindow createMainWindow(Program &program) {
    if (!program.chooseFile)
        program.chooseFile = WinFileDlgOpen;
    if (!program.askPassword)
        program.askPassword = dialogs::askPassword;
    MainWindow window;
    window.frame = std::make_unique<FrameWindow>();
    window.frame->setWindowTitle(kProductName);
    window.client = WinCreateWindow(window.frame.get(), kClientClass, "", 0, 0, 0, 0, 0, window.frame.get(),
                                    HWND_TOP, FID_CLIENT, &program, nullptr);
    window.frame->setClient(dynamic_cast<QWidget *>(window.client));
    buildMenuBar(window.frame.get(), mainMenu(window.info().keys));
    installAccelerators(window.frame.get(), mainAccelerators(window.info().keys));
    return window;
}

// A first start (no open directory yet) asks for the settings, and for
// the archiver programs only where one that the back-ends run is not on
// the PATH. Confirmed, it shows the archive folder by folder.
void firstStart(INFO &info) {
    Program &program = *info.program;
    if (!dialogs::runDialog(info.hWndClient, info, dialogs::settingsDialog))
        return;
    applySettings(info);
    if (!program.ini.read(kPelzorApp, settings::kFolderView.key))
        sendCommand(info.hWndClient, CMD_FOLDER_VIEW); // the toggle keeps it
    if (!archivers::programsNotFound(program.ini).empty())
        dialogs::runDialog(info.hWndClient, info, dialogs::archiversDialog);
}

bool startUp(MainWindow &window, Program &program, const std::string &programPath,
             const std::vector<std::string> &words) {
    INFO &info = window.info();
    // Help first, so that the first-start dialogs' help buttons work.
    program.help = new HelpInstance(QString::fromUtf8(kProductName));
    if (isFirstStart(program.ini))
        firstStart(info);
    if (!initialise(program, programPath, words, info, *program.boxes))
        return false;
    if (!info.szArchive.empty())
        setTitle(info, info.szArchive);
    // The worker may have reported ready inside the first-start dialogs,
    // before there was an archive to list.
    if (info.fWorkerReady)
        openArchiveNamedAtStart(info);
    if (info.fAutoClose)
        WinPostMsg(window.client, WMP_STARTUP, 0, 0);
    placeFrame(*window.frame, program.userProfile);
    return true;
}

void tearDown(MainWindow &window, Program &program) {
    delete program.help;
    program.help = nullptr;
    if (INFO *info = infoOf(window.client)) {
        auto *worker = static_cast<Worker *>(info->tidObject);
        worker->stop();
        delete worker;
        info->tidObject = nullptr;
    }
    WinDestroyWindow(window.client);
    window.client = nullptr;
    window.frame.reset();
    program.work.remove();
}

void endOnSignal(MainWindow &window) {
    if (INFO *info = infoOf(window.client))
        if (auto *worker = static_cast<Worker *>(info->tidObject))
            worker->cancel();
    QCoreApplication::exit(0);
}

} // namespace app
