#pragma once
// The status bar: a raised strip along an edge of its owner holding a few
// sunken one-line text fields ("items"). The owner keeps the item windows
// it gets from Statusbar_AddItem and sets their texts through them.
//
// Besides the system's messages the bar understands WM_USER (mp1: the
// owner's new width and height) to stay along the owner's top; it passes
// mouse button 2 going down on to its owner, and hands the keyboard focus
// to its owner.
#include "platform/painter.h"
#include "platform/window.h"

namespace controls {

inline constexpr const char *STATUSBAR_CLASS = "StatusbarClass";

// Registers the window class "StatusbarClass".
bool WinRegisterStatusbar(platform::HAB hab);

// A visible bar with the parent as parent and owner; a width or height of 0
// means the screen's. The last bar created sets the colour of all bars and
// their distance from the owner's top. Null on failure.
platform::HWND CreateStatusbar(platform::HWND parent, platform::ULONG id, platform::LONG x, platform::LONG y,
                               platform::LONG cx, platform::LONG cy, platform::COLOR colour);

// Adds a text field; x or y of 0 mean 2, a width of 0 reaches the owner's
// right edge, a height of 0 fills the bar less the margins. The last item
// is stretched at painting to end as far from the owner's right edge as the
// first begins from the left. A negative width -w puts the item, w wide, at
// the bar's right end (after those already there); the last item before
// such items is then the one stretched, to a margin before them. A null or
// empty font means "10.Helv". Nine
// items are laid out; one more may be added but is left where it was put.
platform::HWND Statusbar_AddItem(platform::HWND bar, platform::LONG x, platform::LONG y, platform::LONG cx,
                                 platform::LONG cy, const char *text, const char *font);

bool Statusbar_SetItemText(platform::HWND item, const char *text);
// Makes an item (as Statusbar_AddItem gave it) cx wide, its frame included;
// false for a window that is none of the bar's items.
bool Statusbar_SetItemWidth(platform::HWND bar, platform::HWND item, platform::LONG cx);

platform::MRESULT statusbarProc(platform::HWND hwnd, platform::ULONG msg, platform::MPARAM mp1,
                                platform::MPARAM mp2);

} // namespace controls
