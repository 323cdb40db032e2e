#pragma once
// The Archivers dialog: which programs make and extract ZIP archives
// (and whether they are Info-ZIP's), the LHA archiver and the LHA
// self-extractor stub. DOS programs are refused.
#include "app/info.h"
#include "platform/messages.h"

namespace dialogs {

inline constexpr platform::ULONG IDW_ARCHIVERS = 60;

platform::MRESULT wpidw_ArchiversDlg(platform::HWND hwnd, platform::ULONG msg, platform::MPARAM mp1,
                                     platform::MPARAM mp2);

// True for OK. Writes "Zipper", "UnZipper", "InfoZIP", "LHAer",
// "LHALister" and "LHSEFile" to the profile; nothing in the info record. An OK that stays
// open (a DOS program) keeps what it wrote before that program's key.
bool runArchiversDialog(platform::HWND owner, app::INFO &info);

} // namespace dialogs
