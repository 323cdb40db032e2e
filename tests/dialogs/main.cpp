// The dialogs are widgets: this main() owns a QApplication, on the offscreen
// platform unless told otherwise (also when the tests are only listed,
// where no test environment is set), and registers the program's templates.
#include <QApplication>
#include <gtest/gtest.h>

#include "tests/support/assertions.h"

#include "platform/dialog.h"
#include "dialogs/templates.h"

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    testing_support::failTestsOnAssertions();
    QApplication application(argc, argv);
    platform::registerDialogTemplates(dialogs::dialogTemplates());
    return RUN_ALL_TESTS();
}
