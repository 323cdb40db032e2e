#pragma once
// The dialog templates of the program, registered once at start.
#include <span>

#include "platform/dialog.h"

namespace resources {

std::span<const platform::DlgTemplate> dialogTemplates();

} // namespace resources
