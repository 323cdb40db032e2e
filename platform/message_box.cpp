/*
 * Prints each box to standard error and answers without waiting: yes for yes/no buttons, otherwise
 * OK.
 */
#include "platform/message_box.h"

#include <cstdio>

namespace platform {

int ConsoleMessageBoxes::show(const std::string &title, const std::string &text, unsigned style) {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    return (style & 0x000f) == MB_YESNO ? MBID_YES : MBID_OK;
}

} // namespace platform
