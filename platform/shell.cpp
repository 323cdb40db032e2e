#include "platform/shell.h"

#include <QCoreApplication>
#include <QTimer>
#include <cerrno>
#include <sys/wait.h>

#include "platform/process.h"

namespace platform {
namespace {

constexpr int kWatchIntervalMs = 200;

// Spawns the program with standard input from /dev/null; 0 when it could
// not be started.
pid_t spawn(const std::vector<std::string> &argv) {
    pid_t pid = 0;
    return startProcess(argv, pid) == 0 ? pid : 0;
}

// Looks at the child now and then until it has ended, then tells the
// handler when it failed. The timer belongs to the application; when that
// ends first, the watching stops and the child goes on.
void watch(pid_t pid, std::function<void(bool ok)> done) {
    auto *timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, timer, [timer, pid, done] {
        int status = 0;
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == 0 || (r < 0 && errno == EINTR))
            return;
        timer->stop();
        timer->deleteLater();
        done(r == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0);
    });
    timer->start(kWatchIntervalMs);
}

} // namespace

// Started from the bytes of each argument: a path that is not UTF-8 would
// not survive a trip through QString. The child is reaped once it ends
// while this program runs; after that it is the system's.
bool startDetached(const std::string &program, const std::vector<std::string> &arguments,
                   const std::string &workingDirectory) {
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    pid_t pid = 0;
    if (startInSession(argv, pid, workingDirectory) != 0)
        return false;
    if (QCoreApplication::instance())
        watch(pid, [](bool) {});
    return true;
}

bool DesktopShell::open(const std::string &path) {
    const pid_t pid = spawn({"xdg-open", path});
    if (pid == 0)
        return false;
    watch(pid, [handler = onFailure_, path](bool ok) {
        if (!ok && handler)
            handler(path);
    });
    return true;
}

bool DesktopShell::start(const std::string &program, const std::vector<std::string> &arguments) {
    return startDetached(program, arguments, {});
}

} // namespace platform
