#pragma once
// The Settings dialog: the Open directory, the default extract directory,
// whether extracted files are shown in a folder, the list's selection style,
// the viewer and the keys. It writes the profile only on OK. On a first start
// it proposes the desktop's download folder (made without a question when it
// is missing), extended selection and the Desktop keys.
#include "core/info.h"
#include "dialogs/program_dialog.h"
#include "platform/dialog.h"
#include "platform/messages.h"

namespace dialogs {

inline constexpr platform::ULONG IDW_SETTINGS = 50;

// The ids of its controls, in its template, its procedure and the tests.
namespace settings {
enum Control : platform::ULONG {
    ID_OPEN_DIR = 3,
    ID_EXTRACT_DIR = 4,
    ID_SHOW_FOLDER = 6,
    ID_MULTIPLE = 8,
    ID_EXTENDED = 9,
    ID_INTERNAL = 10,
    ID_ASSOCIATED = 11,
    ID_CURRENT_DIR = 12,
    ID_DESKTOP_KEYS = 13,
    ID_CLASSIC_KEYS = 14,
};
} // namespace settings

extern const platform::WindowProc wpidw_SettingsDlg;

// Its template and procedure. Run by runDialog: true for OK. Writes
// "OpenDir", "ExtractDir" (or removes it), "CreateFolder", "ExSel",
// "ExtProgram" and "KeyScheme" to the profile and sets fExSel, fExtProgram
// and keys; the caller re-applies the list's selection style from fExSel
// and the menus' keys from keys. An OK that stays open
// (a directory question answered No) may have written "OpenDir" already.
extern const ProgramDialog settingsDialog;

} // namespace dialogs
