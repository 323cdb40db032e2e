/*
 * Draws into windows through presentation spaces, which hold a colour and a position between
 * calls. A space from WinBeginPaint borrows the window's painter and puts pixels down; one from
 * WinGetPS has no painter, so drawing calls merely report success and its release schedules a
 * repaint. Each space is on the heap and must go back through WinEndPaint or WinReleasePS.
 * Coordinates count upwards from the bottom and are flipped just before Qt gets them. Images are
 * found by id, through a name table that has to be filled before the lookup.
 */
#include "platform/painter.h"

#include <QFile>
#include <QPainter>
#include <map>

namespace platform {
namespace {

// Pixel rows are numbered from 0 at both ends, hence the 1: in a window 100 high, y 0 becomes row
// 99 and y 99 becomes row 0.
QPoint toQt(HPS hps, const POINTL &p) {
    return {static_cast<int>(p.x), hps->height() - 1 - static_cast<int>(p.y)};
}

// One table for the whole program, created at first use; it has no lock.
std::map<ULONG, BitmapName> &bitmapNames() {
    static std::map<ULONG, BitmapName> names;
    return names;
}

// The svg is tried before the png; a null icon means neither exists.
QIcon ownImage(ULONG id) {
    for (const char *suffix : {"svg", "png"}) {
        const QString path = QStringLiteral(":/bitmaps/%1.%2").arg(id).arg(QLatin1String(suffix));
        if (QFile::exists(path))
            return QIcon(path);
    }
    return {};
}

} // namespace

// An id registered again replaces its earlier entry. The entries keep pointers, so the name
// strings must outlive the table.
void registerBitmapNames(std::span<const BitmapName> names) {
    for (const BitmapName &name : names)
        bitmapNames()[name.id] = name;
}

// Builds the choice from last resort to first: the program's own image is the fallback for the
// alternative name, and that result the fallback for the theme name. An id with no entry gets its
// own image or a null icon.
QIcon iconOfBitmap(ULONG id) {
    QIcon icon = ownImage(id);
    const auto found = bitmapNames().find(id);
    if (found == bitmapNames().end())
        return icon;
    if (const char *second = found->second.alternative)
        icon = QIcon::fromTheme(QString::fromUtf8(second), icon);
    return QIcon::fromTheme(QString::fromUtf8(found->second.themeName), icon);
}

// A null window means the application's default palette.
QColor colourOf(COLOR colour, const QWidget *window) {
    const QPalette palette = window ? window->palette() : QPalette();
    switch (colour) {
    case CLR_WHITE: return Qt::white;
    case CLR_BLACK: return Qt::black;
    case CLR_BLUE: return Qt::blue;
    case CLR_RED: return Qt::red;
    case CLR_DARKGRAY: return QColor(128, 128, 128);
    case CLR_PALEGRAY: return QColor(204, 204, 204);
    case SYSCLR_WINDOW: return palette.color(QPalette::Base);
    case SYSCLR_MENU: return palette.color(QPalette::Window);
    case SYSCLR_BUTTONLIGHT: return palette.color(QPalette::Light);
    case SYSCLR_BUTTONMIDDLE: return palette.color(QPalette::Button);
    case SYSCLR_BUTTONDARK: return palette.color(QPalette::Dark);
    case SYSCLR_BUTTONBORDER: return palette.color(QPalette::Mid);
    case CLR_DEFAULT: return palette.color(QPalette::WindowText);
    // The test is strict: 0x0000ff equals the limit and so takes the text colour, which is why
    // pure blue has to be asked for as CLR_BLUE.
    default:
        // Colour values above the index range are RGB (0xRRGGBB).
        if (colour > 0xff)
            return QColor::fromRgb(static_cast<QRgb>(colour));
        return palette.color(QPalette::WindowText);
    }
}

HPS WinBeginPaint(HWND hwnd, HPS, RECTL *invalid) {
    auto *window = dynamic_cast<PmWindow *>(hwnd);
    if (!window)
        return nullptr;
    // The caller gets the window's rectangle, not the part Qt wants repainted.
    if (invalid)
        WinQueryWindowRect(window, invalid);
    return new PresentationSpace(window, window->painter());
}

bool WinEndPaint(HPS hps) {
    delete hps;
    return true;
}

HPS WinGetPS(HWND hwnd) {
    auto *window = dynamic_cast<QWidget *>(hwnd);
    return window ? new PresentationSpace(window, nullptr) : nullptr;
}

bool WinReleasePS(HPS hps) {
    if (!hps)
        return false;
    // Nothing was drawn without a painter, so the window is asked to paint itself; this needs hps
    // and so comes before the delete.
    if (!hps->painter())
        hps->window()->update();
    delete hps;
    return true;
}

bool GpiSetColor(HPS hps, COLOR colour) {
    if (!hps)
        return false;
    hps->colour = colour;
    return true;
}

bool GpiMove(HPS hps, const POINTL *pt) {
    if (!hps || !pt)
        return false;
    hps->position = *pt;
    return true;
}

// The position moves to pt even when there is no painter, so a chain of lines keeps its state.
LONG GpiLine(HPS hps, const POINTL *pt) {
    if (!hps || !pt)
        return 0;
    if (QPainter *p = hps->painter()) {
        const QPoint from = toQt(hps, hps->position);
        const QPoint to = toQt(hps, *pt);
        const QColor c = colourOf(hps->colour, hps->window());
        // A level or upright line fills its pixels, which at any scale are
        // whole device pixels in place; a pen would be centred on the pixels'
        // edge and land half a pixel off at a scale of 2.
        if (from.x() == to.x() || from.y() == to.y()) {
            // A QRect made from two points includes both: x 2 to 5 on one row gives a strip 4 wide
            // and 1 high.
            p->fillRect(QRect(from, to).normalized(), c);
        } else {
            p->setPen(c);
            p->drawLine(from, to);
        }
    }
    hps->position = *pt;
    return 1;
}

// Fill and outline are separate bits, so DRO_OUTLINEFILL (3) does both. The current position stays
// where it was, unlike in GpiLine, and the two rounding arguments are ignored.
LONG GpiBox(HPS hps, LONG control, const POINTL *corner, LONG, LONG) {
    if (!hps || !corner)
        return 0;
    if (QPainter *p = hps->painter()) {
        const QColor c = colourOf(hps->colour, hps->window());
        const QRect box = QRect(toQt(hps, hps->position), toQt(hps, *corner)).normalized();
        if (control & DRO_FILL)
            p->fillRect(box, c);
        if (control & DRO_OUTLINE) {
            // Its four sides filled, as lines are (see GpiLine).
            const QRect inner = box.adjusted(0, 0, -1, -1);
            p->fillRect(QRect(inner.topLeft(), QSize(inner.width() + 1, 1)), c);
            p->fillRect(QRect(inner.bottomLeft(), QSize(inner.width() + 1, 1)), c);
            p->fillRect(QRect(inner.topLeft(), QSize(1, inner.height() + 1)), c);
            p->fillRect(QRect(inner.topRight(), QSize(1, inner.height() + 1)), c);
        }
    }
    return 1;
}

bool WinFillRect(HPS hps, const RECTL *rect, COLOR colour) {
    if (!hps || !rect)
        return false;
    if (QPainter *p = hps->painter()) {
        // The rectangle's values are edges, not pixels, so toQt's 1 is not subtracted: with a
        // height of 100, yBottom 0 and yTop 10 fill the 10 rows from 90 to 99.
        const QRect r(static_cast<int>(rect->xLeft), hps->height() - static_cast<int>(rect->yTop),
                      static_cast<int>(rect->xRight - rect->xLeft),
                      static_cast<int>(rect->yTop - rect->yBottom));
        p->fillRect(r, colourOf(colour, hps->window()));
    }
    return true;
}

// The caller owns the result and gives it back to GpiDeleteBitmap.
HBITMAP GpiLoadBitmap(HPS, HMODULE, ULONG id, LONG cx, LONG cy) {
    QIcon icon = iconOfBitmap(id);
    if (icon.isNull())
        return nullptr;
    QSize size(static_cast<int>(cx), static_cast<int>(cy));
    // A zero or negative cx or cy means no size was asked for: the icon's first listed size is
    // used, or 22 by 22 when it lists none.
    if (size.isEmpty())
        size = icon.availableSizes().value(0, QSize(22, 22));
    return new Bitmap{std::move(icon), size};
}

bool GpiDeleteBitmap(HBITMAP bitmap) {
    delete bitmap;
    return true;
}

// The source rectangle and both colours are ignored. Without a painter it still returns true, as
// the repaint on release does the drawing.
bool WinDrawBitmap(HPS hps, HBITMAP bitmap, const RECTL *, const POINTL *dst, COLOR, COLOR, ULONG flags) {
    if (!hps || !bitmap || !dst)
        return false;
    QPainter *p = hps->painter();
    if (!p)
        return true;
    // Rendered for the device's pixels (a scale of 2 draws twice as many),
    // never a small image blown up.
    const qreal ratio = p->device() ? p->device()->devicePixelRatioF() : 1.0;
    const QIcon::Mode mode = (flags & DBM_HALFTONE) ? QIcon::Disabled : QIcon::Normal;
    const QPixmap image = bitmap->icon.pixmap(bitmap->size, ratio, mode);
    // dst is the lower-left corner but Qt wants the top: with a height of 100, y 0 and an image 16
    // high, the top is row 84.
    const QRect target(static_cast<int>(dst->x), hps->height() - static_cast<int>(dst->y) - bitmap->size.height(),
                       bitmap->size.width(), bitmap->size.height());
    p->drawPixmap(target, image);
    return true;
}

} // namespace platform

namespace platform {

// The colour is resolved now and stored in the window's palette, so a system colour does not
// follow later theme changes. An unknown id returns before the palette is set.
bool WinSetPresParam(HWND hwnd, ULONG id, LONG colour) {
    auto *w = dynamic_cast<QWidget *>(hwnd);
    if (!w)
        return false;
    QPalette palette = w->palette();
    if (id == PP_BACKGROUNDCOLOR) {
        palette.setColor(QPalette::Window, colourOf(colour, w));
        // Without this a child widget would not paint its Window colour by itself.
        w->setAutoFillBackground(true);
    } else if (id == PP_FOREGROUNDCOLOR) {
        palette.setColor(QPalette::WindowText, colourOf(colour, w));
    } else {
        return false;
    }
    w->setPalette(palette);
    return true;
}

MRESULT paintWindowBackground(HWND hwnd, ULONG, MPARAM, MPARAM) {
    RECTL invalid;
    HPS hps = WinBeginPaint(hwnd, nullptr, &invalid);
    // For a window that is not a PmWindow hps is null and the rectangle was not filled in;
    // WinFillRect returns before reading it.
    WinFillRect(hps, &invalid, SYSCLR_WINDOW);
    WinEndPaint(hps);
    return 0;
}

} // namespace platform
