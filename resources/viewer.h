#pragma once
// The viewer's menu, accelerators and Search dialog template, as tables
// the window layer builds from.
#include <span>

#include "platform/dialog.h"
#include "platform/frame.h"

namespace resources {

// Menu resource 3000: the viewer's menu bar.
std::span<const platform::MenuRow> viewerMenu();
// Accelerator table 3000.
std::span<const platform::AccelRow> viewerAccelerators();
// Dialog template 1150, idw_Search.
std::span<const platform::DlgTemplate> viewerDialogTemplates();

} // namespace resources
