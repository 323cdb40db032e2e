#pragma once
// A programming error that the program reports (platform/assertion.h)
// fails the test that ran into it, in every build type.
#include <gtest/gtest.h>

#include "platform/assertion.h"

namespace testing_support {

inline void failTestsOnAssertions() {
    platform::setAssertionHandler([](const std::string &text) { ADD_FAILURE() << "Assertion failed.\n" << text; });
}

} // namespace testing_support
