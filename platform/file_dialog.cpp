#include "platform/file_dialog.h"

#include <QFileDialog>
#include <QFileInfo>

#include "platform/translation.h"

namespace platform {
namespace {

// The folder of an initial name such as "/dir/*" or "*" ("" for the
// current directory).
QString startFolder(const std::string &initial) {
    const QFileInfo start(QString::fromStdString(initial));
    return start.path() == "." && !initial.empty() && initial.front() != '.' ? QString() : start.path();
}

} // namespace

std::optional<std::string> WinFileDlgOpen(HWND owner, const std::string &title, const std::string &initial,
                                          const std::string &filters) {
    const QString name = QFileDialog::getOpenFileName(dynamic_cast<QWidget *>(owner), QString::fromStdString(translated(title)),
                                                      startFolder(initial), QString::fromStdString(filters));
    if (name.isEmpty())
        return std::nullopt;
    return name.toStdString();
}

std::vector<std::string> WinFilesDlgOpen(HWND owner, const std::string &title, const std::string &initial) {
    std::vector<std::string> chosen;
    for (const QString &name : QFileDialog::getOpenFileNames(dynamic_cast<QWidget *>(owner),
                                                             QString::fromStdString(translated(title)), startFolder(initial),
                                                             QString::fromUtf8(kAllFilesFilter)))
        chosen.push_back(name.toStdString());
    return chosen;
}

std::optional<std::string> WinDirDlgOpen(HWND owner, const std::string &title, const std::string &initial) {
    const QString dir = QFileDialog::getExistingDirectory(dynamic_cast<QWidget *>(owner), QString::fromStdString(translated(title)),
                                                          QString::fromStdString(initial));
    if (dir.isEmpty())
        return std::nullopt;
    return dir.toStdString();
}

} // namespace platform
