/*
 * Builds top-level windows around a client window and turns what the user does in them into
 * messages for that client. Menu and accelerator tables are filed under a resource id first;
 * WinCreateStdWindow looks them up, makes frame and client, and calls setClient before it builds
 * the menu bar and the shortcuts, because both take the client as the target of their messages.
 * Choices are posted, while menu browsing is sent at once. The other functions keep a window's
 * geometry, font and column widths in a Profile, open pop-up menus and centre windows on the
 * screen.
 */
#include "platform/frame.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <map>
#include <sstream>

#include "platform/painter.h"
#include "platform/translation.h"
#include "platform/listbox.h"
#include "platform/profile.h"

namespace platform {
namespace {

constexpr ULONG kClientId = 0x8008;

// The spans point at the rows without owning them, so the tables must stay alive as long as a
// frame may still be created from their id.
struct FrameResources {
    std::span<const MenuRow> menu;
    std::span<const AccelRow> accelerators;
};

// The map is made on the first call, so tables can be registered during static initialisation, in
// whatever order the files come.
std::map<ULONG, FrameResources> &frameResources() {
    static std::map<ULONG, FrameResources> known;
    return known;
}

// The target is also the context object of both connections: Qt drops them when it is destroyed,
// so the captured pointer is not used after that.
void connectAction(QAction *action, HWND target, ULONG id, ULONG source) {
    QObject::connect(action, &QAction::triggered, target, [target, id, source] {
        WinPostMsg(target, WM_COMMAND, MPFROMLONG(id), MPFROM2SHORT(static_cast<int>(source), 0));
    });
    QObject::connect(action, &QAction::hovered, target, [target, id] {
        WinSendMsg(target, WM_MENUSELECT, MPFROM2SHORT(static_cast<int>(id), 0), 0);
    });
}

QAction *addRow(QMenu *menu, const MenuRow &row, HWND target) {
    if (row.id == 0)
        return menu->addSeparator();
    QAction *action = menu->addAction(menuText(row.text));
    // WinPopupMenu finds an item again by this number.
    action->setData(static_cast<uint>(row.id));
    // The key shows beside the item; the window's accelerators do the work,
    // so the item's own shortcut counts only while its menu has the keys.
    if (!row.accelText.empty()) {
        action->setShortcut(QKeySequence(QString::fromUtf8(row.accelText.data(), static_cast<qsizetype>(row.accelText.size()))));
        action->setShortcutContext(Qt::WidgetShortcut);
    }
    if (row.bitmap != 0)
        action->setIcon(iconOfBitmap(row.bitmap));
    connectAction(action, target, row.id, CMDSRC_MENU);
    return action;
}

// Leaving the menus, or resting on a separator, leaves no item selected.
void clearOnHide(QMenu *menu, HWND target) {
    QObject::connect(menu, &QMenu::aboutToHide, target,
                     [target] { WinSendMsg(target, WM_MENUSELECT, MPFROM2SHORT(MIT_NONE, 0), 0); });
    // Separators do not go through connectAction, so the signal of the whole menu has to catch
    // them.
    QObject::connect(menu, &QMenu::hovered, target, [target](QAction *a) {
        if (a->isSeparator())
            WinSendMsg(target, WM_MENUSELECT, MPFROM2SHORT(MIT_NONE, 0), 0);
    });
}

// The key "Files" gives "FilesColumns".
std::string columnsKey(std::string_view key) { return std::string(key) + "Columns"; }

} // namespace

QString menuText(std::string_view text) {
    QString out = QString::fromStdString(translated(text));
    // Ampersands are doubled before the tildes are turned; the other way round, the new mnemonic
    // marks would be doubled too. "Cut & ~Paste" becomes "Cut && ~Paste", then "Cut && &Paste".
    out.replace('&', "&&");
    out.replace('~', '&');
    return out;
}

FrameWindow::FrameWindow() { registerWindow(this, 0, nullptr); }

// QMainWindow takes ownership of the client; client_ remembers it as the target of closeEvent, the
// menus and the accelerators.
void FrameWindow::setClient(QWidget *client) {
    client_ = client;
    setCentralWidget(client);
}

void FrameWindow::closeEvent(QCloseEvent *e) {
    // The client decides: it ends the program in its own time.
    e->ignore();
    if (client_)
        WinPostMsg(client_, WM_CLOSE, 0, 0);
}

void registerFrameResources(ULONG resourceId, std::span<const MenuRow> menu, std::span<const AccelRow> accelerators) {
    // Registering an id again replaces its tables for later frames; frames already built keep
    // their menus.
    frameResources()[resourceId] = {menu, accelerators};
}

FrameWindow *WinCreateStdWindow(const char *clientClass, const std::string &title, ULONG resourceId,
                                void *ctlData) {
    // Looked up before anything is made, so an unknown id leaves nothing to undo.
    const auto resources = frameResources().find(resourceId);
    if (resources == frameResources().end())
        return nullptr;
    auto *frame = new FrameWindow;
    frame->setWindowTitle(QString::fromStdString(title));
    // The frame is both parent and owner. The zero position and size do not matter, since the
    // frame's layout sizes its central widget.
    HWND client = WinCreateWindow(frame, clientClass, "", 0, 0, 0, 0, 0, frame, HWND_TOP, kClientId, ctlData,
                                  nullptr);
    if (!client) {
        delete frame;
        return nullptr;
    }
    frame->setClient(dynamic_cast<QWidget *>(client));
    buildMenuBar(frame, resources->second.menu);
    installAccelerators(frame, resources->second.accelerators);
    return frame;
}

void buildMenuBar(FrameWindow *frame, std::span<const MenuRow> rows) {
    QMenuBar *bar = frame->menuBar();
    HWND target = frame->client();
    // Made anew: the menus of an earlier table go at once (their items'
    // keys would otherwise make the new ones ambiguous).
    const QList<QAction *> old = bar->actions();
    // clear() takes the actions off the bar but leaves the QMenu objects alive; the list copied
    // beforehand is what finds them for deletion.
    bar->clear();
    for (QAction *pullDown : old)
        delete pullDown->menu();
    QMenu *current = nullptr;
    for (const MenuRow &row : rows) {
        // A level 0 row opens a menu, and the rows after it go into that menu until the next level
        // 0 row: levels 0, 1, 1, 0, 1 give a menu of two items and a menu of one.
        if (row.level == 0) {
            current = bar->addMenu(menuText(row.text));
            current->menuAction()->setData(static_cast<uint>(row.id));
            const ULONG id = row.id;
            QObject::connect(current, &QMenu::aboutToShow, target,
                             [target, id] { WinSendMsg(target, WM_MENUSELECT, MPFROM2SHORT(static_cast<int>(id), 0), 0); });
            clearOnHide(current, target);
            continue;
        }
        // Rows ahead of the first level 0 row have no menu to go into and are skipped.
        if (current)
            addRow(current, row, target);
    }
}

// The owner, when it is a widget, becomes the menu's parent and deletes it with itself. The level
// of the rows is not looked at.
QMenu *WinLoadMenu(HWND owner, std::span<const MenuRow> rows) {
    auto *menu = new QMenu(dynamic_cast<QWidget *>(owner));
    for (const MenuRow &row : rows)
        addRow(menu, row, owner);
    clearOnHide(menu, owner);
    return menu;
}

bool WinPopupMenu(HWND parent, HWND, QMenu *menu, LONG x, LONG y, ULONG item, ULONG) {
    auto *w = dynamic_cast<QWidget *>(parent);
    if (!w || !menu)
        return false;
    // Turns the lower-left origin into Qt's upper-left one: in a window 200 high, y 0 becomes 199,
    // the bottom line of pixels.
    const QPoint at = w->mapToGlobal(QPoint(static_cast<int>(x), w->height() - 1 - static_cast<int>(y)));
    QAction *under = nullptr;
    for (QAction *a : menu->actions())
        if (a->data().toUInt() == item)
            under = a;
    // Without a matching item `under` is null and the menu opens with its corner at the point.
    // popup() returns at once; the choice arrives later as a WM_COMMAND.
    menu->popup(at, under);
    return true;
}

std::string keyText(std::string_view key) {
    return QKeySequence(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())))
        .toString(QKeySequence::NativeText)
        .toStdString();
}

void installAccelerators(FrameWindow *frame, std::span<const AccelRow> rows) {
    HWND target = frame->client();
    // The keys of an earlier table go.
    for (QShortcut *old : frame->findChildren<QShortcut *>(Qt::FindDirectChildrenOnly))
        delete old;
    for (const AccelRow &row : rows) {
        auto *shortcut = new QShortcut(QKeySequence(QString::fromUtf8(row.key.data(), static_cast<qsizetype>(row.key.size()))),
                                       frame);
        shortcut->setContext(Qt::WindowShortcut);
        const ULONG id = row.command;
        const bool whileDisabled = row.whileDisabled;
        QObject::connect(shortcut, &QShortcut::activated, target, [target, id, whileDisabled] {
            // A disabled window takes no commands from the keyboard either.
            if (auto *w = dynamic_cast<QWidget *>(target); w && !w->isEnabled() && !whileDisabled)
                return;
            WinPostMsg(target, WM_COMMAND, MPFROMLONG(id), MPFROM2SHORT(static_cast<int>(CMDSRC_ACCELERATOR), 0));
        });
    }
}

bool WinStoreWindowPos(Profile &profile, std::string_view app, std::string_view key, HWND hwnd) {
    auto *w = dynamic_cast<QWidget *>(hwnd);
    if (!w)
        return false;
    // For a maximised window this is the size it goes back to, not the size of the screen. A
    // child's geometry is relative to its parent.
    const QRect g = w->isWindow() ? w->normalGeometry() : w->geometry();
    std::ostringstream out;
    // Gives a line such as "40 60 800 600 10.Sans Serif". The font comes last because a family
    // name may hold spaces.
    out << g.x() << ' ' << g.y() << ' ' << g.width() << ' ' << g.height() << ' '
        << w->font().pointSize() << '.' << w->font().family().toStdString();
    if (!profile.write(app, key, out.str()))
        return false;
    // A list's column widths go with its place.
    if (const auto *list = dynamic_cast<const ListBox *>(w))
        return profile.write(app, columnsKey(key), list->columnWidths());
    return true;
}

bool WinRestoreWindowPos(const Profile &profile, std::string_view app, std::string_view key, HWND hwnd) {
    auto *w = dynamic_cast<QWidget *>(hwnd);
    const auto saved = profile.read(app, key);
    if (!w || !saved)
        return false;
    std::istringstream in(*saved);
    int x, y, width, height;
    // An entry without four numbers, or with an empty size, is refused before the window is
    // changed.
    if (!(in >> x >> y >> width >> height) || width <= 0 || height <= 0)
        return false;
    std::string font;
    // Takes the rest of the line, spaces included; an entry that ends after the numbers leaves the
    // font empty and the window's own font in place.
    std::getline(in >> std::ws, font);
    // A child keeps the place its parent gave it and takes just the font and the column widths.
    if (w->isWindow())
        w->setGeometry(x, y, width, height);
    if (!font.empty())
        w->setFont(fontFromPresParam(font));
    if (auto *list = dynamic_cast<ListBox *>(w))
        if (const auto widths = profile.read(app, columnsKey(key)))
            list->setColumnWidths(*widths);
    return true;
}

void centreWindow(QWidget *window) {
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // A size kept from a larger screen or a smaller scale would put the
    // title bar and the window's edges out of reach: shrink it to fit.
    const QSize border = window->frameGeometry().size() - window->size();
    // The frame's size includes title bar and edges, but resize() wants the inside, hence the
    // border. On an area of 1920 by 1040, a frame of 2000 by 900 with a border of 2 by 30 is cut
    // to 1920 by 900 and resized to 1918 by 870.
    const QSize fitting = window->frameGeometry().size().boundedTo(area.size());
    if (fitting != window->frameGeometry().size())
        window->resize(fitting - border);
    // Measured again, as the resize above may have changed it; move() places the outer corner of
    // the frame.
    const QSize size = window->frameGeometry().size();
    window->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

} // namespace platform
