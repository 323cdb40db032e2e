#pragma once
// The Delete files dialog: the selected entries, typed names, or the whole
// archive file (after a question).
#include "core/info.h"
#include "platform/dialog.h"
#include "platform/messages.h"

namespace dialogs {

inline constexpr platform::ULONG IDW_DELETEFILES = 20;

// The ids of its controls, in its template, its procedure and the tests.
namespace deletefi {
enum Control : platform::ULONG {
    ID_NAMED = 3,
    ID_SELECTED = 4,
    ID_NAMES = 5,
    ID_WHOLE = 6,
};
} // namespace deletefi

// Its template: the controls in order.
const platform::DlgTemplate &deletefiTemplate();

platform::MRESULT wpidw_DeleteFilesDlg(platform::HWND hwnd, platform::ULONG msg, platform::MPARAM mp1,
                                       platform::MPARAM mp2);

// True for OK. Already when it opens: fSelection. On OK exactly one of:
// fDeleteArchive = true (the user confirmed deleting the archive file);
// fDeleteSelected = true (the caller builds `Files` from the selection);
// or both false with `Files` holding the typed names (never empty).
bool runDeleteFilesDialog(platform::HWND owner, app::INFO &info);

} // namespace dialogs
