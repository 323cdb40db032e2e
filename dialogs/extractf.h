#pragma once
// The Extract files dialog: which entries of the open archive to extract,
// where to, and how. It offers to create a missing target directory.
#include "app/info.h"
#include "platform/messages.h"

namespace dialogs {

inline constexpr platform::ULONG IDW_EXTRACTFILES = 40;

platform::MRESULT wpidw_ExtractFilesDlg(platform::HWND hwnd, platform::ULONG msg, platform::MPARAM mp1,
                                        platform::MPARAM mp2);

// True for OK. Already when it opens: fSelection (the list has a selected
// entry) and szExtractDir (the proposed directory). On OK: szExtractDir
// (an existing directory), fNewerOnly, fRestoreDirs, fEAs, and either
// fExtractSelected = true (the caller builds `Files` from the list's
// selection) or fExtractSelected = false with `Files` set: the typed
// names, or an empty list for every entry.
bool runExtractFilesDialog(platform::HWND owner, app::INFO &info);

} // namespace dialogs
