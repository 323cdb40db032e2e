#pragma once
// The main window's commands, looked up by id in a table; an id that is not
// there is ignored.
#include "app/info.h"

namespace app {

platform::MRESULT runCommand(platform::HWND client, platform::ULONG id, platform::ULONG msg, platform::MPARAM mp1,
                             platform::MPARAM mp2);

} // namespace app
