#pragma once
// The main window's client: tool bar on top, status bar at the bottom, the
// list of entries in between; it runs the commands and handles the
// worker's reports.
#include <string>

#include "core/info.h"
#include "core/requests.h"

namespace app {

inline constexpr const char *kClientClass = "Pelzor";
inline constexpr const char *kProductName = "Pelzor";
inline constexpr platform::ULONG ID_TOOLBAR = 1;
inline constexpr platform::ULONG ID_STATUSBAR = 3;

platform::MRESULT wpClient(platform::HWND hwnd, platform::ULONG msg, platform::MPARAM mp1, platform::MPARAM mp2);

INFO *infoOf(platform::HWND client);
void setStatus(INFO &info, const std::string &text);
// Sets the frame's title to "Pelzor [archive]", or "Pelzor" without one.
void setTitle(INFO &info, const std::string &archive);
// Menu items on or off for the window's state: busy or not, an archive
// open or not.
void showCommandState(INFO &info);
// Disables the window and posts the request; the report enables it again.
// Posts the request with its inputs taken from the record, or as given.
void postRequest(INFO &info, int code);
void postRequest(INFO &info, int code, WorkRequest request);
// Lists the archive the command line named, once the worker is ready.
bool openArchiveNamedAtStart(INFO &info);

} // namespace app
