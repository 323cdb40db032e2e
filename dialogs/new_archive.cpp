#include "dialogs/new_archive.h"

#include "archivers/archive_type.h"
#include "dialogs/dialog_support.h"
#include "platform/dialog.h"
#include "platform/file_helpers.h"
#include "platform/message_box.h"

namespace dialogs {
namespace {

using namespace platform;
using namespace newarchive;

constexpr DlgItem kNewArchive[] = {
    {Ctl::Group, 0, "~Specify a filename (Full path):"},
    {Ctl::Entry, ID_NAME, "", 255},
    {Ctl::EndGroup},
    {Ctl::DefPush, 1, "OK"},
    {Ctl::Push, 2, "Cancel"},
    {Ctl::HelpPush, 998, "Help"},
};

constexpr DlgTemplate kTemplate = {IDW_NEWARCHIVE, "idw_NewArchive", "New archive", kNewArchive};

MRESULT onInit(HWND hwnd, ULONG, MPARAM, MPARAM mp2) {
    keepInfo(hwnd, mp2);
    arrangeControls(hwnd);
    return 0;
}

// The name keeps its case: names are case-sensitive, and the kind is told
// from the extension without regard to case.
void ok(HWND hwnd) {
    const std::string name(trimmed(fieldText(hwnd, ID_NAME)));
    if (name.empty()) {
        boxesOf(hwnd).error("No filename specified.");
        return;
    }
    if (archivers::ArchiveType(name) == archivers::ARCHIVE_UNKNOWN) {
        boxesOf(hwnd).error("'" + name + "'\nis not a known file type.");
        return;
    }
    infoOf(hwnd).szArchive = name;
    dismissOk(hwnd);
}

constexpr CommandRow kCommands[] = {
    {DID_OK, ok},
    {DID_CANCEL, dismissCancel},
};

constexpr DialogProcedure kProcedure{onInit, kCommands, ignoreMessage};

} // namespace

MRESULT wpidw_NewArchiveDlg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return runProcedure(kProcedure, hwnd, msg, mp1, mp2);
}

bool runNewArchiveDialog(HWND owner, app::INFO &info) {
    return runDialog(owner, info, kTemplate, wpidw_NewArchiveDlg);
}

const DlgTemplate &newarchiveTemplate() { return kTemplate; }

} // namespace dialogs
