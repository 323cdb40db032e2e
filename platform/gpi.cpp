/*
 * Carries out presentation-space drawing with QPainter. WinBeginPaint wraps the window's painter
 * in a PresentationSpace that WinEndPaint deletes; WinGetPS makes one without a painter, on which
 * the drawing calls succeed but draw nothing, and WinReleasePS then asks for a repaint. Colour and
 * position stay in the space between calls, so GpiSetColor and GpiMove come before the GpiLine or
 * GpiBox that uses them. Coordinates are turned over for Qt just before drawing.
 */
#include "platform/gpi.h"

#include <QPainter>

namespace platform {
namespace {

// With a height of 100, y 0 becomes 99 and y 99 becomes 0.
QPoint toQt(HPS hps, const POINTL &p) {
    return {static_cast<int>(p.x), hps->height() - 1 - static_cast<int>(p.y)};
}

} // namespace

QColor colourOf(COLOR colour, const QWidget *window) {
    // Without a window the application's default palette supplies the system colours.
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
    case CLR_DEFAULT: return palette.color(QPalette::WindowText);
    // RGB values start at 0x100; other numbers without a case above, negative ones included, give
    // the window's text colour.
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
    // The whole window counts as invalid, not just the damaged part.
    if (invalid)
        WinQueryWindowRect(window, invalid);
    return new PresentationSpace(window, window->painter());
}

bool WinEndPaint(HPS hps) {
    // Deleting null does nothing, so a failed WinBeginPaint needs no test before this call.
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
    // update() merely schedules the repaint, and it has to be asked for before the space that
    // knows the window is deleted.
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

LONG GpiLine(HPS hps, const POINTL *pt) {
    if (!hps || !pt)
        return 0;
    if (QPainter *p = hps->painter()) {
        p->setPen(colourOf(hps->colour, hps->window()));
        p->drawLine(toQt(hps, hps->position), toQt(hps, *pt));
    }
    // The position moves on even when there is no painter, so a chain of lines keeps its state.
    hps->position = *pt;
    return 1;
}

LONG GpiBox(HPS hps, LONG control, const POINTL *corner, LONG, LONG) {
    if (!hps || !corner)
        return 0;
    if (QPainter *p = hps->painter()) {
        const QColor c = colourOf(hps->colour, hps->window());
        // The corners may come in either order, and turning y over swaps top and bottom as well,
        // so the box is normalised.
        const QRect box = QRect(toQt(hps, hps->position), toQt(hps, *corner)).normalized();
        if (control & DRO_FILL)
            p->fillRect(box, c);
        if (control & DRO_OUTLINE) {
            p->setPen(c);
            p->setBrush(Qt::NoBrush);
            // drawRect() with a one-pixel pen covers one pixel more than the width it is given. A
            // box from x 10 to 19 is 10 wide; passed as 9, its outline ends at 19.
            p->drawRect(box.adjusted(0, 0, -1, -1));
        }
    }
    return 1;
}

bool WinFillRect(HPS hps, const RECTL *rect, COLOR colour) {
    if (!hps || !rect)
        return false;
    if (QPainter *p = hps->painter()) {
        const QRect r(static_cast<int>(rect->xLeft), hps->height() - static_cast<int>(rect->yTop),
                      static_cast<int>(rect->xRight - rect->xLeft),
                      static_cast<int>(rect->yTop - rect->yBottom));
        p->fillRect(r, colourOf(colour, hps->window()));
    }
    return true;
}

HBITMAP GpiLoadBitmap(HPS, HMODULE, ULONG id, LONG cx, LONG cy) {
    QPixmap image(QStringLiteral(":/bitmaps/%1.png").arg(id));
    if (image.isNull())
        return nullptr;
    // Unless both sizes are positive the image keeps its own size.
    if (cx > 0 && cy > 0)
        image = image.scaled(static_cast<int>(cx), static_cast<int>(cy), Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
    // The caller owns the copy and frees it with GpiDeleteBitmap.
    return new QPixmap(image);
}

bool GpiDeleteBitmap(HBITMAP bitmap) {
    delete bitmap;
    return true;
}

bool WinDrawBitmap(HPS hps, HBITMAP bitmap, const RECTL *, const POINTL *dst, COLOR, COLOR, ULONG) {
    if (!hps || !bitmap || !dst)
        return false;
    if (QPainter *p = hps->painter())
        p->drawPixmap(static_cast<int>(dst->x), hps->height() - static_cast<int>(dst->y) - bitmap->height(),
                      *bitmap);
    return true;
}

} // namespace platform

namespace platform {

bool WinSetPresParam(HWND hwnd, ULONG id, LONG colour) {
    auto *w = dynamic_cast<QWidget *>(hwnd);
    if (!w)
        return false;
    QPalette palette = w->palette();
    if (id == PP_BACKGROUNDCOLOR) {
        palette.setColor(QPalette::Window, colourOf(colour, w));
        // Without this a child widget would not paint the new background colour itself.
        w->setAutoFillBackground(true);
    } else if (id == PP_FOREGROUNDCOLOR) {
        palette.setColor(QPalette::WindowText, colourOf(colour, w));
    } else {
        // Returns before setPalette(), so an unknown id leaves the window as it was.
        return false;
    }
    w->setPalette(palette);
    return true;
}

MRESULT paintWindowBackground(HWND hwnd, ULONG, MPARAM, MPARAM) {
    RECTL invalid;
    HPS hps = WinBeginPaint(hwnd, nullptr, &invalid);
    WinFillRect(hps, &invalid, SYSCLR_WINDOW);
    WinEndPaint(hps);
    return 0;
}

} // namespace platform
