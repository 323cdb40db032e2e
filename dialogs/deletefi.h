#pragma once
// The Delete files dialog: the selected entries, typed names, or the whole
// archive file (after a question).
#include "core/info.h"
#include "dialogs/program_dialog.h"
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

extern const platform::WindowProc wpidw_DeleteFilesDlg;

// Its template and procedure. Run by runDialog: true for OK. Already when it
// opens: fSelection. On OK exactly one of: fDeleteArchive = true (the user
// confirmed deleting the archive file); fDeleteSelected = true (the caller
// builds `Files` from the selection); or both false with `Files` holding the
// typed names (never empty).
extern const ProgramDialog deleteFilesDialog;

} // namespace dialogs
