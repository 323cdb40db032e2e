/*
 * Moves settings between the profile and the dialog's controls. onInit reads the profile, and
 * nothing goes back until OK runs the steps in kOkSteps. The two directories are each checked
 * before they are written, and writeFlags comes last, storing the remaining options in the profile
 * and, for the list style, viewer and keys, in the app::INFO record as well.
 */
#include "dialogs/settings_dialog.h"
#include "platform/translation.h"

#include <filesystem>

#include "core/program.h"
#include "core/settings.h"
#include "dialogs/dialog_support.h"
#include "platform/dialog.h"

namespace dialogs {
namespace {

using namespace platform;
using namespace settings;
using platform::KeyScheme;

constexpr DlgItem kSettings[] = {
    {Ctl::Group, 0, PELZOR_TEXT("Open:")},
    {Ctl::Text, 5, PELZOR_TEXT("~Default Open directory: ")},
    {Ctl::Entry, ID_OPEN_DIR},
    {Ctl::Group, 0, PELZOR_TEXT("Extract:")},
    {Ctl::Text, 0, PELZOR_TEXT("D~efault extract directory: ")},
    {Ctl::Entry, ID_EXTRACT_DIR},
    {Ctl::Check, ID_CURRENT_DIR, PELZOR_TEXT("Default to ~current directory")},
    {Ctl::Check, ID_SHOW_FOLDER, PELZOR_TEXT("~Show extracted files in a folder")},
    {Ctl::Group, 0, PELZOR_TEXT("Listbox ~Style:")},
    {Ctl::Radio, ID_EXTENDED, PELZOR_TEXT("E~xtended Select"), 0, false, true},
    {Ctl::Radio, ID_MULTIPLE, PELZOR_TEXT("~Multi-Select")},
    {Ctl::Group, 0, PELZOR_TEXT("~Viewer:")},
    {Ctl::Radio, ID_INTERNAL, PELZOR_TEXT("~Internal"), 0, false, true},
    {Ctl::Radio, ID_ASSOCIATED, PELZOR_TEXT("Associated ~Program")},
    {Ctl::Group, 0, PELZOR_TEXT("Keyboard:")},
    {Ctl::Radio, ID_DESKTOP_KEYS, PELZOR_TEXT("Des~ktop (Ctrl+A selects all, Ctrl+Q quits)"), 0, false, true},
    {Ctl::Radio, ID_CLASSIC_KEYS, PELZOR_TEXT("C~lassic (Ctrl+A adds, Ctrl+C closes)")},
    {Ctl::EndGroup},
    {Ctl::DefPush, 1, "OK"},
    {Ctl::Push, 2, PELZOR_TEXT("Cancel")},
    {Ctl::HelpPush, 998, PELZOR_TEXT("Help")},
};

constexpr DlgTemplate kTemplate = {IDW_SETTINGS, "idw_Settings", PELZOR_TEXT("Settings"), kSettings};
namespace keys = app::settings;

MRESULT onInit(HWND hwnd, ULONG, MPARAM, MPARAM mp2) {
    keepInfo(hwnd, mp2);
    arrangeControls(hwnd);
    const Profile &ini = infoOf(hwnd).program->ini;
    setEntryText(hwnd, ID_OPEN_DIR, app::proposedOpenDir(ini));
    const std::string extractDir = app::readSetting(ini, keys::kExtractDir);
    setEntryText(hwnd, ID_EXTRACT_DIR, extractDir);
    // An empty setting stands for the current directory; writeExtractDir keeps to the same meaning
    // by removing the key when the box is ticked.
    WinCheckButton(hwnd, ID_CURRENT_DIR, extractDir.empty());
    WinCheckButton(hwnd, ID_SHOW_FOLDER, app::readSetting(ini, keys::kCreateFolder) != 0);
    // Each conditional picks one id of a pair, so one radio button of each group is ticked when
    // the dialog opens.
    WinCheckButton(hwnd, app::proposedExtendedSelection(ini) ? ID_EXTENDED : ID_MULTIPLE, true);
    WinCheckButton(hwnd, app::readSetting(ini, keys::kExtProgram) != 0 ? ID_ASSOCIATED : ID_INTERNAL, true);
    WinCheckButton(hwnd, app::proposedKeyScheme(ini) == KeyScheme::Desktop ? ID_DESKTOP_KEYS : ID_CLASSIC_KEYS, true);
    return 0;
}

// Only the exact download path on a first start is made silently. Any other missing directory, or
// the same one on a later start, goes to ensureDirectory's question.
bool checkOpenDir(HWND hwnd, app::INFO &info) {
    const std::string dir = fieldText(hwnd, ID_OPEN_DIR);
    // The desktop's own download folder, proposed on a first start, is made
    // without a question, as the desktop would make it.
    const bool downloads = app::isFirstStart(info.program->ini) && !dir.empty() && dir == app::downloadDirectory();
    if (downloads) {
        std::error_code ec;
        std::filesystem::create_directories(dir, ec); // a failure is asked about below
    }
    return ensureDirectory(hwnd, dir, PELZOR_TEXT("Specified input directory not found. Create it?"));
}

// Kept without a trailing '/', except the root itself: the Open command
// adds "/*" to it.
bool writeOpenDir(HWND hwnd, app::INFO &info) {
    std::string dir = fieldText(hwnd, ID_OPEN_DIR);
    // For example "/home/docs/" is stored as "/home/docs", while "/" has size 1 and is left as it
    // is.
    if (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
    app::writeSetting(info.program->ini, keys::kOpenDir, dir);
    return true;
}

bool checkExtractDir(HWND hwnd, app::INFO &) {
    const std::string dir = fieldText(hwnd, ID_EXTRACT_DIR);
    // With the box ticked writeExtractDir ignores the text, so a missing path there must not hold
    // up OK. An empty field passes too, as onInit and the extract dialog take an empty setting for
    // the current directory.
    if (dir.empty() || isChecked(hwnd, ID_CURRENT_DIR))
        return true;
    return ensureDirectory(hwnd, dir, PELZOR_TEXT("Specified output directory not found. Create it?"));
}

bool writeExtractDir(HWND hwnd, app::INFO &info) {
    // Removing the key, rather than writing today's path, lets the default follow whatever
    // directory is current when it is used.
    if (isChecked(hwnd, ID_CURRENT_DIR))
        app::removeSetting(info.program->ini, keys::kExtractDir.key);
    else
        app::writeSetting(info.program->ini, keys::kExtractDir, fieldText(hwnd, ID_EXTRACT_DIR));
    return true;
}

bool writeFlags(HWND hwnd, app::INFO &info) {
    app::writeSetting(info.program->ini, keys::kCreateFolder, isChecked(hwnd, ID_SHOW_FOLDER) ? 1 : 0);
    // The record is set first and the profile written from it, so the two agree.
    info.fExSel = isChecked(hwnd, ID_EXTENDED);
    app::writeSetting(info.program->ini, keys::kExSel, info.fExSel ? 1 : 0);
    info.fExtProgram = isChecked(hwnd, ID_ASSOCIATED);
    app::writeSetting(info.program->ini, keys::kExtProgram, info.fExtProgram ? 1 : 0);
    info.keys = isChecked(hwnd, ID_DESKTOP_KEYS) ? KeyScheme::Desktop : KeyScheme::Classic;
    app::writeSetting(info.program->ini, keys::kKeyScheme, std::string(app::keySchemeName(info.keys)));
    return true;
}

// The order matters: each directory write relies on the check before it. If the extract directory
// is refused, the steps after it do not run, so the old extract setting and flags remain.
constexpr OkStep kOkSteps[] = {checkOpenDir, writeOpenDir, checkExtractDir, writeExtractDir, writeFlags};

// Ticking "current directory" leaves the field as it is: the tick decides.
constexpr DialogProcedure kProcedure{onInit, kOkSteps, {}, ignoreMessage};

} // namespace

constinit const WindowProc wpidw_SettingsDlg = procedureOf<kProcedure>;
constinit const ProgramDialog settingsDialog{kTemplate, procedureOf<kProcedure>};

} // namespace dialogs
