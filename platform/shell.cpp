#include "platform/shell.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace platform {

bool startDetached(const std::string &program, const std::vector<std::string> &arguments,
                   const std::string &workingDirectory) {
    QStringList args;
    for (const auto &a : arguments)
        args << QString::fromStdString(a);
    return QProcess::startDetached(QString::fromStdString(program), args,
                                   QString::fromStdString(workingDirectory));
}

bool DesktopShell::open(const std::string &path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

bool DesktopShell::start(const std::string &program, const std::vector<std::string> &arguments) {
    QStringList args;
    for (const auto &a : arguments)
        args << QString::fromStdString(a);
    return QProcess::startDetached(QString::fromStdString(program), args);
}

} // namespace platform
