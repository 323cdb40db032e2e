// The entry routine: registers the window classes, creates the main window,
// runs the start-up steps and the message loop, and tears down in order.
#include <QApplication>
#include <QIcon>
#include <memory>
#include <unistd.h>

#include "app/client.h"
#include "app/program.h"
#include "app/requests.h"
#include "app/thread2.h"
#include "controls/statbar.h"
#include "controls/toolbar.h"
#include "platform/frame.h"
#include "platform/help.h"
#include "platform/qt_message_box.h"
#include "platform/shell.h"
#include "resources/dialogs.h"
#include "resources/menus.h"

namespace {

using namespace platform;

constexpr ULONG FID_CLIENT = 0x8008;
constexpr int kDefaultX = 100, kDefaultY = 148, kDefaultWidth = 476, kDefaultHeight = 250;

std::string executablePath(const char *argv0) {
    char buffer[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string(argv0);
}

bool registerClasses() {
    const HAB hab = 0;
    return WinRegisterClass(hab, app::kClientClass, app::wpClient, CS_CLIPCHILDREN | CS_SIZEREDRAW, 4) &&
           controls::WinRegisterToolbar(hab) && controls::WinRegisterStatusbar(hab);
}

void placeFrame(FrameWindow &frame, const Profile &userProfile) {
    if (WinRestoreWindowPos(userProfile, kPelzorApp, "MainWindow", &frame))
        return;
    WinSetWindowPos(&frame, HWND_TOP, kDefaultX, kDefaultY, kDefaultWidth, kDefaultHeight,
                    SWP_SIZE | SWP_MOVE | SWP_ZORDER);
    centreWindow(&frame);
}

// Stops the worker (it may never have been asked to), then destroys the
// window and with it the record the worker shared.
void tearDown(std::unique_ptr<FrameWindow> frame, HWND client, app::Program &program) {
    delete program.help;
    program.help = nullptr;
    if (app::INFO *info = app::infoOf(client)) {
        auto *worker = static_cast<app::Worker *>(info->tidObject);
        worker->stop();
        delete worker;
        info->tidObject = nullptr;
    }
    WinDestroyWindow(client);
    frame.reset();
    program.work.remove();
}

} // namespace

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    application.setWindowIcon(QIcon(QStringLiteral(":/icons/pelzor.png")));
    if (!registerClasses())
        return 1;
    registerDialogTemplates(resources::dialogTemplates());

    app::Program program;
    QtMessageBoxes boxes;
    DesktopShell shell;
    program.boxes = &boxes;
    program.shell = &shell;
    if (!program.work.ok()) {
        boxes.error("Unable to create a private work directory.");
        return 1;
    }

    auto frame = std::make_unique<FrameWindow>();
    frame->setWindowTitle(app::kProductName);
    HWND client = WinCreateWindow(frame.get(), app::kClientClass, "", 0, 0, 0, 0, 0, frame.get(), HWND_TOP,
                                  FID_CLIENT, &program, nullptr);
    frame->setClient(dynamic_cast<QWidget *>(client));
    buildMenuBar(frame.get(), resources::mainMenu());
    installAccelerators(frame.get(), resources::mainAccelerators());
    app::INFO &info = *app::infoOf(client);

    const std::vector<std::string> words(argv + 1, argv + argc);
    // The first-start Settings and Archivers dialogs come in here.
    program.help = new HelpInstance(QString::fromUtf8(app::kProductName));
    const bool usable = app::initialise(program, executablePath(argv[0]), words, info, boxes);
    if (!usable) {
        boxes.error("Unable to initialize Pelzor.");
        tearDown(std::move(frame), client, program);
        return 0;
    }
    if (!info.szArchive.empty())
        app::setTitle(info, info.szArchive);
    if (info.fAutoClose)
        WinPostMsg(client, app::WMP_STARTUP, 0, 0);
    placeFrame(*frame, program.userProfile);
    frame->show();
    application.exec();
    tearDown(std::move(frame), client, program);
    return 0;
}
