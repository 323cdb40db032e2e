// What a screen reader learns of the painted bars through Qt's
// accessibility interfaces (the AT-SPI bridge reads the same ones): the
// buttons by their hints, their state and press action, the status text
// and how a disabled bar and a dark palette look.
#include <QAccessible>
#include <QPalette>

#include "controls_test_support.h"

namespace controls_testing {
namespace {

constexpr LONG kBarHeight = 32;

class AccessibilityTest : public OwnerTest {
protected:
    void SetUp() override {
        OwnerTest::SetUp();
        bar = controls::CreateToolbar(owner, 1, 0, kOwnerHeight - kBarHeight, 0, kBarHeight, SYSCLR_MENU);
        ASSERT_NE(bar, nullptr);
    }

    void addButtons() {
        controls::Toolbar_AddItem(0, bar, "Button", 401, 5, 5, 22, 22, 998, 998, true, true, "Show Help");
        controls::Toolbar_AddItem(0, bar, "Field", 0, 30, 5, 6, 22, 0, 0, false, false, "");
        controls::Toolbar_AddItem(0, bar, "Check", 101, 39, 5, 22, 22, 1, 1, true, true, "Create a new archive file");
    }

    QAccessibleInterface *barInterface() { return QAccessible::queryAccessibleInterface(widget(bar)); }

    HWND bar = nullptr;
};

TEST_F(AccessibilityTest, ToolButtonsAreNamedButtonsWithAPressAction) {
    addButtons();
    QAccessibleInterface *iface = barInterface();
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::ToolBar);
    ASSERT_EQ(iface->childCount(), 2) << "the field is no button";

    struct Case {
        QString name;
        ULONG command;
        QRect localRect; // Qt's coordinates in the bar
        bool checkable;   // stays pressed: checked after the press
    };
    const Case cases[] = {
        {"Show Help", 401, QRect(5, kBarHeight - 27, 22, 22), false},
        {"Create a new archive file", 101, QRect(39, kBarHeight - 27, 22, 22), true},
    };
    for (int i = 0; i < 2; ++i) {
        const Case &c = cases[i];
        SCOPED_TRACE(c.name.toStdString());
        QAccessibleInterface *button = iface->child(i);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(QAccessible::Name), c.name);
        EXPECT_EQ(button->role(), QAccessible::Button);
        EXPECT_FALSE(button->state().disabled);
        EXPECT_EQ(button->state().checkable, c.checkable);
        EXPECT_FALSE(button->state().checked);
        EXPECT_EQ(button->parent(), iface);
        EXPECT_EQ(iface->indexOfChild(button), i);
        EXPECT_EQ(button->rect(), QRect(widget(bar)->mapToGlobal(c.localRect.topLeft()), c.localRect.size()));
        EXPECT_EQ(iface->childAt(button->rect().center().x(), button->rect().center().y()), button);
        QAccessibleActionInterface *action = button->actionInterface();
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});

        recorded() = {};
        action->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_TRUE(recorded().commands.empty()) << "posted, so a dialog it opens does not hold the reader";
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(recorded().commands, std::vector<ULONG>{c.command});
        EXPECT_EQ(button->state().checked, c.checkable);
    }
}

TEST_F(AccessibilityTest, ADisabledBarsButtonsAreDisabledTakeNoPressAndLookGreyed) {
    addButtons();
    const QImage enabled = grabImage(bar);
    WinEnableWindow(bar, false);
    const QImage disabled = grabImage(bar);

    QAccessibleInterface *button = barInterface()->child(0);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->state().disabled);
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(recorded().commands.empty());

    // The image area of the first button changes; the bar around it not.
    const QRect image(7, kBarHeight - 25, 19, 19);
    int changed = 0;
    for (int y = image.top(); y <= image.bottom(); ++y)
        for (int x = image.left(); x <= image.right(); ++x)
            changed += enabled.pixel(x, y) != disabled.pixel(x, y) ? 1 : 0;
    EXPECT_GT(changed, image.width() * image.height() / 4) << "the image is greyed";
    EXPECT_EQ(enabled.pixel(200, 10), disabled.pixel(200, 10));
}

TEST_F(AccessibilityTest, StatusBarIsNamedByItsText) {
    const HWND status = controls::CreateStatusbar(owner, 3, 0, 0, 0, 25, SYSCLR_MENU);
    const HWND item = controls::Statusbar_AddItem(status, 2, 2, 50, 20, "Ready", "8.Helv");
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget(status));
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::StatusBar);
    EXPECT_EQ(iface->text(QAccessible::Name), "Ready");

    // (The offscreen platform has no accessibility bridge to tell of the
    // change; the AT-SPI test reads the text as it changes.)
    controls::Statusbar_SetItemText(item, "Extracting files...");
    EXPECT_EQ(iface->text(QAccessible::Name), "Extracting files...");
}

// A dark palette gives dark bars: the background and both edges come from
// the palette, none of them a fixed light colour.
TEST_F(AccessibilityTest, BarsTakeTheirColoursFromThePalette) {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(40, 40, 44));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Button, QColor(50, 50, 54));
    dark.setColor(QPalette::Light, QColor(90, 90, 96));
    dark.setColor(QPalette::Mid, QColor(30, 30, 33));
    dark.setColor(QPalette::Dark, QColor(20, 20, 22));
    widget(owner)->setPalette(dark);
    addButtons();
    const HWND status = controls::CreateStatusbar(owner, 3, 0, 0, 0, 25, SYSCLR_MENU);
    controls::Statusbar_AddItem(status, 2, 2, 50, 20, "Ready", "8.Helv");

    for (HWND b : {bar, status}) {
        const QImage image = grabImage(b);
        EXPECT_EQ(image.pixelColor(200, 10), dark.color(QPalette::Window));
        EXPECT_EQ(image.pixelColor(200, image.height() - 1), dark.color(QPalette::Dark)) << "the lower edge";
        EXPECT_EQ(image.pixelColor(200, 0), dark.color(QPalette::Light)) << "the upper edge";
        for (int y = 0; y < image.height(); ++y)
            for (int x = 120; x < 300; x += 3) // right of the buttons and the status text
                ASSERT_LT(image.pixelColor(x, y).lightness(), 128) << x << "," << y << " is light";
    }
}

} // namespace
} // namespace controls_testing
