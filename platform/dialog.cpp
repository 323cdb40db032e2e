/*
 * Builds modal dialogs from registered templates and lets window procedures drive them by
 * messages. WinDlgBox finds the template by id, PmDialog::build makes and registers the controls,
 * WM_INITDLG reaches the procedure once they exist, and exec runs until WinDismissDlg ends it with
 * a result. Control signals come back to the procedure as WM_CONTROL, WM_COMMAND or WM_HELP.
 * Templates have to be registered first and must stay in memory, as their addresses are kept. The
 * remaining functions read or change a control found by its dialog and id.
 */
#include "platform/dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QButtonGroup>
#include <QStyle>
#include <QVBoxLayout>
#include <map>
#include <vector>

#include "platform/frame.h"
#include "platform/translation.h"

namespace platform {
namespace {

// Holds pointers into the registered list, not copies; registering an id again replaces the
// earlier template.
std::map<ULONG, const DlgTemplate *> &templates() {
    static std::map<ULONG, const DlgTemplate *> known;
    return known;
}

// Sent rather than posted, so the procedure has handled the change before the signal returns. mp1
// carries the control's id in its first short and the code in the second.
void notify(PmDialog *dialog, ULONG id, ULONG code) {
    WinSendMsg(dialog, WM_CONTROL, MPFROM2SHORT(static_cast<int>(id), static_cast<int>(code)), 0);
}

// Returns the control without a parent; build puts it in a layout, which gives it one. radios is
// the current button group, carried from one item to the next and replaced when a new group
// starts.
QWidget *makeControl(PmDialog *dialog, const DlgItem &item, QButtonGroup *&radios) {
    const QString text = menuText(item.text);
    switch (item.kind) {
    case Ctl::Text:
        return new QLabel(text);
    case Ctl::Note: {
        auto *label = new QLabel(text);
        label->setWordWrap(true);
        return label;
    }
    case Ctl::CentreText: {
        auto *label = new QLabel(text);
        label->setAlignment(Qt::AlignHCenter);
        return label;
    }
    case Ctl::Icon: {
        auto *label = new QLabel;
        label->setPixmap(QApplication::windowIcon().pixmap(32, 32));
        label->setAlignment(Qt::AlignHCenter);
        return label;
    }
    case Ctl::Bitmap: {
        auto *label = new QLabel;
        // The item's id names the picture: id 120 loads :/bitmaps/120.png from the resources.
        label->setPixmap(QPixmap(QStringLiteral(":/bitmaps/%1.png").arg(item.id)));
        label->setAlignment(Qt::AlignHCenter);
        return label;
    }
    case Ctl::Entry: {
        auto *entry = new QLineEdit;
        if (item.limit > 0)
            entry->setMaxLength(item.limit);
        // textChanged also fires when the program changes the text, so a procedure gets EN_CHANGE
        // for its own setEntryText calls too.
        QObject::connect(entry, &QLineEdit::textChanged, dialog, [dialog, id = item.id] { notify(dialog, id, EN_CHANGE); });
        return entry;
    }
    case Ctl::SecretEntry: {
        auto *entry = new QLineEdit;
        if (item.limit > 0)
            entry->setMaxLength(item.limit);
        entry->setEchoMode(QLineEdit::Password);
        // Nothing of it goes to the clipboard or a drag.
        entry->setContextMenuPolicy(Qt::NoContextMenu);
        entry->setDragEnabled(false);
        QObject::connect(entry, &QLineEdit::textChanged, dialog, [dialog, id = item.id] { notify(dialog, id, EN_CHANGE); });
        return entry;
    }
    case Ctl::Check: {
        auto *box = new QCheckBox(text);
        // clicked, unlike toggled, is not emitted by setChecked, so WinCheckButton sends no
        // BN_CLICKED back to the procedure.
        QObject::connect(box, &QCheckBox::clicked, dialog, [dialog, id = item.id] { notify(dialog, id, BN_CLICKED); });
        return box;
    }
    case Ctl::Radio: {
        auto *radio = new QRadioButton(text);
        if (item.firstInGroup || !radios) {
            radios = new QButtonGroup(dialog);
            radios->setExclusive(true);
        }
        radios->addButton(radio);
        QObject::connect(radio, &QRadioButton::clicked, dialog, [dialog, id = item.id] { notify(dialog, id, BN_CLICKED); });
        return radio;
    }
    case Ctl::Push:
    case Ctl::DefPush:
    case Ctl::HelpPush: {
        auto *button = new QPushButton(text);
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter would then
        // press whichever has the focus instead of the DefPush one.
        button->setAutoDefault(false);
        button->setDefault(item.kind == Ctl::DefPush);
        const bool help = item.kind == Ctl::HelpPush;
        QObject::connect(button, &QPushButton::clicked, dialog, [dialog, id = item.id, help] {
            if (help)
                WinSendMsg(dialog, WM_HELP, MPFROMLONG(id), 0);
            else
                WinSendMsg(dialog, WM_COMMAND, MPFROMLONG(id), MPFROM2SHORT(static_cast<int>(CMDSRC_PUSHBUTTON), 0));
        });
        return button;
    }
    case Ctl::Group:
    case Ctl::EndGroup:
        return nullptr;
    }
    return nullptr;
}

bool isButton(Ctl kind) { return kind == Ctl::Push || kind == Ctl::DefPush || kind == Ctl::HelpPush; }

constexpr int kFieldWidthInChars = 40;

QLineEdit *entryOf(HWND dialog, ULONG id) { return dynamic_cast<QLineEdit *>(WinWindowFromID(dialog, id)); }

// The value an entry field shows, and the text it showed it as; lives and
// dies with the field.
class ShownValue : public QObject {
public:
    ShownValue(QObject *field, std::string text, std::any value)
        : QObject(field), text(std::move(text)), value(std::move(value)) {
        setObjectName(kName);
    }
    // Found by name: the class has no meta-object of its own to cast by.
    static ShownValue *of(QObject *field) {
        return dynamic_cast<ShownValue *>(field->findChild<QObject *>(kName, Qt::FindDirectChildrenOnly));
    }

    std::string text;
    std::any value;

private:
    static inline const QString kName = QStringLiteral("pelzor-shown-value");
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

// The row a field shares with the buttons beside it.
const QString kBesideFieldRow = QStringLiteral("besideFieldRow");

void placeBeside(QWidget *dialog, QWidget *field, QWidget *button) {
    auto [buttonRow, buttonAt] = holderOf(dialog->layout(), button);
    if (!buttonRow)
        return;
    // takeAt hands over the layout item, which has to be deleted; the button itself lives on. The
    // field is looked up only after this, as taking the button out may shift the field's index.
    delete buttonRow->takeAt(buttonAt);
    auto [column, fieldAt] = holderOf(dialog->layout(), field);
    if (!column)
        return;
    // A field with a button beside it already takes the next one in line.
    if (column->objectName() == kBesideFieldRow) {
        column->addWidget(button);
        return;
    }
    // The new row takes exactly the field's place: a field at index 2 is taken out and the row
    // holding field and button goes in at 2, so the items around it keep their order.
    delete column->takeAt(fieldAt);
    auto *row = new QHBoxLayout;
    row->setObjectName(kBesideFieldRow);
    column->insertLayout(fieldAt, row);
    row->addWidget(field, 1);
    row->addWidget(button);
}

} // namespace

void registerDialogTemplates(std::span<const DlgTemplate> list) {
    for (const DlgTemplate &t : list)
        templates()[t.id] = &t;
}

const DlgTemplate *findDialogTemplate(ULONG id) {
    const auto found = templates().find(id);
    return found == templates().end() ? nullptr : found->second;
}

PmDialog::PmDialog(QWidget *owner, WindowProc proc, const DlgTemplate &dlg)
    : QDialog(owner), proc_(proc), template_(dlg) {
    setWindowTitle(QString::fromStdString(translated(dlg.title)));
    setModal(true);
    registerWindow(this, dlg.id, owner);
    build();
}

// One pass over the items: target is the column that takes the next control, either the dialog's
// or the open group box's, and push buttons are kept back for a single row at the bottom.
void PmDialog::build() {
    auto *layout = new QVBoxLayout(this);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    QVBoxLayout *target = layout;
    QButtonGroup *radios = nullptr;
    // An entry field is labelled by the text just before it (whose mnemonic
    // then takes the focus to it), by the radio button that chooses it, or
    // by the title of the group it opens: screen readers read that as its
    // name.
    QLabel *label = nullptr;
    QString groupTitle;
    QString choice;
    for (const DlgItem &item : template_.items) {
        if (item.kind == Ctl::Group) {
            auto *group = new QGroupBox(menuText(item.text));
            target = new QVBoxLayout(group);
            layout->addWidget(group);
            radios = nullptr;
            label = nullptr;
            groupTitle = group->title();
            continue;
        }
        if (item.kind == Ctl::EndGroup) {
            target = layout;
            radios = nullptr;
            label = nullptr;
            groupTitle.clear();
            continue;
        }
        QWidget *control = makeControl(this, item, radios);
        if (!control)
            continue;
        if (item.kind == Ctl::Entry || item.kind == Ctl::SecretEntry) {
            // The radio button just before the field goes before the group's title, and a label
            // before both. The pattern below drops a mnemonic's & but keeps one of a doubled pair:
            // "&Folder" becomes "Folder" and "A && B" becomes "A & B".
            const QString name = !choice.isEmpty() ? choice : groupTitle;
            if (label)
                label->setBuddy(control);
            else if (!name.isEmpty())
                control->setAccessibleName(QString(name).remove(QRegularExpression(QStringLiteral("&(?!&)"))));
        }
        // label and choice are set anew by every control, so they name a field only when no other
        // control stands between; a Note or a push button there breaks the link.
        label = item.kind == Ctl::Text ? static_cast<QLabel *>(control) : nullptr;
        choice = item.kind == Ctl::Radio ? menuText(item.text) : QString();
        // Cleared after the first control, so a group's title can name only a field that opens it.
        groupTitle.clear();
        registerWindow(control, item.id, this);
        control->setEnabled(!item.disabled);
        if (isButton(item.kind))
            buttons->addWidget(control);
        else
            target->addWidget(control);
    }
    layout->addStretch();
    layout->addLayout(buttons);
}

bool PmDialog::event(QEvent *e) { return takeMessage(this, e, proc_) || QDialog::event(e); }

void PmDialog::keyPressEvent(QKeyEvent *e) {
    if (e->key() == Qt::Key_F1) {
        WinSendMsg(this, WM_HELP, 0, 0);
        return;
    }
    QDialog::keyPressEvent(e);
}

// Escape and the close box are the cancel command.
void PmDialog::reject() {
    // QDialog::reject is not called, so the procedure may refuse: the dialog stays open unless the
    // procedure, or WinDefDlgProc on its behalf, dismisses it.
    WinSendMsg(this, WM_COMMAND, MPFROMLONG(DID_CANCEL), MPFROM2SHORT(static_cast<int>(CMDSRC_PUSHBUTTON), 0));
}

PmDialog *WinLoadDlg(HWND, HWND owner, WindowProc proc, HMODULE, ULONG id, void *createParams) {
    const DlgTemplate *dlg = findDialogTemplate(id);
    if (!dlg)
        return nullptr;
    auto *dialog = new PmDialog(dynamic_cast<QWidget *>(owner), proc, *dlg);
    // Sent after the constructor has built the controls and before the dialog is shown, so the
    // procedure can fill them in; createParams arrives as mp2.
    WinSendMsg(dialog, WM_INITDLG, 0, MPFROMP(createParams));
    return dialog;
}

ULONG WinDlgBox(HWND parent, HWND owner, WindowProc proc, HMODULE module, ULONG id, void *createParams) {
    PmDialog *dialog = WinLoadDlg(parent, owner, proc, module, id, createParams);
    if (!dialog)
        return DID_ERROR;
    // exec runs its own event loop and returns the result given to WinDismissDlg. The dialog is
    // deleted afterwards, so a procedure has to save what it needs from the controls before then.
    const int result = dialog->exec();
    delete dialog;
    return static_cast<ULONG>(result);
}

bool WinDismissDlg(HWND hwnd, ULONG result) {
    auto *dialog = dynamic_cast<QDialog *>(hwnd);
    if (!dialog)
        return false;
    dialog->done(static_cast<int>(result));
    return true;
}

// Closes the dialog for OK and Cancel with the command's id as the result; other commands and
// messages have no effect here and answer 0.
MRESULT WinDefDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM) {
    if (msg == WM_COMMAND) {
        const ULONG id = SHORT1FROMMP(mp1);
        if (id == DID_OK || id == DID_CANCEL)
            WinDismissDlg(hwnd, id);
    }
    return 0;
}

bool WinSetDlgItemText(HWND dialog, ULONG id, const std::string &text) {
    QObject *control = WinWindowFromID(dialog, id);
    if (!control)
        return false;
    // A label's text is the program's (translated); an entry field's the user's.
    const bool field = qobject_cast<QLineEdit *>(control) != nullptr;
    control->setProperty("text", QString::fromStdString(field ? text : translated(text)));
    return true;
}

std::string WinQueryDlgItemText(HWND dialog, ULONG id) {
    QObject *control = WinWindowFromID(dialog, id);
    return control ? control->property("text").toString().toStdString() : std::string();
}

MRESULT WinSendDlgItemMsg(HWND dialog, ULONG id, ULONG msg, MPARAM mp1, MPARAM) {
    QObject *control = WinWindowFromID(dialog, id);
    if (auto *button = dynamic_cast<QAbstractButton *>(control)) {
        if (msg == BM_SETCHECK) {
            button->setChecked(mp1 != 0);
            return 1;
        }
        if (msg == BM_QUERYCHECK)
            return button->isChecked() ? 1 : 0;
    }
    if (auto *entry = dynamic_cast<QLineEdit *>(control); entry && msg == EM_SETTEXTLIMIT) {
        entry->setMaxLength(static_cast<int>(mp1));
        return 1;
    }
    return control ? WinSendMsg(control, msg, mp1, 0) : 0;
}

bool WinCheckButton(HWND dialog, ULONG id, bool checked) {
    return WinSendDlgItemMsg(dialog, id, BM_SETCHECK, checked ? 1 : 0, 0) != 0;
}

bool WinQueryButtonCheckstate(HWND dialog, ULONG id) {
    return WinSendDlgItemMsg(dialog, id, BM_QUERYCHECK, 0, 0) != 0;
}

bool WinEnableControl(HWND dialog, ULONG id, bool enable) {
    return WinEnableWindow(WinWindowFromID(dialog, id), enable);
}

bool WinSetControlToolTip(HWND dialog, ULONG id, const std::string &text) {
    auto *control = dynamic_cast<QWidget *>(WinWindowFromID(dialog, id));
    if (!control)
        return false;
    control->setToolTip(QString::fromStdString(translated(text)));
    return true;
}

// Qt would cut a text longer than the limit, so the limit is raised first: a path of 300
// characters in a field limited to 260 makes it 300, and it stays so.
void setEntryText(HWND dialog, ULONG id, const std::string &text) {
    QLineEdit *entry = entryOf(dialog, id);
    if (!entry)
        return;
    const QString value = QString::fromStdString(text);
    if (value.size() > entry->maxLength())
        entry->setMaxLength(static_cast<int>(value.size()));
    entry->setText(value);
}

void showEntryValue(HWND dialog, ULONG id, const std::string &text, std::any value) {
    QLineEdit *entry = entryOf(dialog, id);
    if (!entry)
        return;
    // The old value goes first: two children of the same name would leave it open which one
    // ShownValue::of finds. It also means that entryValue gives null during the EN_CHANGE that
    // setEntryText causes.
    delete ShownValue::of(entry);
    setEntryText(dialog, id, text);
    // Compared with the field as it shows the text: bytes that are not
    // UTF-8 come back altered, and the value must still count.
    new ShownValue(entry, WinQueryDlgItemText(dialog, id), std::move(value));
}

// Gives the value only while the field shows the text it was stored with: an edit hides it, and
// typing the same text back restores it. The pointer holds until the next showEntryValue for the
// field or the field's end.
const std::any *entryValue(HWND dialog, ULONG id) {
    QLineEdit *entry = entryOf(dialog, id);
    if (!entry)
        return nullptr;
    const ShownValue *shown = ShownValue::of(entry);
    if (!shown || shown->text != WinQueryDlgItemText(dialog, id))
        return nullptr;
    return &shown->value;
}

void showSecretEntryText(HWND dialog, ULONG id, bool shown) {
    if (QLineEdit *entry = entryOf(dialog, id))
        entry->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
}

bool entryIsEmpty(HWND dialog, ULONG id) {
    const QLineEdit *entry = entryOf(dialog, id);
    return !entry || entry->text().isEmpty();
}

// Two empty fields match, so a caller that needs a text has to ask entryIsEmpty too; a missing
// field never matches.
bool entriesMatch(HWND dialog, ULONG first, ULONG second) {
    const QLineEdit *a = entryOf(dialog, first);
    const QLineEdit *b = entryOf(dialog, second);
    return a && b && a->text() == b->text();
}

// Moves the text out of the field: it is left empty, the procedure gets EN_CHANGE if there was a
// text, and a second call gives an empty secret.
Secret takeEntrySecret(HWND dialog, ULONG id) {
    QLineEdit *entry = entryOf(dialog, id);
    if (!entry)
        return {};
    // Shares the field's buffer; once the field lets go of it, this is its
    // only holder and is overwritten in place.
    // setText, not clear: clear keeps the removed text as an undo step.
    QString text = entry->text();
    entry->setText(QString());
    QByteArray bytes = text.toUtf8();
    Secret secret(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    bytes.fill('\0');
    text.fill(QChar(u'\0'));
    return secret;
}

// Each pair is field id, then button id, and the order counts: {F, A} followed by {F, B} puts A
// and then B to the right of F. Pairs with a missing control are skipped.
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
    // Read only after the moves, so the list shows the final order.
    widgetsInOrder(d->layout(), widgets);
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        if (auto *entry = qobject_cast<QLineEdit *>(widgets[i]))
            entry->setMinimumWidth(entry->fontMetrics().averageCharWidth() * kFieldWidthInChars);
        if (i + 1 < widgets.size())
            if (auto *label = qobject_cast<QLabel *>(widgets[i]); label && qobject_cast<QLineEdit *>(widgets[i + 1]))
                label->setBuddy(widgets[i + 1]);
    }
}

} // namespace platform
