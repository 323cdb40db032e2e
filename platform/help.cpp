/*
 * Shows bundled help pages in a QTextBrowser that is kept between calls. display() checks that the
 * page exists, makes the browser if there is none, moves it under the active modal dialog and
 * loads the page; displayHelp() turns a failure into an error box. A browser whose parent dialog
 * is destroyed goes with it, which clears the QPointer, so the next call makes a new one.
 */
#include "platform/help.h"

#include <QApplication>
#include <QFile>
#include <QLocale>

#include "platform/message_box.h"
#include "platform/translation.h"

namespace platform {
namespace {

// The page in the user's language where there is one ("de/50.html"), else
// the English page.
QString pagePath(int panel) {
    // "de_DE" gives "de".
    const QString language = QLocale().name().section(QLatin1Char('_'), 0, 0);
    const QString translated = QStringLiteral(":/help/%1/%2.html").arg(language).arg(panel);
    return QFile::exists(translated) ? translated : QStringLiteral(":/help/%1.html").arg(panel);
}

} // namespace

HelpInstance::HelpInstance(QString title) : title_(std::move(title)) {}

HelpInstance::~HelpInstance() { delete browser_; }

bool HelpInstance::hasPanel(int panel) { return QFile::exists(pagePath(panel)); }

int HelpInstance::display(int panel) {
    if (!hasPanel(panel))
        return 1;
    if (!browser_) {
        browser_ = new QTextBrowser;
        browser_->setWindowTitle(title_);
        browser_->setOpenExternalLinks(false);
        browser_->setSearchPaths({QStringLiteral(":/help")});
        browser_->resize(520, 420);
    }
    if (QWidget *modal = QApplication::activeModalWidget(); browser_->parentWidget() != modal) {
        // setParent() hides the window, so show() has to follow, and the size is carried over by
        // hand.
        const QSize size = browser_->size();
        browser_->setParent(modal, Qt::Window);
        browser_->resize(size);
    }
    // QFile takes ":/help/50.html", a URL needs "qrc:/help/50.html".
    browser_->setSource(QUrl(QStringLiteral("qrc") + pagePath(panel)));
    browser_->show();
    browser_->raise();
    browser_->activateWindow();
    return 0;
}

void displayHelp(HelpInstance *help, MessageBoxes &boxes, int panel) {
    if (!help) {
        boxes.error(PELZOR_TEXT("Help not available."));
        return;
    }
    if (help->display(panel) != 0)
        boxes.error(PELZOR_TEXT("Unable to display Help!"));
}

} // namespace platform
