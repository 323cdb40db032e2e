#pragma once
// The Add files dialog: which files to add to the open archive and how.
// Opened by the Add command, and with the dropped names already in the
// field when files are dropped on the main window.
#include "app/info.h"
#include "platform/messages.h"

namespace dialogs {

inline constexpr platform::ULONG IDW_ADDFILES = 10;

platform::MRESULT wpidw_AddFilesDlg(platform::HWND hwnd, platform::ULONG msg, platform::MPARAM mp1,
                                    platform::MPARAM mp2);

// True for OK. Then `Files` holds the names to add (typed names as
// patterns; dropped or chosen names literal while the user left them as
// shown) and iAddMode, fSpeed, fCollect, fStorePaths, fMove, iAction and
// fEAs the options. With fDropped set the dialog takes over the names in
// `Files` (it is empty afterwards, also on Cancel).
bool runAddFilesDialog(platform::HWND owner, app::INFO &info);

} // namespace dialogs
