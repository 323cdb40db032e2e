// The entry routine: the window classes, the main window, the start-up
// steps, the message loop, and the teardown in order.
#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <unistd.h>

#include "window/client.h"
#include "window/main_window.h"
#include "window/view_command.h"
#include "core/command_line.h"
#include "core/program.h"
#include "core/version.h"
#include "platform/assertion.h"
#include "platform/drag.h"
#include "platform/qt_message_box.h"
#include "platform/desktop_services.h"
#include "platform/shell.h"
#include "platform/termination.h"
#include "platform/time_zone.h"
#include "platform/translation.h"
#include "platform/work_dir.h"
#include "viewer/viewer.h"

namespace {

std::string executablePath(const char *argv0) {
    char buffer[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string(argv0);
}

} // namespace

// The start's own messages (in a namespace: lupdate names a text's context
// after it).
namespace app {
constexpr const char *kNoWorkDirectory = PELZOR_TEXT("Unable to create a private work directory.");
constexpr const char *kUnableToInitialize = PELZOR_TEXT("Unable to initialize Pelzor.");
} // namespace app

int main(int argc, char **argv) {
    // Answered before anything needs a display.
    if (argc == 2 && argv[1] == app::kVersionSwitch) {
        std::printf("%s %s\n", app::kProductName, app::kVersion);
        return 0;
    }
    if (argc == 2 && argv[1] == app::kHelpSwitch) {
        std::fputs(app::helpText().c_str(), stdout);
        return 0;
    }
    platform::nameTheTimeZoneFile();
    QApplication application(argc, argv);
    QApplication::setApplicationVersion(QString::fromUtf8(app::kVersion));
    platform::installTranslations();
    // Task bars and window switchers match the window to pelzor.desktop,
    // its icon and its name.
    QGuiApplication::setDesktopFileName(QStringLiteral("pelzor"));
    QIcon icon(QStringLiteral(":/icons/pelzor.svg"));
    icon.addFile(QStringLiteral(":/icons/pelzor.png"));
    application.setWindowIcon(QIcon::fromTheme(QStringLiteral("pelzor"), icon));
    if (!app::registerWindowClasses() || !viewer::registerViewer())
        return 1;

    app::Program program;
    platform::QtMessageBoxes boxes;
    platform::DesktopShell shell;
    program.boxes = &boxes;
    platform::setAssertionBoxes(&boxes);
    program.shell = &shell;
    platform::QtDragRunner drag;
    program.drag = &drag;
    platform::SessionBusDesktop desktop(shell);
    program.desktop = &desktop;
    // The desktop's program may fail after it was started.
    shell.setFailureHandler([&boxes](const std::string &path) { boxes.error(platform::formatted(app::kUnableToViewEdit, {path})); });
    if (!program.work.ok()) {
        boxes.error(app::kNoWorkDirectory);
        return 1;
    }

    app::MainWindow window = app::createMainWindow(program);
    // Ended by the session or a kill: the archiver is stopped as Cancel
    // stops it, and the teardown below runs as after Exit.
    bool signalled = false;
    platform::onTerminationSignal([&window, &signalled](int) {
        signalled = true;
        app::endOnSignal(window);
    });
    const std::vector<std::string> words(argv + 1, argv + argc);
    // A nested archive's copy that the Pelzor which found it kept for this
    // one (it may have ended already): gone when this one ends.
    const auto removeHandedCopy = [&words] {
        if (words.size() == 1)
            platform::removeKeptCopy(words[0]);
    };
    if (!app::startUp(window, program, executablePath(argv[0]), words)) {
        boxes.error(app::kUnableToInitialize);
        app::tearDown(window, program);
        removeHandedCopy();
        return 0;
    }
    window.frame->show();
    // A signal during the start-up dialogs ended their loops only.
    if (!signalled)
        application.exec();
    viewer::closeAllViewers();
    app::tearDown(window, program);
    removeHandedCopy();
    return 0;
}
