#pragma once
// The tool bar images by their standard names in the desktop's icon theme
// (freedesktop icon naming); the program's own drawings, one per image id
// in bitmaps.qrc, stand in where the theme has none.
#include <span>

#include "platform/gpi.h"

namespace resources {

std::span<const platform::BitmapName> toolIconNames();

} // namespace resources
