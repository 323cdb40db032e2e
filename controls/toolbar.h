#pragma once
// The tool bar: a raised strip, normally along its owner's top, holding
// image buttons and sunken empty fields. Screen readers see each button,
// named by its hint, with a press action. A button sends its owner
// WM_COMMAND with its command id (mp1), as a menu item would; the hint text
// of the button under the pointer goes to the owner as TBN_ITEMTEXT, and
// shows as the button's tool tip.
//
// Besides the system's messages the bar understands WM_USER (mp1: the
// owner's new width and height), which owners send from their WM_SIZE so
// that the bar stays along their top; it hands the keyboard focus to its
// owner.
#include "platform/painter.h"
#include "platform/window.h"

namespace controls {

inline constexpr const char *TOOLBAR_CLASS = "ToolbarClass";

// To the owner, mp1 = the hint text (const char *) of the button under the
// pointer, or an empty text over no button. The main window's worker posts
// its failure report under the same number; this one is always sent
// (WinSendMsg), never posted, which is how an owner tells the two apart.
inline constexpr platform::ULONG TBN_ITEMTEXT = 4197;

// Registers the window class "ToolbarClass" and makes the bundled button
// images (":/bitmaps/<id>.svg") available.
bool WinRegisterToolbar(platform::HAB hab);

// A visible bar with the parent as parent and owner; a width or height of 0
// means the screen's. The last bar created sets the colour of all bars and
// their distance from the owner's top. Null on failure.
platform::HWND CreateToolbar(platform::HWND parent, platform::ULONG id, platform::LONG x, platform::LONG y,
                             platform::LONG cx, platform::LONG cy, platform::COLOR colour);

// Adds an item and returns its slot (-1 for a window that is no tool bar).
// The kind text, in any case: "Button" or "PushButton" (sends its command
// when button 1 is released over it), "Check" or "Checkbox" (toggles and
// sends on every press), anything else a field. Buttons show their images
// cx - 2 by cy - 2, drawn for the screen's pixels and greyed while the bar
// is disabled; a pressed-bitmap id of 0 means the normal one. Hint texts are cut to 51 bytes. 39 items are counted; one more may
// be added, but it is neither drawn nor hit.
platform::LONG Toolbar_AddItem(platform::HMODULE module, platform::HWND bar, const char *kindText,
                               platform::ULONG command, platform::LONG x, platform::LONG y, platform::LONG cx,
                               platform::LONG cy, platform::ULONG bitmapId, platform::ULONG pressedBitmapId,
                               bool raised, bool outline, const char *hintText);

// Buttons go with the style's tool bar icon size: a button is that image
// and a pixel of frame on each side, 22 pixels at the least. A bar laid out
// for 22-pixel buttons keeps its order and gaps with the buttons grown:
// Toolbar_ButtonX gives where the button meant for x stands, and
// Toolbar_Height the bar's height (5 pixels above and below them).
platform::LONG Toolbar_ButtonSize();
platform::LONG Toolbar_ButtonX(platform::LONG x);
platform::LONG Toolbar_Height();
// Turns the buttons of a command off (their picture greyed and flat, not
// pressed, its tool tip offText) or on again; false when the bar has none.
bool Toolbar_EnableItem(platform::HWND bar, platform::ULONG command, bool on, const char *offText = nullptr);
// The hint (tool tip, status text, accessible name) of a command's buttons,
// changed (the keys it names changed); false when the bar has none.
bool Toolbar_SetItemHint(platform::HWND bar, platform::ULONG command, const char *hintText);
// Shows the check buttons of a command pressed (on) or not, as the state
// they stand for changed elsewhere (a menu item, a key); sends nothing.
// False when the bar has none.
bool Toolbar_CheckItem(platform::HWND bar, platform::ULONG command, bool on);

platform::MRESULT ToolbarProc(platform::HWND hwnd, platform::ULONG msg, platform::MPARAM mp1,
                              platform::MPARAM mp2);

} // namespace controls
