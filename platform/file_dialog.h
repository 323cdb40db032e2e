#pragma once
// The standard file dialog.
#include <optional>
#include <string>
#include <vector>

#include "platform/messages.h"
#include "platform/translation.h"

namespace platform {

// Every file: the filter a dialog offers when it is given none. A filter's
// name is shown in the user's language.
inline constexpr const char *kAllFilesFilter = "All files (*)";

// An open dialog with the title, starting at the initial file name (a
// directory followed by "/*" or just "*"), offering the filters (";;"
// between them, "Name (*.a *.b)" each; the first is chosen). The chosen full
// name, or nullopt when it was cancelled.
std::optional<std::string> WinFileDlgOpen(HWND owner, const std::string &title, const std::string &initial,
                                          const std::string &filters = kAllFilesFilter);

// The same dialog taking one file or several (the desktop's multiple
// selection). Their full names, none when it was cancelled.
std::vector<std::string> WinFilesDlgOpen(HWND owner, const std::string &title, const std::string &initial);

// A folder chooser with the title, starting in the initial directory (the
// current one when empty or gone). The chosen folder's full path, or nullopt
// when it was cancelled.
std::optional<std::string> WinDirDlgOpen(HWND owner, const std::string &title, const std::string &initial);
// The title every folder chooser of the program has.
inline constexpr const char *kSelectFolderTitle = PELZOR_TEXT("Select a folder");

} // namespace platform
