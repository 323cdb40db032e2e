#pragma once
// The Settings dialog: the Open directory, the default extract directory,
// whether extracted files are shown in a folder, the list's selection style
// and the viewer. It writes the profile only on OK.
#include "app/info.h"
#include "platform/messages.h"

namespace dialogs {

inline constexpr platform::ULONG IDW_SETTINGS = 50;

platform::MRESULT wpidw_SettingsDlg(platform::HWND hwnd, platform::ULONG msg, platform::MPARAM mp1,
                                    platform::MPARAM mp2);

// True for OK. Writes "OpenDir", "ExtractDir" (or removes it), "CreateFolder",
// "ExSel" and "ExtProgram" to the profile and sets fExSel and fExtProgram;
// the caller re-applies the list's selection style from fExSel. An OK that
// stays open (a directory question answered No) may have written "OpenDir"
// already.
bool runSettingsDialog(platform::HWND owner, app::INFO &info);

} // namespace dialogs
