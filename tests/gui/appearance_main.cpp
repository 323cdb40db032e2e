// The appearance tests' main: the palette asked for (PELZOR_DARK=1: a dark
// one, as a dark desktop gives) before any window is made.
#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <gtest/gtest.h>

#include "tests/support/assertions.h"

#include "window/main_window.h"
#include "viewer/viewer.h"

namespace {

// Sets up the process that runs the appearance tests: a QApplication with either the desktop's
// palette or the dark one built here, then the window classes and the viewer registered, then
// GoogleTest. Colours not set here keep the value a default QPalette gives them.
QPalette darkPalette() {
    QPalette p;
    const QColor window(45, 45, 48), base(30, 30, 32), text(225, 225, 225);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(55, 55, 58));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Light, QColor(85, 85, 90));
    p.setColor(QPalette::Midlight, QColor(70, 70, 74));
    p.setColor(QPalette::Mid, QColor(35, 35, 37));
    p.setColor(QPalette::Dark, QColor(22, 22, 24));
    p.setColor(QPalette::Shadow, QColor(0, 0, 0));
    p.setColor(QPalette::Highlight, QColor(42, 111, 214));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

} // namespace

int main(int argc, char **argv) {
    // Qt picks its platform plugin while QApplication is constructed, so the default must be in
    // the environment before that; a value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (qgetenv("PELZOR_DARK") == "1")
        QApplication::setPalette(darkPalette());
    // A failed registration ends the run with exit code 1 before a test starts.
    if (!app::registerWindowClasses() || !viewer::registerViewer())
        return 1;
    ::testing::InitGoogleTest(&argc, argv);
    testing_support::failTestsOnAssertions();
    return RUN_ALL_TESTS();
}
