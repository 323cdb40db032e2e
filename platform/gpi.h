#pragma once
// Drawing as the old platform's presentation spaces did it: a current
// colour and position, lines, boxes and bitmaps, with the origin at the
// lower-left corner of the window. Backed by QPainter while a window paints;
// a presentation space taken outside painting asks for a repaint when it is
// released, since the paint handler draws the whole state anyway.
#include <QPixmap>

#include "platform/window.h"

namespace platform {

using COLOR = LONG;

inline constexpr COLOR CLR_DEFAULT = -3;
inline constexpr COLOR CLR_WHITE = -2;
inline constexpr COLOR CLR_BLACK = -1;
inline constexpr COLOR CLR_BLUE = 1;
inline constexpr COLOR CLR_RED = 2;
inline constexpr COLOR CLR_DARKGRAY = 8;
inline constexpr COLOR CLR_PALEGRAY = 15;
inline constexpr COLOR SYSCLR_WINDOW = -20;
inline constexpr COLOR SYSCLR_MENU = -21;

inline constexpr LONG DRO_FILL = 1;
inline constexpr LONG DRO_OUTLINE = 2;
inline constexpr LONG DRO_OUTLINEFILL = 3;

class PresentationSpace {
public:
    PresentationSpace(QWidget *window, class QPainter *painter) : window_(window), painter_(painter) {}

    QWidget *window() const { return window_; }
    class QPainter *painter() const { return painter_; }
    COLOR colour = CLR_DEFAULT;
    POINTL position;
    // The window's height, to turn lower-left coordinates into Qt's.
    int height() const { return window_->height(); }

private:
    QWidget *window_;
    class QPainter *painter_;
};

using HPS = PresentationSpace *;
using HBITMAP = QPixmap *;

HPS WinBeginPaint(HWND hwnd, HPS hps, RECTL *invalid);
bool WinEndPaint(HPS hps);

// A WM_PAINT handler for a window that only shows its background.
MRESULT paintWindowBackground(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
HPS WinGetPS(HWND hwnd);
bool WinReleasePS(HPS hps);

bool GpiSetColor(HPS hps, COLOR colour);
bool GpiMove(HPS hps, const POINTL *pt);
// A line from the current position to pt, both ends included; pt becomes
// the current position.
LONG GpiLine(HPS hps, const POINTL *pt);
// A box from the current position to the corner, both included.
LONG GpiBox(HPS hps, LONG control, const POINTL *corner, LONG hround, LONG vround);
bool WinFillRect(HPS hps, const RECTL *rect, COLOR colour);

// The bitmap with this id from the program's resources (":/bitmaps/ID.png"),
// scaled to cx by cy; null when there is none. The module is not used.
HBITMAP GpiLoadBitmap(HPS hps, HMODULE module, ULONG id, LONG cx, LONG cy);
bool GpiDeleteBitmap(HBITMAP bitmap);
// Draws the bitmap with its lower-left corner at dst.
bool WinDrawBitmap(HPS hps, HBITMAP bitmap, const RECTL *src, const POINTL *dst, COLOR fg, COLOR bg,
                   ULONG flags);

QColor colourOf(COLOR colour, const QWidget *window);

} // namespace platform

// Images compiled into a static library are linked in only when something
// refers to them: the library names its image collection (the resource
// file's base name) with this, in a function outside any namespace.
#define PM_LINK_IMAGES(collection) Q_INIT_RESOURCE(collection)
