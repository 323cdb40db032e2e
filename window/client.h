#pragma once
// The main window's client: tool bar on top, status bar at the bottom, the
// list of entries in between; it runs the commands and handles the
// worker's reports.
#include <string>

#include "window/window_state.h"

namespace app {

inline constexpr const char *kClientClass = "Pelzor";
inline constexpr platform::ULONG ID_TOOLBAR = 1;
inline constexpr platform::ULONG ID_STATUSBAR = 3;

platform::MRESULT wpClient(platform::HWND hwnd, platform::ULONG msg, platform::MPARAM mp1, platform::MPARAM mp2);

// Lists the archive the command line named, once the worker is ready.
bool openArchiveNamedAtStart(INFO &info);

// The pause before a step that follows another (the first listing once the
// worker is ready, the listing after an add or a delete): the window paints
// meanwhile.
inline constexpr int kPauseMs = 100;

} // namespace app
