#pragma once
// The Archivers dialog: which programs make and extract ZIP archives
// (and whether they are Info-ZIP's), the LHA archiver and the LHA
// self-extractor stub. DOS programs are refused.
#include <span>
#include <string_view>

#include "core/info.h"
#include "dialogs/program_dialog.h"
#include "platform/dialog.h"
#include "platform/messages.h"

namespace dialogs {

inline constexpr platform::ULONG IDW_ARCHIVERS = 60;

// The ids of its controls, in its template, its procedure and the tests.
namespace archivers_dialog {
enum Control : platform::ULONG {
    ID_ZIPPER = 3,
    ID_UNZIPPER = 4,
    ID_LHAER = 5,
    ID_LHA_LISTER = 6,
    ID_LHSE_FILE = 8,
    ID_SELECT_ZIPPER = 9,
    ID_SELECT_UNZIPPER = 10,
    ID_SELECT_LHAER = 11,
    ID_SELECT_LHA_LISTER = 12,
    ID_INFOZIP = 25,
    ID_SELECT_LHSE_FILE = 26,
    // The other back-ends' programs: the i-th field is ID_OTHER_PROGRAM + 2i,
    // its "Select..." button the id after it.
    ID_OTHER_PROGRAM = 100,
};

// The keys of those other programs, in the order of their fields: every
// program key of the settings' registry that has no row of its own above.
std::span<const std::string_view> otherProgramKeys();
} // namespace archivers_dialog

extern const platform::WindowProc wpidw_ArchiversDlg;

// Its template and procedure. Run by runDialog: true for OK. Writes
// "Zipper", "UnZipper", "InfoZIP", "LHAer", "LHALister", "LHSEFile" and
// the other programs' keys to the profile; nothing in the info record. An OK that stays open (a DOS
// program) keeps what it wrote before that program's key.
extern const ProgramDialog archiversDialog;

} // namespace dialogs
