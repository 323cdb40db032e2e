#pragma once
// The templates of the program's dialogs, each kept beside its procedure;
// registered once at start.
#include <span>

#include "platform/dialog.h"

namespace dialogs {

std::span<const platform::DlgTemplate> dialogTemplates();

} // namespace dialogs
