/*
 * Asks for one path and accepts it only when it is not blank and its archive kind is known.
 * takeName is the single OK step: a false from it comes with a message and keeps the dialog open,
 * a true leaves the name in the NewArchiveCall, which askNewArchive hands on.
 */
#include "dialogs/new_archive.h"
#include "platform/translation.h"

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
    {Ctl::Group, 0, PELZOR_TEXT("~Specify a filename (Full path):")},
    {Ctl::Entry, ID_NAME, "", 255},
    {Ctl::EndGroup},
    {Ctl::DefPush, 1, "OK"},
    {Ctl::Push, 2, PELZOR_TEXT("Cancel")},
    {Ctl::HelpPush, 998, PELZOR_TEXT("Help")},
};

constexpr DlgTemplate kTemplate = {IDW_NEWARCHIVE, "idw_NewArchive", PELZOR_TEXT("New archive"), kNewArchive};

MRESULT onInit(HWND hwnd, ULONG, MPARAM, MPARAM mp2) {
    keepInfo(hwnd, mp2);
    arrangeControls(hwnd);
    return 0;
}

// The name keeps its case: names are case-sensitive, and the kind is told
// from the extension without regard to case.
bool takeName(HWND hwnd, app::INFO &) {
    // Trimmed before the test, so a field of blanks counts as empty and gets the first message
    // rather than the one about the file type.
    const std::string name(trimmed(fieldText(hwnd, ID_NAME)));
    if (name.empty()) {
        boxesOf(hwnd).error(PELZOR_TEXT("No filename specified."));
        return false;
    }
    if (archivers::ArchiveType(name) == archivers::ARCHIVE_UNKNOWN) {
        boxesOf(hwnd).error(formatted(PELZOR_TEXT("'%1'\nis not a known file type."), {name}));
        return false;
    }
    callOf<NewArchiveCall>(hwnd).name = name;
    return true;
}

constexpr OkStep kOkSteps[] = {takeName};

constexpr DialogProcedure kProcedure{onInit, kOkSteps, {}, ignoreMessage};

} // namespace

constinit const WindowProc wpidw_NewArchiveDlg = procedureOf<kProcedure>;
constinit const ProgramDialog newArchiveDialog{kTemplate, procedureOf<kProcedure>};

std::optional<std::string> askNewArchive(HWND owner, app::INFO &info) {
    NewArchiveCall call;
    call.info = &info;
    if (!runDialog(owner, call, newArchiveDialog))
        return std::nullopt;
    // Filled by takeName, the only OK step, so it holds a value whenever runDialog returned true.
    return std::move(call.name);
}

} // namespace dialogs
