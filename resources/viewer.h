#pragma once
// The viewer's menu, accelerators and Search dialog template, as tables
// the window layer builds from.
#include <span>
#include <string_view>

#include "platform/dialog.h"
#include "platform/frame.h"
#include "platform/key_scheme.h"

namespace resources {

// The viewer's menu bar and accelerators with the keys of the scheme.
std::span<const platform::MenuRow> viewerMenu(platform::KeyScheme scheme);
std::span<const platform::AccelRow> viewerAccelerators(platform::KeyScheme scheme);
// The key of a viewer command in the scheme (for its tool tip); "" for none.
std::string_view viewerKey(platform::KeyScheme scheme, platform::ULONG command);
// Dialog template 1150, idw_Search.
std::span<const platform::DlgTemplate> viewerDialogTemplates();

} // namespace resources
