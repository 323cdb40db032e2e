#pragma once
// The Add files dialog: which files to add to the open archive and how.
// Opened by the Add command, and with the dropped names already in the
// field when files are dropped on the main window.
#include "core/info.h"
#include "dialogs/program_dialog.h"
#include "platform/dialog.h"
#include "platform/messages.h"

namespace dialogs {

inline constexpr platform::ULONG IDW_ADDFILES = 10;

// The ids of its controls, in its template, its procedure and the tests.
namespace addfiles {
enum Control : platform::ULONG {
    ID_FILES = 3,
    ID_ADD = 4,
    ID_FRESHEN = 5,
    ID_UPDATE = 6,
    ID_MOVE = 7,
    ID_COLLECT = 8,
    ID_STORE = 9,
    ID_SIZE = 10,
    ID_SPEED = 11,
    ID_SELECT = 12,
    ID_EAS = 13,
};
} // namespace addfiles

extern const platform::WindowProc wpidw_AddFilesDlg;

// Its template and procedure. Run by runDialog: true for OK. Then `Files`
// holds the names to add (typed names as patterns; dropped or chosen names
// literal while the user left them as shown) and iAddMode, fSpeed, fCollect,
// fStorePaths, fMove, iAction and fEAs the options. With fDropped set the
// dialog takes over the names in `Files` (it is empty afterwards, also on
// Cancel).
extern const ProgramDialog addFilesDialog;

} // namespace dialogs
