/*
 * Runs widgets as message-driven windows: a class name registered with a procedure is looked up at
 * creation, and Qt events of the resulting PmWindow become messages to that procedure. Two maps
 * are the shared state, one from class name to procedure, the other from widget to id and owner. A
 * class must be registered before a window of it is created, and a window before it can be found
 * by id. Positions count from the lower edge, so they are flipped against the height of the
 * window, its parent or the screen on their way to and from Qt.
 */
#include "platform/window.h"

#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <map>
#include <mutex>
#include <set>
#include <span>
#include <algorithm>

#include "platform/drag.h"

namespace platform {
namespace {

struct WindowClass {
    WindowProc proc;
    ULONG style;
    int words;
};

// Built on first use, so a class may be registered even during static initialisation.
std::map<std::string, WindowClass> &classes() {
    static std::map<std::string, WindowClass> registry;
    return registry;
}

// What every known window carries besides its widget.
struct WindowFacts {
    ULONG id = 0;
    HWND owner = nullptr;
};

// Keyed by address alone; a lookup does not touch the object behind the pointer.
std::map<const QObject *, WindowFacts> &windows() {
    static std::map<const QObject *, WindowFacts> known;
    return known;
}

QWidget *widgetOf(HWND hwnd) { return dynamic_cast<QWidget *>(hwnd); }

// The height that lower-edge positions are flipped against. A window without a parent counts from
// the lower edge of the primary screen, and without a screen the height is 0.
int parentHeight(const QWidget *w) {
    if (const QWidget *p = w->parentWidget())
        return p->height();
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : 0;
}

} // namespace

// Registering a window again replaces its id and owner.
void registerWindow(QWidget *window, ULONG id, HWND owner) {
    windows()[window] = {id, owner};
    // When destroyed is emitted the widget part is already gone, so the pointer serves as a key
    // only. Without this, a later object at the same address would inherit the id and owner.
    QObject::connect(window, &QObject::destroyed, [](QObject *gone) { windows().erase(gone); });
}

// A class that asked for no words still gets one slot, so index 0 is usable in each window. The
// slots start as null.
PmWindow::PmWindow(QWidget *parent, WindowProc proc, ULONG classStyle, int words)
    : QWidget(parent), proc_(proc), classStyle_(classStyle), words_(static_cast<std::size_t>(std::max(words, 1))) {
    // Without tracking, Qt reports moves only while a button is held, and WM_MOUSEMOVE would be
    // missing the rest of the time.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
}

void *PmWindow::word(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < words_.size() ? words_[static_cast<std::size_t>(index)]
                                                                         : nullptr;
}

void PmWindow::setWord(int index, void *value) {
    if (index >= 0 && static_cast<std::size_t>(index) < words_.size())
        words_[static_cast<std::size_t>(index)] = value;
}

void PmWindow::create(void *ctlData, void *presParams) {
    call(WM_CREATE, MPFROMP(ctlData), MPFROMP(presParams));
}

MRESULT PmWindow::call(ULONG msg, MPARAM mp1, MPARAM mp2) {
    // proc_ is read at each call, so a procedure put in with setWindowProc gets the next message.
    return proc_ ? proc_(this, msg, mp1, mp2) : WinDefWindowProc(this, msg, mp1, mp2);
}

// Rows count from 0, hence the extra 1: in a window 100 high, Qt's top row 0 becomes 99 and its
// bottom row 99 becomes 0. Each half holds 16 bits; a pointer below the window gives a negative y,
// which SHORT2FROMMP restores.
MPARAM PmWindow::pointParam(const QPoint &p) const { return MPFROM2SHORT(p.x(), height() - 1 - p.y()); }

bool PmWindow::event(QEvent *e) {
    // Messages come first, then drag events if the window accepts drops, then Qt's own handling.
    // The first to claim the event ends the chain, so a claimed event does not reach the handlers
    // below.
    return takeMessage(this, e, proc_) || (acceptDrops() && takeDragEvent(this, e, proc_)) || QWidget::event(e);
}

void PmWindow::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter_ = &painter;
    // The painter is a local of this call: painter() is valid for the procedure only while
    // WM_PAINT runs, and is null again afterwards.
    call(WM_PAINT);
    painter_ = nullptr;
}

void PmWindow::resizeEvent(QResizeEvent *e) {
    // Children keep their distance from the lower edge, as positions count
    // from there.
    const int delta = e->oldSize().isValid() ? e->size().height() - e->oldSize().height() : 0;
    // When the height grows from 100 to 130, a child 10 high at Qt y 20 moves to 50 and so stays
    // 70 above the lower edge. Children that are top-level windows keep their place. This runs
    // before WM_SIZE, so the procedure finds the children already shifted and may lay them out
    // anew.
    if (delta != 0) {
        for (QObject *child : children()) {
            if (auto *w = qobject_cast<QWidget *>(child); w && !w->isWindow())
                w->move(w->x(), w->y() + delta);
        }
    }
    call(WM_SIZE, MPFROM2SHORT(e->oldSize().width(), e->oldSize().height()),
         MPFROM2SHORT(e->size().width(), e->size().height()));
    if (classStyle_ & CS_SIZEREDRAW)
        update();
}

void PmWindow::moveEvent(QMoveEvent *) { call(WM_MOVE); }

void PmWindow::showEvent(QShowEvent *e) {
    QWidget::showEvent(e);
    call(WM_SHOW, 1);
}

void PmWindow::focusInEvent(QFocusEvent *) { call(WM_SETFOCUS, 0, 1); }

void PmWindow::mousePressEvent(QMouseEvent *e) {
    if (e->button() == Qt::LeftButton)
        call(WM_BUTTON1DOWN, pointParam(e->position().toPoint()));
    else if (e->button() == Qt::RightButton)
        call(WM_BUTTON2DOWN, pointParam(e->position().toPoint()));
}

void PmWindow::mouseReleaseEvent(QMouseEvent *e) {
    if (e->button() == Qt::LeftButton)
        call(WM_BUTTON1UP, pointParam(e->position().toPoint()));
    else if (e->button() == Qt::RightButton)
        call(WM_BUTTON2UP, pointParam(e->position().toPoint()));
}

void PmWindow::mouseMoveEvent(QMouseEvent *e) { call(WM_MOUSEMOVE, pointParam(e->position().toPoint())); }

void PmWindow::mouseDoubleClickEvent(QMouseEvent *e) {
    if (e->button() == Qt::LeftButton)
        call(WM_BUTTON1DBLCLK, pointParam(e->position().toPoint()));
}

void PmWindow::closeEvent(QCloseEvent *e) {
    e->ignore(); // the procedure decides what closing means
    call(WM_CLOSE);
}

void PmWindow::contextMenuEvent(QContextMenuEvent *e) {
    call(WM_CONTEXTMENU, pointParam(e->pos()), e->reason() == QContextMenuEvent::Keyboard);
}

bool WinRegisterClass(HAB, const char *className, WindowProc proc, ULONG classStyle, ULONG cbWindowData) {
    if (!className || !proc)
        return false;
    // Window data is asked for in bytes and kept as one pointer slot per 4 bytes, rounded up: 10
    // bytes give 3 slots. Registering a name again affects later windows only, as each window
    // holds its own procedure and style.
    classes()[className] = {proc, classStyle, static_cast<int>((cbWindowData + 3) / 4)};
    return true;
}

HWND WinCreateWindow(HWND parent, const char *className, const char *text, ULONG style, LONG x, LONG y,
                     LONG cx, LONG cy, HWND owner, HWND, ULONG id, void *ctlData, void *presParams) {
    QWidget *parentWidget = widgetOf(parent);
    QWidget *window = nullptr;
    PmWindow *pm = nullptr;
    if (className && std::string(className) == WC_STATIC) {
        auto *label = new QLabel(text ? QString::fromUtf8(text) : QString(), parentWidget);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        window = label;
    } else {
        const auto found = classes().find(className ? className : "");
        if (found == classes().end())
            return nullptr;
        pm = new PmWindow(parentWidget, found->second.proc, found->second.style, found->second.words);
        // A screen reader may have asked while the widget was still being
        // made, before it was a painted window: it asks again.
        if (QAccessible::isActive())
            if (QAccessibleInterface *early = QAccessible::queryAccessibleInterface(pm))
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(early));
        if (text)
            pm->setWindowTitle(QString::fromUtf8(text));
        window = pm;
    }
    // The order matters from here: id, owner, place and enabled state are set before WM_CREATE, so
    // the procedure can query them while handling it. Showing comes last, once the procedure has
    // set up its state.
    registerWindow(window, id, owner);
    WinSetWindowPos(window, nullptr, x, y, cx, cy, SWP_MOVE | SWP_SIZE);
    if (style & WS_DISABLED)
        window->setEnabled(false);
    if (pm)
        pm->create(ctlData, presParams);
    if (style & WS_VISIBLE)
        window->show();
    return window;
}

bool WinDestroyWindow(HWND hwnd) {
    QWidget *w = widgetOf(hwnd);
    if (!w)
        return false;
    // WM_DESTROY goes out while the window, its words and its children still exist. The delete
    // then takes the children along and drops the registry entry, so the procedure must not delete
    // the window itself.
    if (auto *pm = dynamic_cast<PmWindow *>(w))
        WinSendMsg(pm, WM_DESTROY, 0, 0);
    delete w;
    return true;
}

// May be asked about a window that is already destroyed, since only the address is compared.
bool WinIsWindow(HAB, HWND hwnd) { return hwnd && windows().count(hwnd) > 0; }

HWND WinQueryWindow(HWND hwnd, LONG cmd) {
    QWidget *w = widgetOf(hwnd);
    if (!w)
        return nullptr;
    if (cmd == QW_PARENT)
        return w->parentWidget();
    if (cmd == QW_OWNER) {
        const auto found = windows().find(hwnd);
        return found == windows().end() ? nullptr : found->second.owner;
    }
    return nullptr;
}

ULONG WinQueryWindowId(HWND hwnd) {
    const auto found = windows().find(hwnd);
    return found == windows().end() ? 0 : found->second.id;
}

HWND WinWindowFromID(HWND parent, ULONG id) {
    QWidget *p = widgetOf(parent);
    if (!p)
        return nullptr;
    // A direct child wins over a deeper widget with the same id. Widgets that were not registered
    // are passed over, so asking for id 0 does not match them by accident.
    for (QObject *child : p->children()) {
        const auto found = windows().find(child);
        if (found != windows().end() && found->second.id == id)
            return child;
    }
    // Controls of a dialog may sit inside the group box that frames them.
    for (QWidget *descendant : p->findChildren<QWidget *>()) {
        const auto found = windows().find(descendant);
        if (found != windows().end() && found->second.id == id)
            return descendant;
    }
    return nullptr;
}

void *WinQueryWindowPtr(HWND hwnd, LONG index) {
    auto *pm = dynamic_cast<PmWindow *>(hwnd);
    // The index is a byte offset, 4 bytes to a slot as at registration, though each slot holds a
    // full pointer: offset 8 is slot 2. An offset beyond the slots reads as null.
    return pm ? pm->word(static_cast<int>(index / 4)) : nullptr;
}

bool WinSetWindowPtr(HWND hwnd, LONG index, void *p) {
    auto *pm = dynamic_cast<PmWindow *>(hwnd);
    if (!pm)
        return false;
    pm->setWord(static_cast<int>(index / 4), p);
    // True tells that the window can have words, not that this slot exists: setWord ignores an
    // index out of range.
    return true;
}

bool WinSetWindowPos(HWND hwnd, HWND, LONG x, LONG y, LONG cx, LONG cy, ULONG fl) {
    QWidget *w = widgetOf(hwnd);
    if (!w)
        return false;
    const int width = (fl & SWP_SIZE) ? static_cast<int>(cx) : w->width();
    const int height = (fl & SWP_SIZE) ? static_cast<int>(cy) : w->height();
    if (fl & SWP_SIZE)
        w->resize(width, height);
    // Qt wants the upper edge, so the height the window is to have enters the sum: in a parent 200
    // high, y 10 with height 30 gives Qt y 160. A resize without SWP_MOVE keeps the upper-left
    // corner instead.
    if (fl & SWP_MOVE)
        w->move(static_cast<int>(x), parentHeight(w) - static_cast<int>(y) - height);
    if (fl & SWP_ZORDER)
        w->raise();
    if (fl & SWP_SHOW)
        w->show();
    if (fl & SWP_HIDE)
        w->hide();
    if (fl & SWP_ACTIVATE)
        w->activateWindow();
    return true;
}

bool WinQueryWindowRect(HWND hwnd, RECTL *rect) {
    QWidget *w = widgetOf(hwnd);
    if (!w || !rect)
        return false;
    *rect = {0, 0, w->width(), w->height()};
    return true;
}

bool WinShowWindow(HWND hwnd, bool show) {
    QWidget *w = widgetOf(hwnd);
    if (!w)
        return false;
    w->setVisible(show);
    return true;
}

// A widget without a pointer shape of its own shows its parent's.
void WinSetArrowPointer(HWND hwnd) {
    if (QWidget *w = widgetOf(hwnd))
        w->setCursor(Qt::ArrowCursor);
}

bool WinEnableWindow(HWND hwnd, bool enable) {
    QWidget *w = widgetOf(hwnd);
    if (!w)
        return false;
    w->setEnabled(enable);
    return true;
}

bool WinIsWindowEnabled(HWND hwnd) {
    QWidget *w = widgetOf(hwnd);
    return w && w->isEnabled();
}

bool WinInvalidateRect(HWND hwnd, const RECTL *, bool) {
    QWidget *w = widgetOf(hwnd);
    if (!w)
        return false;
    // The rectangle is not used: the whole widget is marked. WM_PAINT follows later from the event
    // loop, and several calls before that merge into one paint.
    w->update();
    return true;
}

bool WinSetFocus(HWND, HWND hwnd) {
    QWidget *w = widgetOf(hwnd);
    if (!w)
        return false;
    w->setFocus(Qt::OtherFocusReason);
    return true;
}

bool WinSetCapture(HWND, HWND hwnd) {
    // Qt lets one widget grab the mouse at a time, and only a visible one. The old grab ends in
    // each case, which is how a null window releases the capture.
    if (QWidget *grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    if (QWidget *w = widgetOf(hwnd); w && w->isVisible())
        w->grabMouse();
    return true;
}

bool WinQueryPointerPos(HWND, POINTL *pt) {
    if (!pt)
        return false;
    const QPoint p = QCursor::pos();
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int h = screen ? screen->geometry().height() : 0;
    *pt = {p.x(), h - 1 - p.y()};
    return true;
}

// A null window stands for the screen, and each point goes through Qt's global coordinates. Take a
// window 100 high with its upper-left corner at global (50, 200) and a screen 1080 high: point
// (10, 0) is Qt (10, 99), globally (60, 299), and comes out for the screen as (60, 780).
bool WinMapWindowPoints(HWND from, HWND to, POINTL *points, LONG count) {
    QWidget *src = widgetOf(from);
    QWidget *dst = widgetOf(to);
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int screenH = screen ? screen->geometry().height() : 0;
    for (LONG i = 0; i < count; ++i) {
        const int srcH = src ? src->height() : screenH;
        QPoint global(static_cast<int>(points[i].x), srcH - 1 - static_cast<int>(points[i].y));
        if (src)
            global = src->mapToGlobal(global);
        const QPoint local = dst ? dst->mapFromGlobal(global) : global;
        const int dstH = dst ? dst->height() : screenH;
        points[i] = {local.x(), dstH - 1 - local.y()};
    }
    return true;
}

std::string WinQueryWindowText(HWND hwnd) {
    if (!hwnd)
        return {};
    // The text is read through the property that textPropertyOf names for this object, so labels
    // and windows need no separate branches here.
    return hwnd->property(textPropertyOf(hwnd)).toString().toStdString();
}

LONG WinQuerySysValue(HWND, LONG index) {
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a screen a nominal size is given, so callers still get a width and height above
    // zero.
    const QRect geometry = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    switch (index) {
    case SV_CXSCREEN: return geometry.width();
    case SV_CYSCREEN: return geometry.height();
    case SV_CXSIZEBORDER:
    case SV_CYSIZEBORDER: return 4;
    case SV_CYTITLEBAR: return 0; // the title bar is outside the frame's widget here
    case SV_CYMENU: return 0;     // and so is the menu bar
    case SV_CXTOOLBARICON: return QApplication::style()->pixelMetric(QStyle::PM_ToolBarIconSize);
    default: return 0;
    }
}

// The left and lower edges belong to the rectangle, the right and upper ones do not: from 0 to 10,
// 9 is inside and 10 outside. An empty rectangle holds no point, and rectangles that touch share
// none.
bool WinPtInRect(HAB, const RECTL *rect, const POINTL *pt) {
    return rect && pt && pt->x >= rect->xLeft && pt->x < rect->xRight && pt->y >= rect->yBottom &&
           pt->y < rect->yTop;
}

namespace {

// The old platform's font families, by the desktop font that stands for
// them: the proportional ones are the desktop's general font, so one
// family shows throughout; the fixed ones the desktop's fixed font.
constexpr const char *kProportionalFamilies[] = {"Helv", "Helvetica", "Tms Rmn", "Times New Roman", "System Proportional", "WarpSans"};
constexpr const char *kFixedFamilies[] = {"Courier", "System Monospaced", "System VIO"};

bool named(const std::string &family, std::span<const char *const> names) {
    // The match is exact, case included: "helv" is not "Helv" and is taken for a family chosen by
    // name.
    return std::any_of(names.begin(), names.end(), [&family](const char *name) { return family == name; });
}

} // namespace

QFont fontFromPresParam(const std::string &sizeDotFamily) {
    const auto dot = sizeDotFamily.find('.');
    // The split is at the first dot, so "8.Helv" is size 8 and family Helv. Text without a dot
    // gives the general font. A size that is no number reads as 0, which leaves the font's own
    // size alone.
    if (dot == std::string::npos)
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    const int points = std::atoi(sizeDotFamily.substr(0, dot).c_str());
    const std::string family = sizeDotFamily.substr(dot + 1);
    const bool fixed = named(family, kFixedFamilies);
    if (!fixed && !named(family, kProportionalFamilies)) {
        QFont font; // a family the user chose by name
        font.setFamily(QString::fromStdString(family));
        if (points > 0)
            font.setPointSize(points);
        return font;
    }
    // The old small sizes (8 and 9 points) are the desktop's small font in
    // the general family; other sizes are the desktop's own size.
    QFont font = QFontDatabase::systemFont(fixed ? QFontDatabase::FixedFont : QFontDatabase::GeneralFont);
    // So "8.Helv" may take the small font's size while "10.Helv" and "8.Courier" keep the
    // desktop's. A font sized in pixels reports -1 points, hence the test above 0; the second test
    // keeps the small font from enlarging the text.
    if (!fixed && points > 0 && points < 10) {
        const QFont small = QFontDatabase::systemFont(QFontDatabase::SmallestReadableFont);
        if (small.pointSizeF() > 0 && small.pointSizeF() < font.pointSizeF())
            font.setPointSizeF(small.pointSizeF());
    }
    return font;
}

bool WinSetPresParam(HWND hwnd, ULONG id, const std::string &value) {
    QWidget *w = widgetOf(hwnd);
    if (!w || id != PP_FONTNAMESIZE)
        return false;
    w->setFont(fontFromPresParam(value));
    return true;
}

} // namespace platform
