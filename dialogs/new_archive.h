#pragma once
// The New archive dialog: the path of an archive to start. Only names of a
// known archive kind are taken; no file is made here.
#include <optional>
#include <string>

#include "core/info.h"
#include "dialogs/program_dialog.h"
#include "platform/dialog.h"
#include "platform/messages.h"

namespace dialogs {

inline constexpr platform::ULONG IDW_NEWARCHIVE = 100;

// The ids of its controls, in its template, its procedure and the tests.
namespace newarchive {
enum Control : platform::ULONG {
    ID_NAME = 9,
};
} // namespace newarchive

extern const platform::WindowProc wpidw_NewArchiveDlg;

// The name chosen on OK: as typed, without blanks and tabs at its ends and
// without quotes added.
struct NewArchiveCall : DialogCall {
    std::optional<std::string> name;
};

// Its template and procedure, opened with a NewArchiveCall.
extern const ProgramDialog newArchiveDialog;

// Runs the dialog: the new archive's name, or nothing on Cancel.
std::optional<std::string> askNewArchive(platform::HWND owner, app::INFO &info);

} // namespace dialogs
