/*
 * Builds the text of a failed assertion and sends it to one place: the handler if one is set,
 * standard error in a release build or while no boxes are set, otherwise the message box. The
 * program goes on afterwards unless the box is answered with No.
 */
#include "platform/assertion.h"

#include <cstdio>
#include <cstdlib>

#include "platform/message_box.h"

namespace platform {
namespace {

// Not owned; must stay alive while it is set here.
MessageBoxes *assertionBoxes = nullptr;

std::function<void(const std::string &)> &assertionHandler() {
    static std::function<void(const std::string &)> handler;
    return handler;
}

#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

} // namespace

std::string assertionText(const char *expression, const char *module, int line) {
    // No window system keeps a last error here.
    char buffer[512];
    // snprintf cuts the text at 511 characters, so a very long expression loses its end.
    std::snprintf(buffer, sizeof buffer, "Line: %d\nFile: %s\nLast Error: %p\nExpression: %s\n", line, module,
                  static_cast<void *>(nullptr), expression);
    return buffer;
}

void setAssertionBoxes(MessageBoxes *boxes) { assertionBoxes = boxes; }

void setAssertionHandler(std::function<void(const std::string &)> handler) {
    assertionHandler() = std::move(handler);
}

void assertionFailed(const char *expression, const char *module, int line) {
    const std::string text = assertionText(expression, module, line);
    if (assertionHandler()) {
        assertionHandler()(text);
        return;
    }
    if (!kDebugBuild || !assertionBoxes) {
        std::fprintf(stderr, "Assertion failed.\n%s", text.c_str());
        return;
    }
    if (assertionBoxes->show("Assertion failed. Continue?", text, MB_YESNO | MB_MOVEABLE | MB_ERROR) == MBID_NO)
        std::exit(1);
}

} // namespace platform
