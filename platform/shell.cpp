#include "platform/shell.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTimer>
#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace platform {
namespace {

constexpr int kWatchIntervalMs = 200;

// Spawns the program with standard input from /dev/null; 0 when it could
// not be started.
pid_t spawn(const std::vector<std::string> &argv) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    std::vector<char *> args;
    for (const auto &a : argv)
        args.push_back(const_cast<char *>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const int rc = ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : 0;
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

bool startDetached(const std::string &program, const std::vector<std::string> &arguments,
                   const std::string &workingDirectory) {
    QStringList args;
    for (const auto &a : arguments)
        args << QString::fromStdString(a);
    return QProcess::startDetached(QString::fromStdString(program), args,
                                   QString::fromStdString(workingDirectory));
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
    QStringList args;
    for (const auto &a : arguments)
        args << QString::fromStdString(a);
    return QProcess::startDetached(QString::fromStdString(program), args);
}

} // namespace platform
