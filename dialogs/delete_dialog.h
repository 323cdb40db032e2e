#pragma once
// The Delete files dialog: the selected entries, typed names, or the whole
// archive file (after a question).
#include <optional>

#include "archivers/file_list.h"
#include "core/info.h"
#include "dialogs/program_dialog.h"
#include "platform/dialog.h"
#include "platform/messages.h"

namespace dialogs {

inline constexpr platform::ULONG IDW_DELETEFILES = 20;

// The ids of its controls, in its template, its procedure and the tests.
namespace delete_dialog {
enum Control : platform::ULONG {
    ID_NAMED = 3,
    ID_SELECTED = 4,
    ID_NAMES = 5,
    ID_WHOLE = 6,
};
} // namespace delete_dialog

extern const platform::WindowProc wpidw_DeleteFilesDlg;

// What the user chose on OK: exactly one of the whole archive (confirmed),
// the list's selection (the caller takes the selected entries), or the
// typed names (never empty).
struct DeleteChoice {
    bool wholeArchive = false;
    bool fromSelection = false;
    archivers::FileList names;
};

struct DeleteCall : DialogCall {
    bool selectionOffered = false; // set on opening: the list has a selected entry
    std::optional<DeleteChoice> choice;
};

// Its template and procedure, opened with a DeleteCall.
extern const ProgramDialog deleteFilesDialog;

// Runs the dialog: the choice, or nothing on Cancel.
std::optional<DeleteChoice> askDeleteFiles(platform::HWND owner, app::INFO &info);

} // namespace dialogs
