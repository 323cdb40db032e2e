#include "dialogs/dialog_support.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <filesystem>
#include <vector>

#include "platform/assertion.h"
#include "platform/help.h"
#include "core/program.h"
#include "platform/dialog.h"
#include "platform/file_dialog.h"
#include "platform/listbox.h"
#include "platform/message_box.h"

namespace dialogs {
namespace {

using namespace platform;

constexpr int kFieldWidthInChars = 40;

FileChooser &fileChooser() {
    static FileChooser chooser;
    return chooser;
}

PmDialog *dialogOf(HWND dialog) { return dynamic_cast<PmDialog *>(dialog); }

QLineEdit *entryOf(HWND dialog, ULONG id) { return dynamic_cast<QLineEdit *>(WinWindowFromID(dialog, id)); }

// The literal names a field shows, and the text it showed them as; lives
// and dies with the field.
class ShownNames : public QObject {
public:
    ShownNames(QObject *field, std::string text, archivers::FileList names)
        : QObject(field), text(std::move(text)), names(std::move(names)) {
        setObjectName(kName);
    }
    // Found by name: the class has no meta-object of its own to cast by.
    static ShownNames *of(QObject *field) {
        return dynamic_cast<ShownNames *>(field->findChild<QObject *>(kName, Qt::FindDirectChildrenOnly));
    }

    std::string text;
    archivers::FileList names;

private:
    static inline const QString kName = QStringLiteral("pelzor-shown-names");
};

// The box layout that holds the widget itself, and its place there; group
// boxes are searched through their own layouts.
std::pair<QBoxLayout *, int> holderOf(QLayout *layout, const QWidget *widget) {
    if (!layout)
        return {nullptr, -1};
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == widget)
            return {qobject_cast<QBoxLayout *>(layout), i};
        QLayout *inner = item->layout() ? item->layout() : item->widget() ? item->widget()->layout() : nullptr;
        if (auto found = holderOf(inner, widget); found.first)
            return found;
    }
    return {nullptr, -1};
}

void widgetsInOrder(QLayout *layout, std::vector<QWidget *> &out) {
    for (int i = 0; layout && i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (QWidget *w = item->widget()) {
            out.push_back(w);
            widgetsInOrder(w->layout(), out);
        } else {
            widgetsInOrder(item->layout(), out);
        }
    }
}

void placeBeside(QWidget *dialog, QWidget *field, QWidget *button) {
    auto [buttonRow, buttonAt] = holderOf(dialog->layout(), button);
    if (!buttonRow)
        return;
    delete buttonRow->takeAt(buttonAt);
    auto [column, fieldAt] = holderOf(dialog->layout(), field);
    if (!column)
        return;
    delete column->takeAt(fieldAt);
    auto *row = new QHBoxLayout;
    column->insertLayout(fieldAt, row);
    row->addWidget(field, 1);
    row->addWidget(button);
}

} // namespace

bool runDialog(HWND owner, app::INFO &info, const DlgTemplate &dialog, WindowProc proc) {
    const ULONG result = WinDlgBox(HWND_DESKTOP, owner, proc, 0, dialog.id, &info);
    if (result == DID_ERROR) {
        info.program->boxes->error("Unable to display Dialog box:\n" + std::string(dialog.name));
        return false;
    }
    return result == DID_OK;
}

void keepInfo(HWND dialog, MPARAM mp2) {
    if (PmDialog *d = dialogOf(dialog))
        d->setWord(PVOIDFROMMP<app::INFO>(mp2));
}

app::INFO &infoOf(HWND dialog) { return *static_cast<app::INFO *>(dialogOf(dialog)->word()); }

MessageBoxes &boxesOf(HWND dialog) { return *infoOf(dialog).program->boxes; }

MRESULT showDialogHelp(HWND dialog, ULONG, MPARAM, MPARAM) {
    app::Program &program = *infoOf(dialog).program;
    platform::displayHelp(program.help, *program.boxes, static_cast<int>(dialogOf(dialog)->dialogTemplate().id));
    return 0;
}

MRESULT ignoreMessage(HWND, ULONG, MPARAM, MPARAM) { return 0; }

MRESULT dispatchCommand(std::span<const CommandRow> table, HWND dialog, MPARAM mp1) {
    const ULONG id = SHORT1FROMMP(mp1);
    for (const CommandRow &row : table)
        if (row.id == id) {
            row.handler(dialog);
            return 0;
        }
    reportUnknownCommand(dialog, id);
    return 0;
}

MRESULT runProcedure(const DialogProcedure &procedure, HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
    case WM_INITDLG:
        return procedure.init(dialog, msg, mp1, mp2);
    case WM_COMMAND:
        return dispatchCommand(procedure.commands, dialog, mp1);
    case WM_HELP:
        return showDialogHelp(dialog, msg, mp1, mp2);
    case WM_CONTROL:
        return procedure.control(dialog, msg, mp1, mp2);
    default:
        return WinDefDlgProc(dialog, msg, mp1, mp2);
    }
}

void reportUnknownCommand(HWND dialog, ULONG id) {
    const std::string expression = "command " + std::to_string(id) + " of " +
                                   std::string(dialogOf(dialog) ? dialogOf(dialog)->dialogTemplate().name : "?");
    platform::assertionFailed(expression.c_str(), "dialogs", __LINE__);
}

void runOkSteps(HWND dialog, std::span<const OkStep> steps) {
    app::INFO &info = infoOf(dialog);
    for (OkStep step : steps)
        if (!step(dialog, info))
            return;
    dismissOk(dialog);
}

void dismissOk(HWND dialog) { WinDismissDlg(dialog, DID_OK); }
void dismissCancel(HWND dialog) { WinDismissDlg(dialog, 0); }

bool pathExists(const std::string &path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::exists(path, ec);
}

bool ensureDirectory(HWND dialog, const std::string &path, const std::string &question) {
    if (pathExists(path))
        return true;
    MessageBoxes &boxes = boxesOf(dialog);
    if (boxes.show("Directory not found", question, kQuestionStyle) != MBID_YES)
        return false;
    std::error_code ec;
    if (path.empty() || !std::filesystem::create_directory(path, ec)) {
        boxes.error("Unable to create directory.");
        return false;
    }
    return true;
}

void setFileChooser(FileChooser chooser) { fileChooser() = std::move(chooser); }

std::optional<std::string> chooseFile(HWND owner, const std::string &title, const std::string &initial) {
    if (fileChooser())
        return fileChooser()(owner, title, initial);
    return WinFileDlgOpen(owner, title, initial);
}

void setFieldText(HWND dialog, ULONG id, const std::string &text) {
    QLineEdit *entry = entryOf(dialog, id);
    if (!entry)
        return;
    const QString value = QString::fromStdString(text);
    if (value.size() > entry->maxLength())
        entry->setMaxLength(static_cast<int>(value.size()));
    entry->setText(value);
}

void showLiteralNames(HWND dialog, ULONG id, const archivers::FileList &names) {
    QLineEdit *entry = entryOf(dialog, id);
    if (!entry)
        return;
    delete ShownNames::of(entry);
    const std::string text = names.text();
    setFieldText(dialog, id, text);
    new ShownNames(entry, text, names);
}

archivers::FileList namesIn(HWND dialog, ULONG id) {
    const std::string text = fieldText(dialog, id);
    if (QLineEdit *entry = entryOf(dialog, id))
        if (ShownNames *shown = ShownNames::of(entry); shown && shown->text == text)
            return shown->names;
    return archivers::FileList::typed(text);
}

void arrangeControls(HWND dialog, std::span<const std::pair<ULONG, ULONG>> buttonsBesideFields) {
    auto *d = dynamic_cast<QWidget *>(dialog);
    if (!d)
        return;
    for (const auto &[fieldId, buttonId] : buttonsBesideFields) {
        auto *field = dynamic_cast<QWidget *>(WinWindowFromID(dialog, fieldId));
        auto *button = dynamic_cast<QWidget *>(WinWindowFromID(dialog, buttonId));
        if (field && button)
            placeBeside(d, field, button);
    }
    std::vector<QWidget *> widgets;
    widgetsInOrder(d->layout(), widgets);
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        if (auto *entry = qobject_cast<QLineEdit *>(widgets[i]))
            entry->setMinimumWidth(entry->fontMetrics().averageCharWidth() * kFieldWidthInChars);
        if (i + 1 < widgets.size())
            if (auto *label = qobject_cast<QLabel *>(widgets[i]); label && qobject_cast<QLineEdit *>(widgets[i + 1]))
                label->setBuddy(widgets[i + 1]);
    }
}

bool listHasSelection(const app::INFO &info) {
    return info.hList && WinSendMsg(info.hList, LM_QUERYSELECTION, MPFROMLONG(LIT_FIRST), 0) != LIT_NONE;
}

bool isChecked(HWND dialog, ULONG id) { return WinQueryButtonCheckstate(dialog, id); }

std::string fieldText(HWND dialog, ULONG id) { return WinQueryDlgItemText(dialog, id); }

} // namespace dialogs
