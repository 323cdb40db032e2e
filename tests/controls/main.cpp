// The controls are widgets: this main() owns a QApplication, on the
// offscreen platform unless told otherwise (also when the tests are only
// listed, where no test environment is set).
#include <QApplication>
#include <gtest/gtest.h>

namespace {

// The offscreen platform cannot grab the mouse and says so at every
// capture; the tool bar's tracking works without it there.
QtMessageHandler previousHandler = nullptr;

void quietAboutMouseGrabs(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (message.contains(QLatin1String("does not support grabbing the mouse")) || !previousHandler)
        return;
    previousHandler(type, context, message);
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    previousHandler = qInstallMessageHandler(quietAboutMouseGrabs);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
