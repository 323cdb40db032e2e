#pragma once
// What the tool bar and the status bar do alike: how a bar is created and
// follows its owner's size, the process-wide copy of the creation geometry
// each class keeps, its record, the messages both answer alike, and the
// outline and sunken frame both draw. Not for other users.
#include <cstdint>

#include "platform/painter.h"
#include "platform/window.h"

namespace controls::detail {

// The geometry and colour of the bar of a class created last. Every bar of
// that class takes its colour and its distance from the owner's top from
// here, so all bars of a class are meant to share them.
struct CreationGeometry {
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t cx = 0;
    std::int16_t cy = 0;
    std::int16_t fromTop = 0; // parent height at creation minus y
    platform::COLOR colour = platform::SYSCLR_MENU;
};

// Creates a visible bar of the class with the parent as parent and owner;
// a width or height of 0 means the screen's. Overwrites kept.
platform::HWND createBar(const char *className, CreationGeometry &kept, platform::HWND parent, platform::ULONG id,
                         platform::LONG x, platform::LONG y, platform::LONG cx, platform::LONG cy,
                         platform::COLOR colour);

// WM_USER: mp1 holds the owner's new width and height; the bar spans the
// owner's width at its kept distance from the owner's top.
platform::MRESULT followOwnerSize(platform::HWND bar, const CreationGeometry &kept, platform::MPARAM mp1);

// WM_SETFOCUS: a bar takes no keyboard input, so the focus goes on to the
// owner.
platform::MRESULT passFocusToOwner(platform::HWND bar, platform::MPARAM mp2);

// The messages every bar answers alike (WM_USER, WM_SETFOCUS); anything
// else goes to the default procedure. The fallback of a bar's own table.
template <CreationGeometry &Kept> platform::MRESULT barDefaultProc(platform::HWND bar, platform::ULONG msg,
                                                                  platform::MPARAM mp1, platform::MPARAM mp2) {
    if (msg == platform::WM_USER)
        return followOwnerSize(bar, Kept, mp1);
    if (msg == platform::WM_SETFOCUS)
        return passFocusToOwner(bar, mp2);
    return platform::WinDefWindowProc(bar, msg, mp1, mp2);
}

// The bar's record in its first window word (a platform::WindowRecord made
// with the bar as its window).
template <class Record> Record *recordOf(platform::HWND bar) {
    return static_cast<Record *>(platform::WinQueryWindowPtr(bar, 0));
}

// WM_CREATE: a new record, and the arrow pointer over the bar.
template <class Record> void createRecord(platform::HWND bar) {
    platform::WinSetWindowPtr(bar, 0, new Record(bar));
    platform::WinSetArrowPointer(bar);
}

// WM_DESTROY: the record goes before the window does.
template <class Record> void dropRecord(platform::HWND bar) {
    Record *record = recordOf<Record>(bar);
    platform::WinSetWindowPtr(bar, 0, nullptr);
    delete record;
}

// WM_PAINT begins alike: the invalid part in the bar's colour, then the
// raised outline up to rightTopLess below the bar's top and to topEndLess
// left of its right end. The caller draws the rest and ends the paint.
platform::HPS beginBarPaint(platform::HWND bar, platform::COLOR colour, platform::LONG rightTopLess,
                            platform::LONG topEndLess);

// The raised outline: dark along the bottom and up the owner's right edge
// to rightTop, light along the top to topEnd and down the left edge (the
// palette's dark and light).
void drawRaisedOutline(platform::HPS hps, platform::HWND bar, platform::LONG rightTop, platform::LONG topEnd);

// Dark upper and left edges, light lower and right ones.
void drawSunkenFrame(platform::HPS hps, const platform::RECTL &frame);

// The owner's rectangle (the bar's own when it has no owner).
platform::RECTL ownerRect(platform::HWND bar);

// The x of the bar's dark right edge: the owner's right edge less half the
// sizing border, so that a bar wider than its owner still looks closed
// where the owner ends.
platform::LONG ownerEdge(platform::HWND bar);

} // namespace controls::detail
