#pragma once
// The Extract files dialog: which entries of the open archive to extract,
// where to, and how. It offers to create a missing target directory.
#include "core/info.h"
#include "dialogs/program_dialog.h"
#include "platform/dialog.h"
#include "platform/messages.h"

namespace dialogs {

inline constexpr platform::ULONG IDW_EXTRACTFILES = 40;

// The ids of its controls, in its template, its procedure and the tests.
namespace extractf {
enum Control : platform::ULONG {
    ID_NAMED = 3,
    ID_SELECTED = 4,
    ID_NAMES = 5,
    ID_ALL = 6,
    ID_TARGET = 7,
    ID_NEWER = 8,
    ID_RESTORE_DIRS = 9,
    ID_CREATE = 10,
    ID_EAS = 13,
};
} // namespace extractf

extern const platform::WindowProc wpidw_ExtractFilesDlg;

// Its template and procedure. Run by runDialog: true for OK. Already when it
// opens: fSelection (the list has a selected entry) and szExtractDir (the
// proposed directory). On OK: szExtractDir (an existing directory),
// fNewerOnly, fRestoreDirs, fEAs, and either fExtractSelected = true (the
// caller builds `Files` from the list's selection) or fExtractSelected =
// false with `Files` set: the typed names, or an empty list for every entry.
extern const ProgramDialog extractFilesDialog;

} // namespace dialogs
