#include "platform/file_dialog.h"

#include <QFileDialog>
#include <QFileInfo>

namespace platform {

std::optional<std::string> WinFileDlgOpen(HWND owner, const std::string &title, const std::string &initial) {
    const QFileInfo start(QString::fromStdString(initial));
    const QString dir = start.path() == "." && !initial.empty() && initial.front() != '.' ? QString() : start.path();
    const QString name = QFileDialog::getOpenFileName(dynamic_cast<QWidget *>(owner), QString::fromStdString(title),
                                                      dir, QStringLiteral("All files (*);;Archives (*.zip *.ZIP *.lzh *.LZH)"));
    if (name.isEmpty())
        return std::nullopt;
    return name.toStdString();
}

std::optional<std::string> WinDirDlgOpen(HWND owner, const std::string &title, const std::string &initial) {
    const QString dir = QFileDialog::getExistingDirectory(dynamic_cast<QWidget *>(owner), QString::fromStdString(title),
                                                          QString::fromStdString(initial));
    if (dir.isEmpty())
        return std::nullopt;
    return dir.toStdString();
}

} // namespace platform
