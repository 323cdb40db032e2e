#pragma once
// The product information box.
#include <string>

#include "platform/messages.h"

namespace platform {
class MessageBoxes;
}

namespace dialogs {

inline constexpr platform::ULONG IDW_ABOUT = 90;

// "Last build: Mar 19 1996 at 01:09:33" for the given build date and time.
std::string buildLine(const char *date, const char *time);

platform::MRESULT wpidw_AboutDlg(platform::HWND hwnd, platform::ULONG msg, platform::MPARAM mp1,
                                 platform::MPARAM mp2);
void showAboutDialog(platform::HWND owner, platform::MessageBoxes &boxes);

} // namespace dialogs
