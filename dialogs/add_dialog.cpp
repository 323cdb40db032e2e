#include "dialogs/add_dialog.h"
#include "platform/translation.h"

#include <string_view>

#include "archivers/chosen_files.h"
#include "archivers/operations.h"
#include "core/program.h"
#include "dialogs/dialog_support.h"
#include "platform/dialog.h"
#include "platform/file_dialog.h"
#include "platform/file_helpers.h"
#include "platform/message_box.h"

namespace dialogs {
namespace {

using namespace platform;
using namespace add_dialog;

constexpr DlgItem kAddFiles[] = {
    {Ctl::Text, 0, PELZOR_TEXT("~Files to add:")},
    {Ctl::Entry, ID_FILES, "", 1024},
    {Ctl::Push, ID_SELECT, PELZOR_TEXT("Select...")},
    {Ctl::Push, ID_SELECT_FOLDER, PELZOR_TEXT("Fol~der...")},
    {Ctl::Group, 0, PELZOR_TEXT("Options:")},
    {Ctl::Radio, ID_ADD, PELZOR_TEXT("~Add"), 0, false, true},
    {Ctl::Radio, ID_FRESHEN, PELZOR_TEXT("F~reshen")},
    {Ctl::Radio, ID_UPDATE, PELZOR_TEXT("~Update")},
    {Ctl::Check, ID_MOVE, PELZOR_TEXT("~Move files")},
    {Ctl::Check, ID_EAS, PELZOR_TEXT("Save ~EAs"), 0, true},
    {Ctl::Group, 0, PELZOR_TEXT("Compress for:")},
    {Ctl::Radio, ID_SIZE, PELZOR_TEXT("Si~ze"), 0, false, true},
    {Ctl::Radio, ID_SPEED, PELZOR_TEXT("S~peed")},
    {Ctl::Group, 0, PELZOR_TEXT("Subdirectories:")},
    {Ctl::Check, ID_COLLECT, PELZOR_TEXT("~Collect")},
    {Ctl::Check, ID_STORE, PELZOR_TEXT("S~tore ")},
    {Ctl::Group, 0, PELZOR_TEXT("Encryption:")},
    {Ctl::Check, ID_ENCRYPT, PELZOR_TEXT("Encrypt with a pass~word...")},
    {Ctl::Check, ID_ENCRYPT_NAMES, PELZOR_TEXT("Encrypt file ~names too"), 0, true},
    {Ctl::Note, ID_ENCRYPTION_NOTE, ""},
    {Ctl::EndGroup},
    {Ctl::DefPush, 1, "OK"},
    {Ctl::Push, 2, PELZOR_TEXT("Cancel")},
    {Ctl::HelpPush, 998, PELZOR_TEXT("Help")},
};

constexpr DlgTemplate kTemplate = {IDW_ADDFILES, "idw_AddFiles", PELZOR_TEXT("Add Files to archive"), kAddFiles};

constexpr std::pair<ULONG, ULONG> kBeside[] = {{ID_FILES, ID_SELECT}, {ID_FILES, ID_SELECT_FOLDER}};

// What the two choosers beside the field pick.
constexpr std::string_view kSelectHint = PELZOR_TEXT("Choose one or more files to add");
constexpr std::string_view kFolderHint = PELZOR_TEXT("Choose a folder to add with everything in it");

// The back-end that would make the add (none for an unknown kind).
const archivers::Backend *addingBackend(const app::INFO &info) {
    return archivers::backendFor(info.program->ini, unquoted(info.szArchive));
}

// What encrypting offers for the archive's back-end: off with the reason as
// its tool tip when it cannot; what the encryption is, and whether names
// can be hidden, when it can.
void showEncryption(HWND hwnd, const app::INFO &info) {
    const archivers::Backend *b = addingBackend(info);
    const std::string why = b ? archivers::cannotEncrypt(*b) : std::string(PELZOR_TEXT("This archive cannot be encrypted here."));
    WinEnableControl(hwnd, ID_ENCRYPT, why.empty());
    WinSetControlToolTip(hwnd, ID_ENCRYPT, why);
    WinSetDlgItemText(hwnd, ID_ENCRYPTION_NOTE, why.empty() ? std::string(b->addEncryption) : why);
    const bool names = why.empty() && archivers::encryptsNames(*b);
    WinShowWindow(WinWindowFromID(hwnd, ID_ENCRYPT_NAMES), names);
    WinEnableControl(hwnd, ID_ENCRYPT_NAMES, names && isChecked(hwnd, ID_ENCRYPT));
    if (!names || !isChecked(hwnd, ID_ENCRYPT))
        WinCheckButton(hwnd, ID_ENCRYPT_NAMES, false);
}

MRESULT onInit(HWND hwnd, ULONG, MPARAM, MPARAM mp2) {
    keepInfo(hwnd, mp2);
    arrangeControls(hwnd, kBeside);
    WinSetControlToolTip(hwnd, ID_SELECT, std::string(kSelectHint));
    WinSetControlToolTip(hwnd, ID_SELECT_FOLDER, std::string(kFolderHint));
    const AddCall &call = callOf<AddCall>(hwnd);
    if (call.dropped) {
        WinSetWindowText(hwnd, translated(PELZOR_TEXT("Add dropped files")));
        if (!call.dropped->empty())
            showLiteralNames(hwnd, ID_FILES, *call.dropped);
        // A dropped folder goes in whole, under its own name.
        WinCheckButton(hwnd, ID_COLLECT, archivers::holdsFolder(*call.dropped));
    }
    // Names are stored relative to the folder they were chosen in.
    WinCheckButton(hwnd, ID_STORE, true);
    WinCheckButton(hwnd, ID_ADD, true);
    WinCheckButton(hwnd, ID_SIZE, true);
    WinCheckButton(hwnd, ID_EAS, false);
    WinEnableControl(hwnd, ID_EAS, false);
    showEncryption(hwnd, infoOf(hwnd));
    return 0;
}

MRESULT onControl(HWND hwnd, ULONG, MPARAM mp1, MPARAM) {
    if (static_cast<ULONG>(SHORT1FROMMP(mp1)) == ID_ENCRYPT && static_cast<ULONG>(SHORT2FROMMP(mp1)) == BN_CLICKED)
        showEncryption(hwnd, infoOf(hwnd));
    return 0;
}

// What is chosen joins what the field holds; each is stored by its name,
// relative to the folder it was chosen in. The desktop's file dialogs pick
// several files, or one folder, never both at once: so two buttons, each
// with the desktop's own dialog, and a pick adds to the earlier ones.
void addChosen(HWND hwnd, const std::vector<std::string> &paths) {
    if (paths.empty())
        return;
    archivers::FileList names = namesIn(hwnd, ID_FILES);
    const archivers::FileList chosen = archivers::FileList::chosen(paths);
    for (const archivers::FileName &n : chosen.names())
        names.add(n);
    showLiteralNames(hwnd, ID_FILES, names);
}

void selectFiles(HWND hwnd) { addChosen(hwnd, chooseFiles(hwnd, PELZOR_TEXT("Select files"), "*")); }

void selectFolder(HWND hwnd) {
    if (auto chosen = chooseFolder(hwnd, platform::kSelectFolderTitle, ""))
        addChosen(hwnd, {*chosen});
}

bool takeChoice(HWND hwnd, app::INFO &) {
    AddChoice choice;
    choice.names = namesIn(hwnd, ID_FILES);
    if (choice.names.empty()) {
        boxesOf(hwnd).error(PELZOR_TEXT("No files specified."));
        return false;
    }
    choice.addMode = isChecked(hwnd, ID_FRESHEN) ? 1 : isChecked(hwnd, ID_UPDATE) ? 2 : 0;
    choice.speed = isChecked(hwnd, ID_SPEED);
    choice.collect = isChecked(hwnd, ID_COLLECT);
    choice.storePaths = isChecked(hwnd, ID_STORE);
    choice.move = isChecked(hwnd, ID_MOVE);
    choice.eas = isChecked(hwnd, ID_EAS);
    choice.encrypt = isChecked(hwnd, ID_ENCRYPT);
    choice.encryptNames = choice.encrypt && isChecked(hwnd, ID_ENCRYPT_NAMES);
    callOf<AddCall>(hwnd).choice = std::move(choice);
    return true;
}

constexpr OkStep kOkSteps[] = {takeChoice};

constexpr CommandRow kCommands[] = {
    {ID_SELECT, selectFiles},
    {ID_SELECT_FOLDER, selectFolder},
};

constexpr DialogProcedure kProcedure{onInit, kOkSteps, kCommands, onControl};

} // namespace

constinit const WindowProc wpidw_AddFilesDlg = procedureOf<kProcedure>;
constinit const ProgramDialog addFilesDialog{kTemplate, procedureOf<kProcedure>};

std::optional<AddChoice> askAddFiles(HWND owner, app::INFO &info, std::optional<archivers::FileList> dropped) {
    AddCall call;
    call.info = &info;
    call.dropped = std::move(dropped);
    if (!runDialog(owner, call, addFilesDialog))
        return std::nullopt;
    return std::move(call.choice);
}

} // namespace dialogs
