#pragma once
// The Extract files dialog: which entries of the open archive to extract,
// where to, and how. It offers to create a missing target directory.
#include <cstddef>
#include <optional>
#include <string>

#include "archivers/file_list.h"
#include "core/info.h"
#include "dialogs/program_dialog.h"
#include "platform/dialog.h"
#include "platform/messages.h"

namespace dialogs {

inline constexpr platform::ULONG IDW_EXTRACTFILES = 40;

// The ids of its controls, in its template, its procedure and the tests.
namespace extract_dialog {
enum Control : platform::ULONG {
    ID_NAMED = 3,
    ID_SELECTED = 4,
    ID_NAMES = 5,
    ID_ALL = 6,
    ID_TARGET = 7,
    ID_NEWER = 8,
    ID_RESTORE_DIRS = 9,
    ID_CREATE = 10,
    ID_BROWSE = 11,
    ID_OWN_FOLDER = 12,
    ID_EAS = 13,
};
} // namespace extract_dialog

extern const platform::WindowProc wpidw_ExtractFilesDlg;

// What the user chose on OK.
struct ExtractChoice {
    // True: the caller takes the list's selected entries. Otherwise `names`:
    // the typed names, or an empty list for every entry.
    bool fromSelection = false;
    archivers::FileList names;
    // Where the entries land: an existing directory, or with `newFolder`
    // the folder named after the archive inside one, still to be made.
    std::string targetDir;
    bool newFolder = false;
    bool newerOnly = false;
    bool restoreDirs = true;
    bool eas = false;
};

struct ExtractCall : DialogCall {
    // How many entries the listing has at the archive's top (the window
    // counts them): with more than one, extracting into a folder named
    // after the archive is proposed, so they do not spill over the target.
    std::size_t topLevelEntries = 0;
    bool selectionOffered = false; // set on opening: the list has a selected entry
    std::optional<ExtractChoice> choice;
};

// Its template and procedure, opened with an ExtractCall. It proposes the
// "ExtractDir" setting, else the current directory.
extern const ProgramDialog extractFilesDialog;

// Runs the dialog: the choice, or nothing on Cancel.
std::optional<ExtractChoice> askExtractFiles(platform::HWND owner, app::INFO &info, std::size_t topLevelEntries);

// The folder named after the archive (its name less its endings) in the
// directory: "NAME", else "NAME (2)", "NAME (3)"... the first that is not
// there.
std::string folderNamedAfter(const std::string &archive, const std::string &dir);

} // namespace dialogs
