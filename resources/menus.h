#pragma once
// The main window's menus and accelerators, as tables the window layer
// builds from.
#include <span>

#include "platform/frame.h"

namespace resources {

// Menu resource 1: the menu bar.
std::span<const platform::MenuRow> mainMenu();
// Menu resource 4: the list's pop-up menu.
std::span<const platform::MenuRow> listPopupMenu();
// Accelerator table 1.
std::span<const platform::AccelRow> mainAccelerators();

} // namespace resources
