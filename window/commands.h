#pragma once
// The main window's commands: one typed table holds each command's menu
// text, accelerators, tool button, hint texts and handler; the menu bar,
// the list's pop-up menu, the accelerators, the tool bar and the menu hints
// are produced from it. An id that is not in the table is a programming
// error (see platform/assertion.h).
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/info.h"
#include "platform/frame.h"
#include "platform/key_scheme.h"

namespace dialogs {
struct AddChoice;
}

namespace app {

struct AddRequest;

// The numbers are those the commands always had; the requests that
// commands post to the worker use the same ones (core/requests.h).
enum Command : platform::ULONG {
    CMD_FILE_MENU = 100,
    CMD_NEW = 101,
    CMD_OPEN = 102,
    CMD_CLOSE = 103,
    CMD_EXIT = 104,
    CMD_RELOAD = 105,
    // File's list of the archives opened last: the first, the next ... up
    // to kMostRecentArchives (core/recent_archives.h).
    CMD_RECENT_FIRST = 120,
    CMD_ACTION_MENU = 200,
    CMD_ADD = 201,
    CMD_DELETE = 202,
    CMD_VIEW = 203,
    CMD_EXTRACT = 204,
    CMD_MAKE_EXE = 205,
    CMD_SELECT_ALL = 206,
    CMD_DESELECT_ALL = 207,
    CMD_CANCEL = 208,
    CMD_FOLDER_VIEW = 209,
    CMD_FILTER = 210,
    CMD_EXTRACT_HERE = 211,
    CMD_TEST = 212,
    CMD_OPTIONS_MENU = 300,
    CMD_SETTINGS = 301,
    CMD_ARCHIVERS = 302,
    CMD_ARCHIVER_OUTPUT = 303,
    CMD_HELP_MENU = 400,
    CMD_HELP = 401,
    CMD_ABOUT = 403,
};

platform::MRESULT runCommand(platform::HWND client, platform::ULONG id, platform::ULONG msg, platform::MPARAM mp1,
                             platform::MPARAM mp2);

// Sends the command to the client, as a menu choice would.
void sendCommand(platform::HWND client, Command id);
// The Add command for names dropped on the window: "Add dropped files"
// opens with them.
void addDropped(platform::HWND client, archivers::FileList names);
// The add the dialog's choice asks for, on the open archive.
AddRequest addRequest(const INFO &info, dialogs::AddChoice choice);

struct ToolButton {
    Command command;
    platform::LONG x;
    platform::ULONG bitmap;
    std::string hint; // its tool tip, with the command's key
    bool check; // a check button: pressed while what it switches is on
};

// The menu bar and the accelerators with the keys of the scheme; the
// pop-up menu shows none.
std::span<const platform::MenuRow> mainMenu(platform::KeyScheme scheme);
std::span<const platform::MenuRow> listPopupMenu();
std::span<const platform::AccelRow> mainAccelerators(platform::KeyScheme scheme);
// In the order they stand on the bar, their hints naming the scheme's keys.
std::span<const ToolButton> toolButtons(platform::KeyScheme scheme);
// The menu bar, the accelerators and the tool tips with info.keys' keys,
// made anew.
void applyKeyScheme(INFO &info);
// After the Settings dialog's OK: the list's selection style and the keys.
void applySettings(INFO &info);
// The status text while a menu item is selected; "" for none.
std::string_view menuHint(platform::ULONG id);
// Why the open archive's back-end cannot do the command, for its tool tip;
// "" when it can, or when the command does not depend on the format.
std::string commandRefusal(const INFO &info, platform::ULONG id);
// The commands that depend on what the archive's back-end can do.
std::span<const Command> formatCommands();

// After an archive was listed: it goes first in File's list of recent
// archives and into the desktop's recently used files.
void noteOpenedArchive(INFO &info);

// Whether the command stays available while a request runs (and the
// window is otherwise disabled): only while one runs.
bool runsWhileBusy(platform::ULONG id);
// Whether the command works on the open archive, and so is off while none is.
bool needsArchive(platform::ULONG id);

} // namespace app
