#pragma once
// The Add files dialog: which files to add to the open archive and how.
// Opened by the Add command, and with the dropped names already in the
// field when files are dropped on the main window.
#include <optional>

#include "archivers/file_list.h"
#include "core/info.h"
#include "dialogs/program_dialog.h"
#include "platform/dialog.h"
#include "platform/messages.h"

namespace dialogs {

inline constexpr platform::ULONG IDW_ADDFILES = 10;

// The ids of its controls, in its template, its procedure and the tests.
namespace add_dialog {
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
    ID_ENCRYPT = 14,
    ID_ENCRYPT_NAMES = 15,
    ID_ENCRYPTION_NOTE = 16,
    ID_SELECT_FOLDER = 17,
};
} // namespace add_dialog

extern const platform::WindowProc wpidw_AddFilesDlg;

// What the user chose on OK.
struct AddChoice {
    // Typed names as patterns; dropped or chosen names literal while the
    // user left them as shown. Never empty.
    archivers::FileList names;
    int addMode = 0; // 0: add, 1: freshen, 2: update
    bool speed = false;
    bool collect = false;
    bool storePaths = false;
    bool move = false;
    bool eas = false;
    // The new entries are encrypted (the password is asked when the
    // archiver runs); encryptNames hides their names too.
    bool encrypt = false;
    bool encryptNames = false;
};

// The dialog's call: the names dropped on the window, when it opens for a
// drop ("Add dropped files", the names shown as they are); its choice on OK.
struct AddCall : DialogCall {
    std::optional<archivers::FileList> dropped;
    std::optional<AddChoice> choice;
};

// Its template and procedure, opened with an AddCall.
extern const ProgramDialog addFilesDialog;

// Runs the dialog: the choice, or nothing on Cancel.
std::optional<AddChoice> askAddFiles(platform::HWND owner, app::INFO &info,
                                     std::optional<archivers::FileList> dropped = std::nullopt);

} // namespace dialogs
