#pragma once
// The password dialog: an archiver asks for an archive's (or an entry's)
// password, or for a new one to encrypt with (typed twice).
#include <optional>

#include "archivers/password.h"
#include "dialogs/program_dialog.h"
#include "platform/dialog.h"
#include "platform/messages.h"
#include "platform/secret.h"

namespace dialogs {

inline constexpr platform::ULONG IDW_PASSWORD = 110;

// The ids of its controls, in its template, its procedure and the tests.
namespace password {
enum Control : platform::ULONG {
    ID_ARCHIVE = 3,
    ID_ENTRY = 4,
    ID_WRONG = 5,
    ID_PASSWORD = 6,
    ID_CONFIRM_LABEL = 7,
    ID_CONFIRM = 8,
    ID_SHOW = 9,
};
} // namespace password

struct PasswordCall : DialogCall {
    archivers::PasswordQuestion question;
    std::optional<platform::Secret> answer; // after OK
};

// Its template and procedure, opened with a PasswordCall.
extern const ProgramDialog passwordDialog;

// Runs the dialog: the password, or nothing on Cancel. The fields are
// emptied as it ends.
std::optional<platform::Secret> askPassword(platform::HWND owner, app::INFO &info,
                                            const archivers::PasswordQuestion &question);

} // namespace dialogs
