#include <QApplication>
#include <gtest/gtest.h>

#include "tests/support/assertions.h"

#include "window/main_window.h"
#include "viewer/viewer.h"

int main(int argc, char **argv) {
    // Test discovery runs this at build time too, with no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (!app::registerWindowClasses() || !viewer::registerViewer())
        return 1;
    ::testing::InitGoogleTest(&argc, argv);
    testing_support::failTestsOnAssertions();
    return RUN_ALL_TESTS();
}
