#pragma once
// The View command (203): each selected entry is extracted by the worker
// into a directory of its own, then opened in list order: an archive in a
// new Pelzor, other files in the internal viewer or, when "ExtProgram" is
// set, through the desktop.
#include "core/info.h"
#include "core/viewing.h"
#include "platform/translation.h"

namespace app {

// What the user is told when the desktop's program for a file could not
// open it (%1: the file), also when it fails after it was started.
inline constexpr const char *kUnableToViewEdit = PELZOR_TEXT("Unable to view/edit %1.");

// The command: prepares the request and posts it; nothing while no archive
// is open, nothing is selected or another request is pending.
platform::MRESULT viewCommand(platform::HWND client, platform::ULONG msg, platform::MPARAM mp1,
                              platform::MPARAM mp2);

// The worker's report of the request: opens what was extracted, in order.
void viewReport(INFO &info, ViewJob &job);

} // namespace app
