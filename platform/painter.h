#pragma once
// Drawing as the old platform's presentation spaces did it: a current
// colour and position, lines, boxes and bitmaps, with the origin at the
// lower-left corner of the window. Backed by QPainter while a window paints;
// a presentation space taken outside painting asks for a repaint when it is
// released, since the paint handler draws the whole state anyway.
#include <QIcon>
#include <span>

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
// The desktop's colours for raised and sunken edges and button faces: the
// palette's light, dark and button colours, so a dark theme gives dark bars.
inline constexpr COLOR SYSCLR_BUTTONLIGHT = -22;
inline constexpr COLOR SYSCLR_BUTTONMIDDLE = -23;
inline constexpr COLOR SYSCLR_BUTTONDARK = -24;
// A soft line around a button, between the face and the dark edge.
inline constexpr COLOR SYSCLR_BUTTONBORDER = -25;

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

// An image of the program's: drawn at its size in the window's coordinates
// and at the screen's device pixel ratio, so it stays sharp at any scale.
struct Bitmap {
    QIcon icon;
    QSize size;
};
using HBITMAP = Bitmap *;

// WinDrawBitmap's flag for the greyed look of something disabled.
inline constexpr ULONG DBM_HALFTONE = 0x0008;

// An image id's standard name in the desktop's icon theme (freedesktop
// icon naming), with a second name to try; the program's own drawing,
// ":/bitmaps/ID.svg" (else ".png"), stands in when the theme has neither.
struct BitmapName {
    ULONG id;
    const char *themeName;
    const char *alternative = nullptr;
};
void registerBitmapNames(std::span<const BitmapName> names);
// The image for an id: from the theme, else the program's own; null when
// there is neither.
QIcon iconOfBitmap(ULONG id);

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

// The image with this id (see iconOfBitmap), to be drawn cx by cy; null
// when there is none. The module is not used.
HBITMAP GpiLoadBitmap(HPS hps, HMODULE module, ULONG id, LONG cx, LONG cy);
bool GpiDeleteBitmap(HBITMAP bitmap);
// Draws the bitmap with its lower-left corner at dst; DBM_HALFTONE greys it.
bool WinDrawBitmap(HPS hps, HBITMAP bitmap, const RECTL *src, const POINTL *dst, COLOR fg, COLOR bg,
                   ULONG flags);

QColor colourOf(COLOR colour, const QWidget *window);

} // namespace platform

// Images compiled into a static library are linked in only when something
// refers to them: the library names its image collection (the resource
// file's base name) with this, in a function outside any namespace.
#define PM_LINK_IMAGES(collection) Q_INIT_RESOURCE(collection)
