// The desktop's services over a real session bus: what the file manager
// and the notification service are asked, and the folder opened where no
// file manager answers. The services are played here, on a connection of
// their own; the program's calls go out on the session bus as always.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <gtest/gtest.h>
#include <ostream>

#include "platform/desktop_services.h"
#include "platform/shell.h"
#include "tests/support/qt_test_support.h"

namespace {

using platform::kFileManagerPath;
using platform::kFileManagerService;
using platform::kNotificationsPath;
using platform::kNotificationsService;
using testing_support::waitUntil;

// One call as the service got it: its method and its arguments as text.
struct Call {
    std::string method;
    std::vector<std::string> arguments;
    // Lets the tests compare whole lists of calls, method and arguments together.
    bool operator==(const Call &) const = default;
};
void PrintTo(const Call &c, std::ostream *os) {
    *os << c.method;
    for (const std::string &a : c.arguments)
        *os << " [" << a << "]";
}

std::string textOf(const QVariant &value) {
    // A list becomes one text with '|' between its items. Types that QVariant cannot turn into a
    // string come out empty.
    if (value.userType() == QMetaType::QStringList)
        return value.toStringList().join('|').toStdString();
    return value.toString().toStdString();
}

// A service object that records every call and answers it.
class RecordingService : public QDBusVirtualObject {
public:
    // The tests pass the service's name here, as both services use the same name for their
    // interface.
    explicit RecordingService(QString interface) : interface_(std::move(interface)) {}
    QString introspect(const QString &) const override { return {}; }
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override {
        // Calls on other interfaces are left to Qt and not recorded, so the counts in the tests
        // hold only calls meant for the service.
        if (message.interface() != interface_)
            return false;
        Call call{message.member().toStdString(), {}};
        for (const QVariant &argument : message.arguments())
            call.arguments.push_back(textOf(argument));
        calls.push_back(call);
        // Notify has to return an unsigned number, the notification's id, hence 7u and not 7; the
        // file manager's methods return nothing.
        connection.send(message.member() == "Notify" ? message.createReply(QVariant(7u)) : message.createReply());
        // Tells Qt that the message was handled, so that it sends no error reply of its own.
        return true;
    }
    std::vector<Call> calls;

private:
    QString interface_;
};

// Takes the place of the desktop's shell and reports success every time. A path in opened shows
// that the folder was opened directly and not through the file manager.
class RecordingShell : public platform::Shell {
public:
    bool open(const std::string &path) override {
        opened.push_back(path);
        return true;
    }
    bool start(const std::string &, const std::vector<std::string> &) override { return true; }
    std::vector<std::string> opened;
};

class DesktopServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Without a bus no test here can say anything, so they are skipped and not failed.
        if (!QDBusConnection::sessionBus().isConnected())
            GTEST_SKIP() << "no session bus: run under dbus-run-session";
        ASSERT_TRUE(services.isConnected());
    }
    void TearDown() override {
        // The connection is looked up by its name, so the next test gets the same one again.
        // Whatever stayed registered would still answer there, and the test without a file manager
        // needs that name to be free. Both services are withdrawn, whichever the test offered.
        services.unregisterObject(kFileManagerPath);
        services.unregisterObject(kNotificationsPath);
        services.unregisterService(kFileManagerService);
        services.unregisterService(kNotificationsService);
    }

    void offer(const char *service, const char *path, RecordingService &object) {
        // The object comes before the name, so that whoever sees the name on the bus also finds
        // the object behind it. The connection keeps only a pointer, so the object has to live as
        // long as calls may come.
        ASSERT_TRUE(services.registerVirtualObject(path, &object));
        ASSERT_TRUE(services.registerService(service));
    }
    // Whether the program's connection sees the service yet.
    static bool onTheBus(const char *service) {
        return QDBusConnection::sessionBus().interface()->isServiceRegistered(service).value();
    }

    // A second connection in the same process: calls leave on sessionBus() and come back in here
    // through the bus, which needs a running event loop. That is why the tests wait with
    // waitUntil.
    QDBusConnection services = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "test-services");
    RecordingShell shell;
    // Declared after shell, which it is given, because members are built in this order and
    // destroyed in reverse.
    platform::SessionBusDesktop desktop{shell};
};

TEST_F(DesktopServicesTest, TheFileManagerShowsTheFilesSelected) {
    RecordingService fileManager(kFileManagerService);
    offer(kFileManagerService, kFileManagerPath, fileManager);
    ASSERT_TRUE(waitUntil([] { return onTheBus(kFileManagerService); }));
    // A blank, a '%' and a byte that is not UTF-8 reach it as their bytes.
    desktop.showItems({"/home/me/out/my notes.txt", "/home/me/out/100%", "/home/me/out/caf\xe9"}, "/home/me/out");
    ASSERT_TRUE(waitUntil([&] { return !fileManager.calls.empty(); }));
    // The three files travel in one call as a list of URIs: the blank becomes %20, the '%' becomes
    // %25 and the byte e9 becomes %E9. The second argument, the startup id, is empty.
    const Call expected{"ShowItems",
                        {"file:///home/me/out/my%20notes.txt|file:///home/me/out/100%25|file:///home/me/out/caf%E9", ""}};
    EXPECT_EQ(fileManager.calls, std::vector<Call>{expected});
    // Nothing else is opened: the file manager took it.
    QCoreApplication::processEvents();
    EXPECT_TRUE(shell.opened.empty());
}

TEST_F(DesktopServicesTest, WithoutFilesTheFolderItselfIsShown) {
    RecordingService fileManager(kFileManagerService);
    offer(kFileManagerService, kFileManagerPath, fileManager);
    ASSERT_TRUE(waitUntil([] { return onTheBus(kFileManagerService); }));
    desktop.showItems({}, "/home/me/out");
    ASSERT_TRUE(waitUntil([&] { return !fileManager.calls.empty(); }));
    // An empty list of files changes the method too: ShowFolders with the folder, not ShowItems
    // with nothing.
    EXPECT_EQ(fileManager.calls, (std::vector<Call>{{"ShowFolders", {"file:///home/me/out", ""}}}));
    EXPECT_TRUE(shell.opened.empty());
}

TEST_F(DesktopServicesTest, WithoutAFileManagerOnTheBusTheFolderIsOpened) {
    // A file manager already on this bus would take the call, and the wait below would then fail
    // for no fault of the program.
    ASSERT_FALSE(onTheBus(kFileManagerService));
    desktop.showItems({"/home/me/out/a.txt"}, "/home/me/out");
    ASSERT_TRUE(waitUntil([&] { return !shell.opened.empty(); }));
    // The folder is opened, not the file in it, which a program for text might otherwise have
    // shown.
    EXPECT_EQ(shell.opened, std::vector<std::string>{"/home/me/out"});
}

TEST_F(DesktopServicesTest, ANotificationCarriesTheProgramSummaryAndBody) {
    RecordingService notifications(kNotificationsService);
    offer(kNotificationsService, kNotificationsPath, notifications);
    ASSERT_TRUE(waitUntil([] { return onTheBus(kNotificationsService); }));
    desktop.notify("Pelzor", "Extracted 20,000 files (1.2 GiB) to ~/x");
    ASSERT_TRUE(waitUntil([&] { return !notifications.calls.empty(); }));
    ASSERT_EQ(notifications.calls.size(), 1u);
    const Call &call = notifications.calls[0];
    EXPECT_EQ(call.method, "Notify");
    // Checked before the arguments are read by place. The ones not compared below may be empty for
    // lack of a text form, such as the map of hints.
    ASSERT_EQ(call.arguments.size(), 8u);
    EXPECT_EQ(call.arguments[0], "Pelzor");                                 // the application
    EXPECT_EQ(call.arguments[3], "Pelzor");                                 // summary
    EXPECT_EQ(call.arguments[4], "Extracted 20,000 files (1.2 GiB) to ~/x"); // body
    EXPECT_TRUE(shell.opened.empty());
}

} // namespace

// GoogleTest takes its own options out of argv first, and Qt gets what is left.
int main(int argc, char **argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Has to exist before any test runs, since D-Bus messages are delivered through its event
    // loop. No windows are made, so the core application is enough.
    QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
