#pragma once
// The product information box.
#include <string>

#include "platform/dialog.h"
#include "platform/messages.h"

namespace platform {
class MessageBoxes;
}

namespace dialogs {

inline constexpr platform::ULONG IDW_ABOUT = 90;

// The ids of its controls, in its template, its procedure and the tests.
namespace about {
enum Control : platform::ULONG {
    ID_BUILD_LINE = 3,
    ID_VERSION_LINE = 4,
};
} // namespace about

// Its template: the controls in order.
const platform::DlgTemplate &aboutTemplate();

// "Last build: Mar 19 1996 at 01:09:33" for the given build date and time.
std::string buildLine(const char *date, const char *time);

platform::MRESULT wpidw_AboutDlg(platform::HWND hwnd, platform::ULONG msg, platform::MPARAM mp1,
                                 platform::MPARAM mp2);
void showAboutDialog(platform::HWND owner, platform::MessageBoxes &boxes);

} // namespace dialogs
