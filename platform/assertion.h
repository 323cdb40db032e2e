#pragma once
// Programming errors, such as a command or message that reaches no handler.
// A debug build shows the assertion box ("Assertion failed. Continue?",
// Yes goes on, No ends the program with exit code 1); a release build
// writes the same text to standard error. Tests put a handler of their own
// in place, so that such an error fails the test in every build.
#include <functional>
#include <string>

namespace platform {

class MessageBoxes;

// "Line: %d\nFile: %s\nLast Error: %p\nExpression: %s\n"
std::string assertionText(const char *expression, const char *module, int line);

// Where a debug build shows the box; without one it writes to standard error.
void setAssertionBoxes(MessageBoxes *boxes);
// Replaces the box and the text output (an empty function restores them).
void setAssertionHandler(std::function<void(const std::string &text)> handler);

void assertionFailed(const char *expression, const char *module, int line);

} // namespace platform

// Checks a condition that only a programming error makes false.
#define PELZOR_ASSERT(expression, module)                                                                    \
    do {                                                                                                   \
        if (!(expression))                                                                                 \
            ::platform::assertionFailed(#expression, module, __LINE__);                                    \
    } while (false)
