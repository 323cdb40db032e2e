/*
 * Shows the last archiver command and its output in a dialog owned by the main window.
 * showArchiverOutput looks for an open dialog by its object name, builds one if there is none, and
 * fills in the text anew on each call.
 */
#include "window/archiver_output.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/program.h"
#include "platform/translation.h"

namespace app {
namespace {

constexpr const char *kObjectName = "ArchiverOutput";

// The length is passed along, so a zero byte in the output does not end the text.
QString textOf(const std::string &bytes) {
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QDialog *makeWindow(QWidget *owner) {
    auto *window = new QDialog(owner);
    window->setObjectName(kObjectName);
    // Closing destroys the window, so the next call finds none and builds a new one.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QString::fromStdString(platform::translated(kArchiverOutputTitle)));
    window->resize(640, 400);
    auto *layout = new QVBoxLayout(window);
    auto *text = new QPlainTextEdit(window);
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addWidget(text);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, window);
    QPushButton *copy = buttons->addButton(QString::fromStdString(platform::translated(PELZOR_TEXT("Copy"))), QDialogButtonBox::ActionRole);
    // Copies the whole text, whatever is selected.
    QObject::connect(copy, &QPushButton::clicked, text,
                     [text] { QApplication::clipboard()->setText(text->toPlainText()); });
    QObject::connect(buttons, &QDialogButtonBox::rejected, window, &QDialog::close);
    layout->addWidget(buttons);
    return window;
}

} // namespace

std::string archiverOutputText(const std::string &command, const std::string &output) {
    // An empty command stands for no run yet; the output is then ignored.
    if (command.empty())
        return platform::translated(kNoCommandYet);
    return command + "\n\n" + output;
}

void showArchiverOutput(INFO &info) {
    auto *owner = dynamic_cast<QWidget *>(info.hWndFrame);
    // Without an owner there is nowhere to look, so each call would make another window.
    QDialog *window = owner ? owner->findChild<QDialog *>(kObjectName) : nullptr;
    if (!window)
        window = makeWindow(owner);
    window->findChild<QPlainTextEdit *>()->setPlainText(
        textOf(archiverOutputText(info.szLastCommand, info.szLastOutput)));
    window->show();
    window->raise();
}

} // namespace app
