/*
 * Creates bars, repositions them when their owner is resized, and draws their common edges.
 * Creation stores the geometry in a struct the caller supplies, and the resize step reads it back,
 * so a bar must be created before it can follow its owner. Painting fills the invalid part first
 * and then draws the outline, whose right edge comes from the owner's width, not the bar's.
 * Coordinates grow upwards from the lower left corner.
 */
#include "controls/bar_common.h"

namespace controls::detail {

using namespace platform;

HWND createBar(const char *className, CreationGeometry &kept, HWND parent, ULONG id, LONG x, LONG y, LONG cx,
               LONG cy, COLOR colour) {
    if (cx == 0)
        cx = WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN);
    if (cy == 0)
        cy = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
    HWND bar = WinCreateWindow(parent, className, nullptr, WS_VISIBLE, x, y, cx, cy, parent, HWND_TOP, id,
                               nullptr, nullptr);
    RECTL parentRect;
    WinQueryWindowRect(parent, &parentRect);
    kept.x = static_cast<std::int16_t>(x);
    kept.y = static_cast<std::int16_t>(y);
    kept.cx = static_cast<std::int16_t>(cx);
    kept.cy = static_cast<std::int16_t>(cy);
    // Distance from the top, since y counts from the bottom: a parent 400 high with y 370 gives
    // 30, and at height 500 followOwnerSize puts the bar at 470.
    kept.fromTop = static_cast<std::int16_t>(parentRect.yTop - y);
    kept.colour = colour;
    return bar;
}

MRESULT followOwnerSize(HWND bar, const CreationGeometry &kept, MPARAM mp1) {
    const RECTL owner = ownerRect(bar);
    const LONG width = SHORT1FROMMP(mp1);
    // Read as unsigned, so a height above 32767 does not turn negative.
    const LONG height = static_cast<unsigned short>(SHORT2FROMMP(mp1));
    WinSetWindowPos(bar, HWND_TOP, owner.xLeft + kept.x, height - kept.fromTop, width, kept.cy,
                    SWP_MOVE | SWP_SIZE);
    return 0;
}

MRESULT passFocusToOwner(HWND bar, MPARAM mp2) {
    // Nonzero means the bar is gaining the focus; when it is losing it, nothing is passed on.
    if (SHORT1FROMMP(mp2))
        WinSetFocus(HWND_DESKTOP, WinQueryWindow(bar, QW_OWNER));
    return 0;
}

HPS beginBarPaint(HWND bar, COLOR colour, LONG rightTopLess, LONG topEndLess) {
    RECTL invalid;
    HPS hps = WinBeginPaint(bar, nullptr, &invalid);
    WinFillRect(hps, &invalid, colour);
    RECTL self;
    WinQueryWindowRect(bar, &self);
    drawRaisedOutline(hps, bar, self.yTop - rightTopLess, self.xRight - topEndLess);
    return hps;
}

void drawSunkenFrame(HPS hps, const RECTL &frame) {
    const POINTL upperLeft{frame.xLeft, frame.yTop};
    const POINTL lowerLeft{frame.xLeft, frame.yBottom};
    const POINTL upperRight{frame.xRight, frame.yTop};
    const POINTL lowerRight{frame.xRight, frame.yBottom};
    GpiSetColor(hps, SYSCLR_BUTTONDARK);
    GpiMove(hps, &upperLeft);
    GpiLine(hps, &lowerLeft);
    GpiMove(hps, &upperLeft);
    GpiLine(hps, &upperRight);
    GpiSetColor(hps, SYSCLR_BUTTONLIGHT);
    GpiMove(hps, &lowerLeft);
    GpiLine(hps, &lowerRight);
    // Continues from the lower right corner, where the previous line left the current position.
    GpiLine(hps, &upperRight);
}

RECTL ownerRect(HWND bar) {
    RECTL owner;
    if (!WinQueryWindowRect(WinQueryWindow(bar, QW_OWNER), &owner))
        WinQueryWindowRect(bar, &owner);
    return owner;
}

void drawRaisedOutline(HPS hps, HWND bar, LONG rightTop, LONG topEnd) {
    RECTL self;
    WinQueryWindowRect(bar, &self);
    const LONG edge = ownerEdge(bar);
    const POINTL origin{0, 0};
    const POINTL lowerRight{edge, 0};
    const POINTL upperRight{edge, rightTop};
    const POINTL upperLeft{0, self.yTop - 1};
    const POINTL topRight{topEnd, self.yTop - 1};
    // Below the bar's bottom, so the light edge also covers the dark corner pixel at the origin.
    const POINTL leftEnd{0, -2};
    GpiSetColor(hps, SYSCLR_BUTTONDARK);
    GpiMove(hps, &origin);
    GpiLine(hps, &lowerRight);
    GpiLine(hps, &upperRight);
    GpiSetColor(hps, SYSCLR_BUTTONLIGHT);
    GpiMove(hps, &upperLeft);
    GpiLine(hps, &topRight);
    GpiMove(hps, &upperLeft);
    GpiLine(hps, &leftEnd);
}

LONG ownerEdge(HWND bar) {
    // An owner 640 wide with a sizing border of 4 gives 640 - 2 + 1 = 639.
    return ownerRect(bar).xRight - WinQuerySysValue(HWND_DESKTOP, SV_CXSIZEBORDER) / 2 + 1;
}

} // namespace controls::detail
