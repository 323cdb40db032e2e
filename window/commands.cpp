#include "window/commands.h"
#include "platform/translation.h"

#include <algorithm>

#include "window/window_state.h"
#include "window/contents_view.h"
#include "window/space_check.h"
#include "window/folder_view.h"
#include "core/program.h"
#include "core/recent_archives.h"
#include "core/requests.h"
#include "core/settings.h"
#include "window/view_command.h"
#include "window/archiver_output.h"
#include "window/replace_question.h"
#include "window/extract_here.h"
#include "core/worker.h"
#include "archivers/archive_type.h"
#include "archivers/operations.h"
#include "archivers/registry.h"
#include "dialogs/about.h"
#include "dialogs/add_dialog.h"
#include "dialogs/archivers_dialog.h"
#include "dialogs/delete_dialog.h"
#include "dialogs/dialog_support.h"
#include "dialogs/extract_dialog.h"
#include "dialogs/new_archive.h"
#include "dialogs/settings_dialog.h"
#include "platform/listbox.h"
#include <filesystem>
#include "platform/file_helpers.h"
#include "platform/help.h"
#include "platform/trash.h"
#include "platform/recently_used.h"
#include "platform/message_box.h"
#include "platform/assertion.h"
#include "controls/toolbar.h"

namespace app {
namespace {

using namespace platform;
using platform::KeyScheme;

inline constexpr int kMainHelpPanel = 1;

MRESULT nothing(HWND, ULONG, MPARAM, MPARAM) { return 0; }

MRESULT newArchive(HWND hwnd, ULONG, MPARAM, MPARAM) {
    INFO &info = *infoOf(hwnd);
    const std::optional<std::string> chosen = dialogs::askNewArchive(hwnd, info);
    if (!chosen)
        return 0;
    std::string name = *chosen;
    sendCommand(hwnd, CMD_CLOSE); // Close forgets the old archive
    trim(name);
    setTitle(info, name);
    info.szArchive = quotedIfBlank(name);
    refillFolderView(info); // the path bar names the new archive
    showCommandState(info);
    // An existing archive is listed; a new one comes into being with the first add.
    if (regularFileExists(name))
        postRequest(info, REQ_OPEN);
    return 0;
}

// The archive shown stays the current one until another can be listed.
void openNamed(INFO &info, std::string name) {
    if (archivers::ArchiveKindOf(name) == archivers::ARCHIVE_UNKNOWN) {
        info.program->boxes->error(formatted(PELZOR_TEXT("%1\nis not a known archive type."), {name}));
        return;
    }
    info.szArchive = quotedIfBlank(name);
    changeToDirectoryOf(name);
    setStatus(info, PELZOR_TEXT("Getting file list..."));
    postRequest(info, REQ_OPEN);
}

MRESULT openArchive(HWND hwnd, ULONG, MPARAM, MPARAM) {
    INFO &info = *infoOf(hwnd);
    const std::string dir =
        info.szLastOpenDir.empty() ? readSetting(info.program->ini, settings::kOpenDir) : info.szLastOpenDir;
    const std::string initial = dir.empty() ? std::string("*") : dir + "/*";
    const auto chosen = info.program->chooseFile(hwnd, PELZOR_TEXT("Open an Archive"), initial, archivers::openDialogFilters());
    if (!chosen)
        return 0;
    std::string name = *chosen;
    trim(name);
    if (const auto slash = name.rfind('/'); slash != std::string::npos)
        info.szLastOpenDir = slash == 0 ? std::string("/") : name.substr(0, slash);
    openNamed(info, std::move(name));
    return 0;
}

void showRecentArchives(INFO &info);

// One of File's recent archives; one that is gone is taken off the list.
void openRecent(HWND hwnd, std::size_t index) {
    INFO &info = *infoOf(hwnd);
    const std::vector<std::string> recent = recentArchives(info.program->ini);
    if (index >= recent.size() || info.iPending != 0)
        return;
    const std::string &path = recent[index];
    if (!regularFileExists(path)) {
        forgetArchive(info.program->ini, path);
        showRecentArchives(info);
        info.program->boxes->error(
            formatted(PELZOR_TEXT("%1\nis no longer there; it was taken off the list of recent archives."), {path}));
        return;
    }
    openNamed(info, path);
}

// The open archive listed anew, as it now is on the disk (another program
// may have changed it).
MRESULT reloadArchive(HWND hwnd, ULONG, MPARAM, MPARAM) {
    INFO &info = *infoOf(hwnd);
    if (!regularFileExists(unquoted(info.szArchive)))
        return 0; // a new archive, not made yet
    setStatus(info, PELZOR_TEXT("Getting file list..."));
    postRequest(info, REQ_OPEN);
    return 0;
}

MRESULT closeArchive(HWND hwnd, ULONG, MPARAM, MPARAM) {
    INFO &info = *infoOf(hwnd);
    // Forgotten first: the emptied folder view's path bar names no archive.
    info.resetForClose();
    clearContentsList(info);
    setTitle(info, "");
    showCommandState(info);
    return 0;
}

MRESULT exitProgram(HWND hwnd, ULONG, MPARAM, MPARAM) {
    setStatus(*infoOf(hwnd), PELZOR_TEXT("Closing"));
    WinSendMsg(hwnd, WM_CLOSE, 0, 0);
    return 0;
}

// A command the open archive's back-end cannot do, reached by a key or a
// drop while its menu item is off, is refused in words.
bool refusedForFormat(INFO &info, Command id) {
    const std::string why = commandRefusal(info, id);
    if (why.empty())
        return false;
    info.program->boxes->error(why);
    return true;
}

// Each operation's request, built from what its dialog chose.
DeleteRequest deleteRequest(const INFO &info, archivers::FileList names) {
    return DeleteRequest{info.szArchive, std::move(names)};
}

ExtractRequest extractRequest(const INFO &info, const dialogs::ExtractChoice &choice, archivers::FileList names) {
    archivers::Options o;
    o.newerOnly = choice.newerOnly;
    o.restoreDirs = choice.restoreDirs;
    o.eas = choice.eas;
    return ExtractRequest{info.szArchive, std::move(names), o, choice.targetDir, std::nullopt};
}

void addFrom(HWND hwnd, std::optional<archivers::FileList> dropped) {
    INFO &info = *infoOf(hwnd);
    if (refusedForFormat(info, CMD_ADD))
        return;
    std::optional<dialogs::AddChoice> choice = dialogs::askAddFiles(hwnd, info, std::move(dropped));
    if (!choice)
        return;
    setStatus(info, PELZOR_TEXT("Adding files..."));
    postRequest(info, addRequest(info, std::move(*choice)));
}

// A drop's command says so in its first parameter and carries the dropped
// names in its second.
constexpr short kWithDroppedNames = 1;

MRESULT addFiles(HWND hwnd, ULONG, MPARAM mp1, MPARAM mp2) {
    std::optional<archivers::FileList> dropped;
    if (SHORT2FROMMP(mp1) == kWithDroppedNames && mp2)
        dropped = *PVOIDFROMMP<archivers::FileList>(mp2);
    addFrom(hwnd, std::move(dropped));
    return 0;
}

// The whole archive goes to the trash, as the file managers do; deleted for
// good only where there is no trash, and the user is told which.
bool disposeOfArchive(INFO &info) {
    const std::string path = unquoted(info.szArchive);
    const Disposal d = moveToTrashOrDelete(path);
    switch (d.how) {
    case Disposal::How::Trashed:
        setStatus(info, formatted(PELZOR_TEXT("Moved %1 to the trash."), {path}));
        return true;
    case Disposal::How::Deleted:
        info.program->boxes->information(formatted(PELZOR_TEXT("%1 was deleted for good: there is no trash for it."), {path}));
        return true;
    case Disposal::How::Failed:
        break;
    }
    info.program->boxes->error(formatted(PELZOR_TEXT("Unable to delete %1."), {path}));
    return false;
}

MRESULT deleteFiles(HWND hwnd, ULONG, MPARAM, MPARAM) {
    INFO &info = *infoOf(hwnd);
    if (refusedForFormat(info, CMD_DELETE))
        return 0;
    std::optional<dialogs::DeleteChoice> choice = dialogs::askDeleteFiles(hwnd, info);
    if (!choice)
        return 0;
    if (choice->wholeArchive) {
        if (disposeOfArchive(info))
            sendCommand(hwnd, CMD_CLOSE);
        return 0;
    }
    if (choice->fromSelection) {
        auto selected = selectedEntries(info);
        if (!selected)
            return 0;
        choice->names = std::move(*selected);
    }
    DeleteRequest request = deleteRequest(info, std::move(choice->names));
    if (choice->fromSelection)
        request.listed = listedScope(info, request.files, archivers::OperationKind::Delete, true);
    setStatus(info, PELZOR_TEXT("Deleting files..."));
    postRequest(info, std::move(request));
    return 0;
}

MRESULT extractFiles(HWND hwnd, ULONG, MPARAM, MPARAM) {
    INFO &info = *infoOf(hwnd);
    // More than one is all that decides the proposal.
    std::optional<dialogs::ExtractChoice> choice = dialogs::askExtractFiles(hwnd, info, topLevelEntries(info, 2));
    if (!choice)
        return 0;
    archivers::FileList names = std::move(choice->names);
    if (choice->fromSelection) {
        auto selected = selectedEntries(info);
        if (!selected)
            return 0;
        names = std::move(*selected);
    }
    ExtractRequest request = extractRequest(info, *choice, std::move(names));
    if (choice->fromSelection)
        request.listed = listedScope(info, request.files, archivers::OperationKind::Extract, true);
    if (!extractFitsOrAsk(info, request) || !askBeforeReplacing(info, request))
        return 0;
    // The folder named after the archive is made only once nothing stops the extract.
    if (choice->newFolder && !dialogs::makeDirectories(request.targetDir)) {
        info.program->boxes->error(dialogs::cannotCreateDirectoryText(request.targetDir));
        return 0;
    }
    info.szExtractDir = request.targetDir; // its folder is shown when it is done
    setStatus(info, PELZOR_TEXT("Extracting files..."));
    postRequest(info, std::move(request));
    return 0;
}

MRESULT extractHere(HWND hwnd, ULONG, MPARAM, MPARAM) {
    startExtractHere(*infoOf(hwnd));
    return 0;
}

// The selected entries, or the whole archive when no row is selected.
MRESULT testArchive(HWND hwnd, ULONG, MPARAM, MPARAM) {
    INFO &info = *infoOf(hwnd);
    if (refusedForFormat(info, CMD_TEST))
        return 0;
    TestRequest request{info.szArchive, std::nullopt};
    if (dialogs::listHasSelection(info)) {
        auto selected = selectedEntries(info);
        if (!selected)
            return 0;
        request.files = std::move(*selected);
        request.listed = listedScope(info, request.files, archivers::OperationKind::Test, true);
    }
    setStatus(info, PELZOR_TEXT("Testing the archive..."));
    postRequest(info, std::move(request));
    return 0;
}

MRESULT settingsCommand(HWND hwnd, ULONG, MPARAM, MPARAM) {
    INFO &info = *infoOf(hwnd);
    if (dialogs::runDialog(hwnd, info, dialogs::settingsDialog))
        applySettings(info);
    return 0;
}

MRESULT archiversCommand(HWND hwnd, ULONG, MPARAM, MPARAM) {
    dialogs::runDialog(hwnd, *infoOf(hwnd), dialogs::archiversDialog);
    return 0;
}

MRESULT makeExe(HWND hwnd, ULONG, MPARAM, MPARAM) {
    INFO &info = *infoOf(hwnd);
    if (refusedForFormat(info, CMD_MAKE_EXE))
        return 0;
    setStatus(info, PELZOR_TEXT("Creating EXE file..."));
    postRequest(info, REQ_MAKE_EXE);
    return 0;
}

// Stops the running archiver; the worker's report says "Cancelled.".
// With nothing running, Escape closes the filter, wherever the focus is.
MRESULT cancelCommand(HWND hwnd, ULONG, MPARAM, MPARAM) {
    INFO &info = *infoOf(hwnd);
    if (info.iPending == 0) {
        clearFilter(info);
        return 0;
    }
    if (!info.tidObject)
        return 0;
    cancelRequests(info);
    setStatus(info, PELZOR_TEXT("Cancelling..."));
    return 0;
}

MRESULT archiverOutput(HWND hwnd, ULONG, MPARAM, MPARAM) {
    showArchiverOutput(*infoOf(hwnd));
    return 0;
}

MRESULT selectAll(HWND hwnd, ULONG, MPARAM, MPARAM) {
    selectAllEntries(*infoOf(hwnd), true);
    return 0;
}

MRESULT deselectAll(HWND hwnd, ULONG, MPARAM, MPARAM) {
    selectAllEntries(*infoOf(hwnd), false);
    return 0;
}

MRESULT help(HWND hwnd, ULONG, MPARAM, MPARAM) {
    Program &program = *infoOf(hwnd)->program;
    platform::displayHelp(program.help, *program.boxes, kMainHelpPanel);
    return 0;
}

MRESULT about(HWND hwnd, ULONG, MPARAM, MPARAM) {
    dialogs::showAboutDialog(hwnd, *infoOf(hwnd)->program->boxes);
    return 0;
}

// What the menu bar shows last; a tool button stands at x on the bar.
struct Tool {
    LONG x = 0; // 0: no tool button
    ULONG bitmap = 0;
    const char *hint = nullptr; // its tool tip adds the command's key
    bool check = false; // stays pressed while what it switches is on
};

// A command's keys in one scheme: the first is shown beside the item and in
// the tool tip; both are accelerators.
struct Keys {
    std::string_view key;
    std::string_view other = {};
};

struct CommandRow {
    Command id;
    bool pullDown = false;        // a menu of the bar, not an item
    bool separatorBefore = false; // a line above the item
    std::string_view text;        // in the menu bar
    Keys classic;                 // the program's keys of old, unchanged
    Keys desktop;                 // what GTK and KDE programs use
    std::string_view hint;        // the status text while the item is selected
    Tool tool;
    WindowProc handler = nullptr;
    bool whileBusy = false; // only while a request runs, when all else is off
    bool needsArchive = false; // off while no archive is open
    // Runs while a listing shows its rows as they come; every other command
    // needs the whole listing, or would start another run, and waits for it.
    bool whileListing = false;
};

// In menu bar order.
constexpr CommandRow kCommands[] = {
    // id, pull-down, separator before, text, classic keys, desktop keys, hint, tool button, handler,
    // while busy, needs an archive, while listing
    {CMD_FILE_MENU, true, false, PELZOR_TEXT("~File"), {}, {}, PELZOR_TEXT("File operations"), {}, nothing},
    {CMD_NEW, false, false, PELZOR_TEXT("~New..."), {"Ctrl+N"}, {"Ctrl+N"}, PELZOR_TEXT("Create a new archive"), {39, 1, PELZOR_TEXT("Create a new archive file")}, newArchive},
    {CMD_OPEN, false, false, PELZOR_TEXT("~Open..."), {"Ctrl+O"}, {"Ctrl+O"}, PELZOR_TEXT("Open an archive file"), {63, 2, PELZOR_TEXT("Open an existing archive")}, openArchive},
    {CMD_RELOAD, false, false, PELZOR_TEXT("~Reload"), {}, {"F5"}, PELZOR_TEXT("List the archive again"), {}, reloadArchive, false, true},
    {CMD_CLOSE, false, false, PELZOR_TEXT("~Close"), {"Ctrl+C"}, {"Ctrl+W"}, PELZOR_TEXT("Close the current file"), {87, 3, PELZOR_TEXT("Close the current file")}, closeArchive, false, true},
    {CMD_EXIT, false, true, PELZOR_TEXT("E~xit"), {"Alt+X"}, {"Ctrl+Q"}, PELZOR_TEXT("Exit Pelzor"), {261, 4, PELZOR_TEXT("Exit this application")}, exitProgram},
    {CMD_ACTION_MENU, true, false, PELZOR_TEXT("~Action"), {}, {}, PELZOR_TEXT("Action menu"), {}, nothing},
    {CMD_ADD, false, false, PELZOR_TEXT("~Add files..."), {"Ctrl+A", "Ins"}, {"Ins"}, PELZOR_TEXT("Add files to the archive"), {121, 5, PELZOR_TEXT("Add file(s) to archive")}, addFiles, false, true},
    {CMD_DELETE, false, false, PELZOR_TEXT("~Delete files..."), {"Ctrl+D", "Del"}, {"Del"}, PELZOR_TEXT("Delete files from the archive"), {145, 6, PELZOR_TEXT("Delete file(s) from archive")}, deleteFiles, false, true},
    {CMD_VIEW, false, false, PELZOR_TEXT("~View..."), {"Ctrl+V"}, {}, PELZOR_TEXT("View the selected file or files"), {169, 7, PELZOR_TEXT("View the selected file(s)")}, viewUnlessFolder, false, true},
    {CMD_EXTRACT, false, false, PELZOR_TEXT("~Extract..."), {"Ctrl+X"}, {"Ctrl+E"}, PELZOR_TEXT("Extract files from the archive"), {193, 8, PELZOR_TEXT("Extract the selected file(s)")}, extractFiles, false, true},
    {CMD_EXTRACT_HERE, false, false, PELZOR_TEXT("Extract ~here"), {}, {}, PELZOR_TEXT("Extract every entry beside the archive, into a folder of its own when it holds several"), {}, extractHere, false, true},
    {CMD_TEST, false, false, PELZOR_TEXT("~Test archive"), {"Ctrl+Shift+T"}, {"Ctrl+Shift+T"}, PELZOR_TEXT("Check the archive, or the selected entries, for damage"), {}, testArchive, false, true},
    {CMD_MAKE_EXE, false, false, PELZOR_TEXT("Make EXE ~file"), {"Ctrl+F"}, {}, PELZOR_TEXT("Create an .EXE file"), {}, makeExe, false, true},
    {CMD_SELECT_ALL, false, true, PELZOR_TEXT("~Select All"), {"Ctrl+/"}, {"Ctrl+A"}, "", {}, selectAll, false, true},
    {CMD_DESELECT_ALL, false, false, PELZOR_TEXT("Deselect A~ll"), {"Ctrl+\\"}, {"Ctrl+Shift+A"}, "", {}, deselectAll, false, true},
    {CMD_FOLDER_VIEW, false, true, PELZOR_TEXT("~Folder view"), {"Ctrl+T"}, {"Ctrl+T"}, PELZOR_TEXT("Show one folder at a time or every entry in one list"), {227, 17, PELZOR_TEXT("Show the archive folder by folder"), true}, folderViewCommand, false, false, true},
    {CMD_FILTER, false, false, PELZOR_TEXT("Filte~r by name..."), {"Ctrl+Shift+F"}, {"Ctrl+F", "Ctrl+L"}, PELZOR_TEXT("Show only the entries whose names hold a text"), {}, filterCommand, false, true},
    {CMD_CANCEL, false, true, PELZOR_TEXT("~Cancel"), {"Esc"}, {"Esc"}, PELZOR_TEXT("Stop the running archiver"), {}, cancelCommand, true, false, true},
    {CMD_OPTIONS_MENU, true, false, PELZOR_TEXT("~Options"), {}, {}, PELZOR_TEXT("Program options"), {}, nothing},
    {CMD_SETTINGS, false, false, PELZOR_TEXT("~Settings..."), {}, {}, PELZOR_TEXT("View/change program settings"), {}, settingsCommand},
    {CMD_ARCHIVERS, false, false, PELZOR_TEXT("~Archivers..."), {}, {}, PELZOR_TEXT("Select archive programs"), {}, archiversCommand},
    {CMD_ARCHIVER_OUTPUT, false, true, PELZOR_TEXT("Archiver ~output..."), {}, {}, PELZOR_TEXT("Show the last command and what the archiver printed"), {}, archiverOutput},
    {CMD_HELP_MENU, true, false, PELZOR_TEXT("~Help"), {}, {}, PELZOR_TEXT("Help menu"), {}, nothing},
    {CMD_HELP, false, false, PELZOR_TEXT("~Introduction"), {"F1"}, {"F1"}, PELZOR_TEXT("View help on Pelzor"), {5, 998, PELZOR_TEXT("Show Help")}, help, false, false, true},
    {CMD_ABOUT, false, true, PELZOR_TEXT("~About..."), {}, {}, PELZOR_TEXT("Product information"), {}, about, false, false, true},
};

const Keys &keysOf(const CommandRow &row, KeyScheme scheme) {
    return scheme == KeyScheme::Desktop ? row.desktop : row.classic;
}

const CommandRow *rowOf(ULONG id) {
    for (const CommandRow &row : kCommands)
        if (row.id == id)
            return &row;
    return nullptr;
}

// The list's pop-up menu: commands of the table, some under a text of their
// own ("Cl~ose" here is Exit); 0 is a separator.
struct PopupRow {
    ULONG id;
    std::string_view text = {};
};

constexpr PopupRow kListPopup[] = {
    {CMD_VIEW, PELZOR_TEXT("~Open")}, {CMD_EXTRACT}, {CMD_EXTRACT_HERE}, {0},        {CMD_ADD},           {CMD_DELETE},
    {0},                 {CMD_SELECT_ALL}, {CMD_DESELECT_ALL}, {0},         {CMD_EXIT, PELZOR_TEXT("Cl~ose")},
};

std::vector<MenuRow> makeMainMenu(KeyScheme scheme) {
    std::vector<MenuRow> rows;
    for (const CommandRow &c : kCommands) {
        if (c.separatorBefore)
            rows.push_back({1, 0, ""});
        rows.push_back({c.pullDown ? 0 : 1, c.id, c.text, keysOf(c, scheme).key, c.tool.bitmap});
    }
    return rows;
}

std::vector<MenuRow> makeListPopup() {
    std::vector<MenuRow> rows;
    for (const PopupRow &p : kListPopup)
        rows.push_back({1, p.id, p.id == 0 ? std::string_view("") : !p.text.empty() ? p.text : rowOf(p.id)->text, {},
                        p.id == 0 ? 0 : rowOf(p.id)->tool.bitmap});
    return rows;
}

std::vector<AccelRow> makeAccelerators(KeyScheme scheme) {
    std::vector<AccelRow> rows;
    for (const CommandRow &c : kCommands) {
        const Keys &keys = keysOf(c, scheme);
        if (!keys.key.empty())
            rows.push_back({keys.key, c.id, c.whileBusy});
        if (!keys.other.empty())
            rows.push_back({keys.other, c.id, c.whileBusy});
    }
    return rows;
}

std::vector<ToolButton> makeToolButtons(KeyScheme scheme) {
    std::vector<ToolButton> buttons;
    for (const CommandRow &c : kCommands) {
        if (c.tool.x == 0)
            continue;
        std::string hint = translated(c.tool.hint);
        if (const std::string_view key = keysOf(c, scheme).key; !key.empty())
            hint += " (" + keyText(key) + ")";
        buttons.push_back({c.id, c.tool.x, c.tool.bitmap, std::move(hint), c.tool.check});
    }
    std::sort(buttons.begin(), buttons.end(), [](const ToolButton &a, const ToolButton &b) { return a.x < b.x; });
    return buttons;
}

// The scheme's menu bar with File's recent archives before Exit: "~1 name"...
std::vector<MenuRow> menuWithRecent(KeyScheme scheme, const std::vector<std::string> &recent,
                                    std::vector<std::string> &texts) {
    const std::vector<MenuRow> rows = makeMainMenu(scheme);
    texts.clear();
    texts.reserve(recent.size());
    for (std::size_t i = 0; i < recent.size(); ++i) {
        const std::string name = std::filesystem::path(recent[i]).filename().string();
        texts.push_back((i < 9 ? "~" + std::to_string(i + 1) : std::to_string(i + 1)) + " " + name);
    }
    std::vector<MenuRow> out;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const bool exitNext = r + 1 < rows.size() && rows[r + 1].id == CMD_EXIT;
        if (exitNext && !recent.empty()) {
            out.push_back({1, 0, ""});
            for (std::size_t i = 0; i < recent.size(); ++i)
                out.push_back({1, static_cast<ULONG>(CMD_RECENT_FIRST + i), texts[i]});
        }
        out.push_back(rows[r]);
    }
    return out;
}

// Each scheme's tables, made once.
template <typename Row, std::vector<Row> (*make)(KeyScheme)>
std::span<const Row> ofScheme(KeyScheme scheme) {
    static const std::vector<Row> classic = make(KeyScheme::Classic);
    static const std::vector<Row> desktop = make(KeyScheme::Desktop);
    return scheme == KeyScheme::Desktop ? desktop : classic;
}

} // namespace

namespace {

// The menu bar made anew with the recent archives the profile lists.
void buildMenus(INFO &info, FrameWindow *frame) {
    std::vector<std::string> texts;
    const std::vector<MenuRow> rows = menuWithRecent(info.keys, recentArchives(info.program->ini), texts);
    buildMenuBar(frame, rows);
}

void showRecentArchives(INFO &info) {
    auto *frame = dynamic_cast<FrameWindow *>(info.hWndFrame);
    if (!frame || !info.program)
        return;
    buildMenus(info, frame);
    showFolderViewToggle(info);
    showCommandState(info);
}

} // namespace

void noteOpenedArchive(INFO &info) {
    std::error_code ec;
    const std::string path = std::filesystem::absolute(unquoted(info.szArchive), ec).lexically_normal().string();
    rememberArchive(info.program->ini, path);
    showRecentArchives(info);
    const archivers::Backend *b = archivers::backendFor(info.program->ini, path);
    const std::string mime = b && b->format && !b->format->mimeTypes.empty() ? std::string(b->format->mimeTypes.front())
                                                                             : std::string("application/octet-stream");
    const std::string why =
        recordRecentlyUsed({path, mime, std::string(kProductName), "pelzor %u"}, std::chrono::system_clock::now());
    if (!why.empty())
        setStatus(info, formatted(PELZOR_TEXT("The desktop's list of recent files was not changed: %1"), {why}));
}

void applyKeyScheme(INFO &info) {
    auto *frame = dynamic_cast<FrameWindow *>(info.hWndFrame);
    if (!frame)
        return;
    if (info.program)
        buildMenus(info, frame);
    else
        buildMenuBar(frame, mainMenu(info.keys));
    installAccelerators(frame, mainAccelerators(info.keys));
    for (const ToolButton &b : toolButtons(info.keys))
        controls::Toolbar_SetItemHint(info.hWndToolbar, b.command, b.hint.c_str());
    showFolderViewToggle(info);
    showCommandState(info);
}

void applySettings(INFO &info) {
    WinSetWindowULong(info.hList, QWL_STYLE, listStyle(info.fExSel));
    styleFolderView(info);
    applyKeyScheme(info);
}

MRESULT runCommand(HWND client, ULONG id, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (id >= CMD_RECENT_FIRST && id < CMD_RECENT_FIRST + kMostRecentArchives) {
        openRecent(client, id - CMD_RECENT_FIRST);
        return 0;
    }
    const CommandRow *row = rowOf(id);
    PELZOR_ASSERT(row != nullptr, kAssertionModule);
    if (!row)
        return 0;
    // Keys and tool buttons reach here too: with no archive open, a command
    // that works on one does nothing.
    INFO &info = *infoOf(client);
    if (row->needsArchive && info.szArchive.empty())
        return 0;
    if (listingRuns(info) && !row->whileListing) {
        setStatus(info, PELZOR_TEXT("This waits for the whole list: the archive is still being listed (Esc stops it)."));
        return 0;
    }
    return row->handler(client, msg, mp1, mp2);
}

void sendCommand(HWND client, Command id) { WinSendMsg(client, WM_COMMAND, MPFROMLONG(id), 0); }

void addDropped(HWND client, archivers::FileList names) {
    WinSendMsg(client, WM_COMMAND, MPFROM2SHORT(CMD_ADD, kWithDroppedNames), MPFROMP(&names));
}

std::span<const MenuRow> mainMenu(KeyScheme scheme) { return ofScheme<MenuRow, makeMainMenu>(scheme); }

std::span<const MenuRow> listPopupMenu() {
    static const std::vector<MenuRow> rows = makeListPopup();
    return rows;
}

std::span<const AccelRow> mainAccelerators(KeyScheme scheme) { return ofScheme<AccelRow, makeAccelerators>(scheme); }

std::span<const ToolButton> toolButtons(KeyScheme scheme) { return ofScheme<ToolButton, makeToolButtons>(scheme); }

std::string_view menuHint(ULONG id) {
    const CommandRow *row = rowOf(id);
    return row ? row->hint : std::string_view();
}

namespace {

// The commands a back-end may not be able to do, with the operation each runs.
struct AbilityRow {
    Command id;
    archivers::OperationKind kind;
    const char *refusal; // %1: the format's name (one sentence, to translate whole)
};

constexpr AbilityRow kAbilities[] = {
    {CMD_ADD, archivers::OperationKind::Add, PELZOR_TEXT("%1 archives cannot be added to here.")},
    {CMD_DELETE, archivers::OperationKind::Delete, PELZOR_TEXT("%1 archives cannot be deleted from here.")},
    {CMD_MAKE_EXE, archivers::OperationKind::MakeExe, PELZOR_TEXT("%1 archives cannot be made self-extracting here.")},
    {CMD_TEST, archivers::OperationKind::Test, PELZOR_TEXT("%1 archives cannot be tested here.")},
};

constexpr Command kFormatCommands[] = {CMD_ADD, CMD_DELETE, CMD_MAKE_EXE, CMD_TEST};

} // namespace

std::span<const Command> formatCommands() { return kFormatCommands; }

std::string commandRefusal(const INFO &info, ULONG id) {
    if (info.szArchive.empty() || !info.program)
        return {};
    for (const AbilityRow &row : kAbilities) {
        if (row.id != id)
            continue;
        const archivers::Backend *b = archivers::backendFor(info.program->ini, info.szArchive);
        const archivers::OperationRow &operation = archivers::operationRow(row.kind);
        if (!b || b->can.*operation.can)
            return {};
        // Why it cannot change its archives says nothing of a test.
        if (!b->cannotChange.empty() && row.kind != archivers::OperationKind::Test)
            return std::string(b->cannotChange);
        return formatted(row.refusal, {b->format->name});
    }
    return {};
}

bool runsWhileBusy(ULONG id) {
    const CommandRow *row = rowOf(id);
    return row && row->whileBusy;
}

bool needsArchive(ULONG id) {
    const CommandRow *row = rowOf(id);
    return row && row->needsArchive;
}

AddRequest addRequest(const INFO &info, dialogs::AddChoice choice) {
    archivers::Options o;
    o.addMode = choice.addMode;
    o.speed = choice.speed;
    o.collect = choice.collect;
    o.storePaths = choice.storePaths;
    o.move = choice.move;
    o.eas = choice.eas;
    o.encrypt = choice.encrypt;
    o.encryptNames = choice.encryptNames;
    return AddRequest{info.szArchive, std::move(choice.names), std::nullopt, o};
}

} // namespace app
