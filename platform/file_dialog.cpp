/*
 * Wraps Qt's static file dialogs so that callers pass and receive std::string values. Each call
 * translates the title, runs the dialog for the owner and turns Qt's empty answer into nullopt or
 * an empty list. The two file choosers first reduce the initial name to a folder with startFolder
 * and translate the filter names with shownFilters; the folder chooser needs neither.
 */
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

// Each filter's name in the user's language, its patterns as they are:
// "Archives (*.zip *.tar)" becomes "Archive (*.zip *.tar)".
QString shownFilters(const std::string &filters) {
    QStringList shown;
    for (const QString &filter : QString::fromStdString(filters).split(QStringLiteral(";;"))) {
        // Split at the last " (" so that a name may hold parentheses itself: "Text (old) (*.txt)"
        // looks up "Text (old)". A filter without one stays untranslated.
        const qsizetype patterns = filter.lastIndexOf(QStringLiteral(" ("));
        shown << (patterns < 0 ? filter
                               : QString::fromStdString(translated(filter.left(patterns).toStdString())) +
                                     filter.mid(patterns));
    }
    return shown.join(QStringLiteral(";;"));
}

} // namespace

std::optional<std::string> WinFileDlgOpen(HWND owner, const std::string &title, const std::string &initial,
                                          const std::string &filters) {
    const QString name = QFileDialog::getOpenFileName(dynamic_cast<QWidget *>(owner), QString::fromStdString(translated(title)),
                                                      startFolder(initial), shownFilters(filters));
    if (name.isEmpty())
        return std::nullopt;
    return name.toStdString();
}

std::vector<std::string> WinFilesDlgOpen(HWND owner, const std::string &title, const std::string &initial) {
    std::vector<std::string> chosen;
    for (const QString &name : QFileDialog::getOpenFileNames(dynamic_cast<QWidget *>(owner),
                                                             QString::fromStdString(translated(title)), startFolder(initial),
                                                             shownFilters(kAllFilesFilter)))
        chosen.push_back(name.toStdString());
    return chosen;
}

std::optional<std::string> WinDirDlgOpen(HWND owner, const std::string &title, const std::string &initial) {
    // The initial directory goes in whole: startFolder would cut "/home/a" to "/home".
    const QString dir = QFileDialog::getExistingDirectory(dynamic_cast<QWidget *>(owner), QString::fromStdString(translated(title)),
                                                          QString::fromStdString(initial));
    if (dir.isEmpty())
        return std::nullopt;
    return dir.toStdString();
}

} // namespace platform
