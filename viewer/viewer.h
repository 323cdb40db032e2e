#pragma once
// The internal viewer: a top-level window of its own per viewed file, with
// the file's text read-only, a menu, accelerators, a tool bar, a status
// line, and searching. The main window opens one by the class name and
// resource id of core/viewing.h, with an app::ViewerStart as creation data,
// and shows it; the first show reads the file (at most 16 MiB) and deletes it.
#include <string>

#include "platform/key_scheme.h"
#include "platform/window.h"

namespace platform {
class HelpInstance;
class MessageBoxes;
class Profile;
}

namespace viewer {

// The viewer record: one per viewer window, owned by it.
struct WINDATA {
    platform::HWND hwndClient = nullptr;
    platform::HWND hwndFrame = nullptr;
    platform::HWND hwndTitleBar = nullptr;
    platform::HWND hwndMenu = nullptr;
    platform::HWND hwndToolbar = nullptr;
    platform::HWND hwndStatusbar = nullptr;
    platform::HWND hwndStatus = nullptr; // the status line: all viewer messages go here
    bool fLoadPending = true;
    platform::HWND hwndMLE = nullptr;
    std::string szFileName;
    std::string szSearchText;
    std::string szLastSearchText;
    bool fMatchCase = false;
    platform::Profile *userProfile = nullptr;
    platform::HelpInstance *help = nullptr;
    platform::MessageBoxes *boxes = nullptr;
    platform::KeyScheme keys = platform::KeyScheme::Classic; // the keys its tool tips name
};

// Registers the window class "ViewWindow", the frame's menu and
// accelerators (3000 with the Classic keys, 3001 with the Desktop keys) and
// the Search dialog's template (1150).
bool registerViewer();

// At the end of the program: the viewers still open are closed as their
// Close does it (their positions stored, so the one opened last is what
// the next viewer restores) and destroyed, in the order they were opened.
void closeAllViewers();

platform::MRESULT wpViewer(platform::HWND hwnd, platform::ULONG msg, platform::MPARAM mp1, platform::MPARAM mp2);
platform::MRESULT wpidw_SearchDlg(platform::HWND hwnd, platform::ULONG msg, platform::MPARAM mp1,
                                  platform::MPARAM mp2);

// The record of a viewer's client window (null for another window).
WINDATA *recordOf(platform::HWND client);

// The Search dialog (template 1150) on the record: true after OK.
bool runSearchDialog(platform::HWND client, WINDATA &record);
// Searching forward from the cursor; the status line says when the text
// does not occur (again).
void searchCommand(platform::HWND client);
void againCommand(platform::HWND client);

} // namespace viewer
