// The viewer is widgets: this main() owns a QApplication, on the offscreen
// platform unless told otherwise.
#include <QApplication>
#include <gtest/gtest.h>

#include "controls/status_bar.h"
#include "controls/toolbar.h"
#include "viewer/viewer.h"

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    if (!viewer::registerViewer() || !controls::WinRegisterToolbar(0) || !controls::WinRegisterStatusbar(0))
        return 1;
    return RUN_ALL_TESTS();
}
