#pragma once
// User messages: every notice, error and question is a message box with a
// title, a text, buttons and an icon. The numbers are those the program has
// always used, so a style reads the same everywhere (0x4040: movable error).
#include <string>
#include <vector>

#include "platform/translation.h"

namespace platform {

enum MessageBoxStyle : unsigned {
    MB_OK = 0x0000,
    MB_OKCANCEL = 0x0001,
    MB_YESNO = 0x0004,
    MB_QUERY = 0x0010, // question icon
    MB_WARNING = 0x0020,
    MB_INFORMATION = 0x0030,
    MB_ERROR = 0x0040,
    MB_MOVEABLE = 0x4000,
};

enum MessageBoxAnswer : int {
    MBID_ERROR = 0xffff,
    MBID_OK = 1,
    MBID_CANCEL = 2,
    MBID_YES = 6,
    MBID_NO = 7,
};

// Shows boxes; the window layer shows real ones, tests record them.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual int show(const std::string &title, const std::string &text, unsigned style) = 0;
    // The same with more to read on request ("Details"); boxes that cannot
    // offer it show the text alone.
    virtual int showWithDetails(const std::string &title, const std::string &text, unsigned style,
                                const std::string &) {
        return show(title, text, style);
    }

    // A question whose answers are these buttons, in order, the last one the
    // way out (Cancel); the index of the one chosen, or -1 when none was.
    // Boxes that cannot offer them ask OK or Cancel: OK is the first button.
    virtual int choose(const std::string &title, const std::string &text, const std::vector<std::string> &buttons) {
        return show(title, text, MB_OKCANCEL | MB_QUERY | MB_MOVEABLE) == MBID_OK && !buttons.empty() ? 0 : -1;
    }

    int error(const std::string &text) { return show(PELZOR_TEXT("Error"), text, MB_MOVEABLE | MB_ERROR); }
    int error(const std::string &text, const std::string &details) {
        return details.empty() ? error(text) : showWithDetails(PELZOR_TEXT("Error"), text, MB_MOVEABLE | MB_ERROR, details);
    }
    int information(const std::string &text) {
        return show(PELZOR_TEXT("Information"), text, MB_MOVEABLE | MB_INFORMATION);
    }
};

// Writes each box to standard error and answers its first button; for the
// program's text-only uses.
class ConsoleMessageBoxes : public MessageBoxes {
public:
    int show(const std::string &title, const std::string &text, unsigned style) override;
};

} // namespace platform
