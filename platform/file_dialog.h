#pragma once
// The standard file dialog.
#include <optional>
#include <string>

#include "platform/messages.h"

namespace platform {

// An open dialog with the title, starting at the initial file name (a
// directory followed by "/*" or just "*"). The chosen full name, or nullopt
// when it was cancelled.
std::optional<std::string> WinFileDlgOpen(HWND owner, const std::string &title, const std::string &initial);

// A folder chooser with the title, starting in the initial directory (the
// current one when empty or gone). The chosen folder's full path, or nullopt
// when it was cancelled.
std::optional<std::string> WinDirDlgOpen(HWND owner, const std::string &title, const std::string &initial);

} // namespace platform
