#pragma once
// The tool bar images (and the list's lock) by their standard names in the desktop's icon theme
// (freedesktop icon naming); the program's own drawings, one per image id
// in bitmaps.qrc, stand in where the theme has none.
#include <span>

#include "platform/painter.h"

namespace resources {

// The lock beside an encrypted entry in the list.
inline constexpr platform::ULONG BMP_LOCKED = 30;

std::span<const platform::BitmapName> toolIconNames();

} // namespace resources
