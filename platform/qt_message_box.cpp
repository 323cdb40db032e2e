/*
 * Puts up message boxes with Qt and turns the answer into the value the caller gets. show() is
 * showWithDetails() without details; that one takes icon and buttons from two separate hex digits
 * of the style, while choose() gets its labels from the caller. Each call stays in exec() until
 * the box is closed.
 */
#include "platform/qt_message_box.h"

#include <QMessageBox>
#include <QPushButton>

#include "platform/translation.h"

namespace platform {
namespace {

QMessageBox::Icon iconOf(unsigned style) {
    switch (style & 0x00f0) {
    case MB_ERROR: return QMessageBox::Critical;
    case MB_INFORMATION: return QMessageBox::Information;
    case MB_WARNING: return QMessageBox::Warning;
    case MB_QUERY: return QMessageBox::Question;
    default: return QMessageBox::NoIcon;
    }
}

} // namespace

int QtMessageBoxes::show(const std::string &title, const std::string &text, unsigned style) {
    return showWithDetails(title, text, style, {});
}

// Title and text go through translated(); the details are shown as given.
int QtMessageBoxes::showWithDetails(const std::string &title, const std::string &text, unsigned style,
                                    const std::string &details) {
    QMessageBox box(iconOf(style), QString::fromStdString(translated(title)), QString::fromStdString(translated(text)),
                    QMessageBox::NoButton, owner_);
    box.setWindowModality(Qt::ApplicationModal);
    // Qt's own "Show Details..." button opens it below the text, copyable.
    if (!details.empty())
        box.setDetailedText(QString::fromUtf8(details.data(), static_cast<qsizetype>(details.size())));
    // The lowest hex digit alone decides here. A value not listed gets a lone OK, so no style
    // leaves the box without a button.
    switch (style & 0x000f) {
    case MB_YESNO:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case MB_OKCANCEL:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    default:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes: return MBID_YES;
    case QMessageBox::No: return MBID_NO;
    case QMessageBox::Cancel: return MBID_CANCEL;
    case QMessageBox::Ok: return MBID_OK;
    // A result that is none of the four counts as a refusal: No for a Yes/No box, Cancel for the
    // others, even one that shows only OK.
    default: return (style & 0x000f) == MB_YESNO ? MBID_NO : MBID_CANCEL;
    }
}

int QtMessageBoxes::choose(const std::string &title, const std::string &text,
                           const std::vector<std::string> &buttons) {
    QMessageBox box(QMessageBox::Question, QString::fromStdString(translated(title)),
                    QString::fromStdString(translated(text)),
                    QMessageBox::NoButton, owner_);
    box.setWindowModality(Qt::ApplicationModal);
    // Kept in the order of the labels, so an index here is also an index in the caller's list.
    std::vector<QAbstractButton *> made;
    for (const std::string &b : buttons)
        made.push_back(box.addButton(QString::fromStdString(translated(b)), QMessageBox::AcceptRole));
    // Escape and the title bar's close choose the last (Cancel).
    if (!made.empty())
        box.setEscapeButton(made.back());
    box.exec();
    for (std::size_t i = 0; i < made.size(); ++i)
        if (box.clickedButton() == made[i])
            return static_cast<int>(i);
    // Reached when the clicked button is none of those made above, as with an empty list.
    return -1;
}

} // namespace platform
