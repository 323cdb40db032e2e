#pragma once
// Tool tips for parts of a window that draws its own items (a tool bar's
// buttons): the text shows while the pointer rests on the area.
#include <string>

#include "platform/window.h"

namespace platform {

// Sets the tool tip of an area of the window (lower-left origin, as the
// window's own coordinates). Areas are told apart by id; an empty text
// takes the area's tool tip away.
bool WinSetToolTip(HWND hwnd, ULONG id, const RECTL &area, const char *text);

// The tool tip text at a point of the window ("" where there is none).
std::string WinQueryToolTip(HWND hwnd, const POINTL &at);

} // namespace platform
