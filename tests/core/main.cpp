// The worker's tests need an event loop on the main thread for the reports
// and status texts it sends there, so this main() owns a QCoreApplication.
#include <QCoreApplication>
#include <gtest/gtest.h>

#include "tests/support/assertions.h"

int main(int argc, char **argv) {
    ::testing::InitGoogleTest(&argc, argv);
    testing_support::failTestsOnAssertions();
    QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
