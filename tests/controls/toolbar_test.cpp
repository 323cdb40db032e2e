// The tool bar driven by real mouse events: what its owner is told, and
// how its buttons look.
#include <set>
#include <QFile>
#include <QIcon>
#include <QPixmap>
#include <string>

#include "controls_test_support.h"

namespace controls_testing {
namespace {

using controls::CreateToolbar;
using controls::Toolbar_AddItem;

// An item of 22 placed 5 above the bottom leaves 5 free above it too: 5 + 22 + 5 = 32.
constexpr LONG kBarHeight = 32;
constexpr LONG kItemY = 5;
constexpr LONG kItemSize = 22;

class ToolbarTest : public OwnerTest {
protected:
    void SetUp() override {
        OwnerTest::SetUp();
        bar = CreateToolbar(owner, 1, 0, kOwnerHeight - kBarHeight, 0, kBarHeight, SYSCLR_MENU);
        ASSERT_NE(bar, nullptr);
    }

    // Items differ in x but share their height and size, so on(x) finds any of them again. The
    // result is the slot the item took, counted from 0.
    LONG add(const char *kind, ULONG command, LONG x, ULONG bitmap = 1, ULONG pressedBitmap = 0,
             const char *hint = "") {
        return Toolbar_AddItem(0, bar, kind, command, x, kItemY, kItemSize, kItemSize, bitmap, pressedBitmap, true,
                               true, hint);
    }

    // The middle of the item added at x.
    QPoint on(LONG x) const { return qtPoint(bar, x + kItemSize / 2, kItemY + kItemSize / 2); }
    // In Qt's coordinates, so y is 52 in a bar that ends at 31. The event is still sent to the
    // bar's widget, as it would be while the bar holds the mouse.
    QPoint belowTheBar() const { return {10, static_cast<int>(kBarHeight) + 20}; }

    void press(QPoint at) { QTest::mousePress(widget(bar), Qt::LeftButton, {}, at); }
    void release(QPoint at) { QTest::mouseRelease(widget(bar), Qt::LeftButton, {}, at); }
    void click(QPoint at) {
        press(at);
        release(at);
    }

    HWND bar = nullptr;
};

TEST_F(ToolbarTest, PushButtonSendsItsCommandOnceWhenReleasedOverIt) {
    add("Button", 401, 5);
    add("Button", 101, 39);

    // The press alone takes the mouse capture, so that the bar also hears of a release outside its
    // window.
    press(on(5));
    EXPECT_TRUE(recorded().commands.empty()) << "a push button waits for the release";
    EXPECT_EQ(QWidget::mouseGrabber(), widget(bar)) << "the bar tracks the button";
    // Three right and two down from the middle is still well inside the 22 pixels of the button:
    // small movements must not cancel the press.
    QTest::mouseMove(widget(bar), on(5) + QPoint(3, 2));
    release(on(5) + QPoint(3, 2));

    EXPECT_EQ(recorded().commands, std::vector<ULONG>{401});
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST_F(ToolbarTest, PushButtonReleasedElsewhereSendsNothingAndLooksUnpressedAgain) {
    add("Button", 401, 5);
    add("Button", 101, 39);
    add("Field", 0, 70);
    // Taken before any press, as the look that each case must come back to. The cases share one
    // bar, so a button left pressed would also show in the next case.
    const QImage untouched = grabImage(bar);

    struct Case {
        const char *where;
        QPoint at;
    };
    const Case cases[] = {
        {"off the bar", belowTheBar()},
        {"over another button", on(39)},
        {"over a field", on(70)},
        {"over the empty bar", on(100)},
    };
    // The release over the other button must send neither command: not 401, which was left, nor
    // 101, which was never pressed.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.where);
        recorded() = {};
        press(on(5));
        EXPECT_NE(grabImage(bar), untouched) << "pressed while button 1 is held on it";
        QTest::mouseMove(widget(bar), c.at);
        release(c.at);
        EXPECT_TRUE(recorded().commands.empty());
        EXPECT_EQ(grabImage(bar), untouched);
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    }
}

TEST_F(ToolbarTest, CheckButtonSendsOnEveryPressAndAlternates) {
    add("Check", 7, 5, 1, 2);
    const QImage up = grabImage(bar);

    press(on(5));
    EXPECT_EQ(recorded().commands, std::vector<ULONG>{7}) << "a check button acts on the press";
    // Checked between press and release, since a capture dropped only at the release would come
    // too late for a dialog opened by the command.
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr) << "the command may open a dialog, which needs the mouse";
    release(on(5));
    const QImage down = grabImage(bar);
    EXPECT_NE(down, up) << "stays pressed after the release";

    // The second click brings back the first look and the third the pressed one, so the state
    // alternates; each of the three presses sends the command, whichever way the state turns.
    click(on(5));
    EXPECT_EQ(grabImage(bar), up);
    click(on(5));
    EXPECT_EQ(grabImage(bar), down);
    EXPECT_EQ(recorded().commands, (std::vector<ULONG>{7, 7, 7}));
}

// The state a check button stands for changed elsewhere (a menu item, a
// key): the button shows it as a press would, and sends nothing.
TEST_F(ToolbarTest, ACheckButtonShowsAStateSetFromOutsideWithoutSendingItsCommand) {
    add("Check", 7, 5, 1, 2);
    add("Button", 8, 39);
    const QImage up = grabImage(bar);
    // Two clicks give the picture of the checked state and leave the button unchecked again. They
    // send commands of their own, which is why the record is cleared afterwards.
    click(on(5));
    const QImage down = grabImage(bar);
    click(on(5));
    recorded() = {};

    EXPECT_TRUE(controls::Toolbar_CheckItem(bar, 7, true));
    EXPECT_EQ(grabImage(bar), down);
    EXPECT_TRUE(controls::Toolbar_CheckItem(bar, 7, true)) << "again: no change";
    EXPECT_EQ(grabImage(bar), down);
    EXPECT_TRUE(controls::Toolbar_CheckItem(bar, 7, false));
    EXPECT_EQ(grabImage(bar), up);
    EXPECT_TRUE(recorded().commands.empty());
    // Refused for two reasons: item 8 exists but is a push button, and no item has the command 99.
    // Neither call may change the picture.
    EXPECT_FALSE(controls::Toolbar_CheckItem(bar, 8, true)) << "a push button has no state";
    EXPECT_FALSE(controls::Toolbar_CheckItem(bar, 99, true));
    EXPECT_EQ(grabImage(bar), up);

    // Checked from outside, the next press turns it off.
    controls::Toolbar_CheckItem(bar, 7, true);
    // The single command in the record comes from this click; setting the state just before it
    // sent nothing.
    click(on(5));
    EXPECT_EQ(grabImage(bar), up);
    EXPECT_EQ(recorded().commands, std::vector<ULONG>{7});
}

TEST_F(ToolbarTest, KindTextChoosesTheBehaviourWhateverItsCase) {
    struct Case {
        const char *kind;
        std::size_t commandsAfterPress;
        std::size_t commandsAfterRelease;
    };
    // The counts are totals since the press: 0 then 1 is a push button, 1 then 1 a check button, 0
    // then 0 an item that takes no press. The whole word must match, so "Buttons" and "Push" are
    // neither kind.
    const Case cases[] = {
        {"Button", 0, 1},   {"pushbutton", 0, 1}, {"BUTTON", 0, 1},  {"PushButton", 0, 1},
        {"check", 1, 1},    {"CheckBox", 1, 1},   {"Checkbox", 1, 1},
        {"Field", 0, 0},    {"", 0, 0},           {nullptr, 0, 0},   {"Buttons", 0, 0}, {"Push", 0, 0},
    };
    LONG x = 5;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind ? c.kind : "(null)");
        // Every item has the same command, but each stands 24 pixels after the last, so a press
        // meets just the newest one. The twelfth starts at 269 and ends within the owner's 400
        // pixels.
        add(c.kind, 900, x);
        recorded() = {};
        press(on(x));
        EXPECT_EQ(recorded().commands.size(), c.commandsAfterPress);
        release(on(x));
        EXPECT_EQ(recorded().commands.size(), c.commandsAfterRelease);
        x += kItemSize + 2;
    }
}

TEST_F(ToolbarTest, MovingTheMouseReportsTheHintUnderThePointer) {
    add("Button", 401, 5, 998, 0, "Show Help");
    add("Check", 101, 39, 1, 0, "Create a new archive file");
    add("Field", 0, 70, 0, 0, "A field has no hint");
    // Longer than the 51 characters that are reported, so the cut shows.
    const std::string longHint(60, 'h');
    add("Button", 102, 100, 2, 0, longHint.c_str());

    struct Case {
        const char *where;
        QPoint at;
        std::string hint;
    };
    // The gap case looks at x = 5 + 11 + 17 = 33, between the first button, which ends at 26, and
    // the second, which starts at 39. Places without a hint must report an empty text, so that the
    // owner can clear the old one.
    const Case cases[] = {
        {"push button", on(5), "Show Help"},
        {"check button", on(39), "Create a new archive file"},
        {"gap between buttons", on(5) + QPoint(kItemSize / 2 + 6, 0), ""},
        {"field", on(70), ""},
        {"empty bar", on(200), ""},
        {"long hint, cut to 51 characters", on(100), longHint.substr(0, 51)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.where);
        recorded() = {};
        hover(bar, c.at);
        // The hint of a mouse move is posted, not sent, so it reaches the owner only once the
        // posted events are delivered.
        QCoreApplication::sendPostedEvents(widget(bar));
        EXPECT_EQ(recorded().hints, std::vector<std::string>{c.hint});
    }
}

// The main window's worker posts its failure report under the hint's
// message number, so the hint must arrive while the bar handles the button.
TEST_F(ToolbarTest, Button2ReportsTheHintSynchronously) {
    add("Button", 401, 5, 998, 0, "Show Help");

    QTest::mousePress(widget(bar), Qt::RightButton, {}, on(5));
    // No posted events are delivered before this check; a hint that was merely posted would be
    // missing here.
    EXPECT_EQ(recorded().hints, std::vector<std::string>{"Show Help"});
    // The release reports too, for the place where it happens: the empty bar at 200 adds an empty
    // hint.
    QTest::mouseRelease(widget(bar), Qt::RightButton, {}, on(200));
    EXPECT_EQ(recorded().hints, (std::vector<std::string>{"Show Help", ""}));
}

// Pressed, a button shows its pressed image one pixel further right.
TEST_F(ToolbarTest, PressedImageIsThePressedBitmapShiftedRight) {
    struct Case {
        const char *what;
        ULONG pressedBitmap;
        LONG lookAlike; // the item whose normal image the pressed one matches
    };
    const Case cases[] = {
        {"pressed-bitmap id 0 means the normal bitmap", 0, 5},
        {"its own pressed bitmap", 2, 39},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh bar for each case, because the first button is added again with another pressed
        // bitmap.
        WinDestroyWindow(bar);
        bar = CreateToolbar(owner, 1, 0, kOwnerHeight - kBarHeight, 0, kBarHeight, SYSCLR_MENU);
        add("Button", 401, 5, 1, c.pressedBitmap);
        add("Button", 101, 39, 2, 0);
        const QImage normal = grabImage(bar);
        press(on(5));
        const QImage pressed = grabImage(bar);
        release(belowTheBar());

        // The image's first column lies under the raised left edge when
        // not pressed, so the comparison starts at the second.
        const int imageSize = kItemSize - 2;
        // Rows count up from the bottom of the item. The pressed picture starts 2 pixels into the
        // item and the normal one 1 pixel, so column 1 compares x = 8 with x = 7 in the first case
        // and with x = 41 in the second.
        int differing = 0;
        for (int row = 0; row < imageSize; ++row) {
            const int y = qtPoint(bar, 0, kItemY + 2 + row).y();
            for (int column = 1; column < imageSize; ++column) {
                if (pressed.pixel(5 + 2 + column, y) != normal.pixel(c.lookAlike + 1 + column, y))
                    ++differing;
            }
        }
        EXPECT_EQ(differing, 0);
    }
}

// The program's own images are scalable: drawn for twice the pixels they
// have twice the detail, not an enlarged copy.
TEST_F(ToolbarTest, EveryButtonImageLoadsAndScales) {
    for (int id : {998, 1, 2, 3, 4, 5, 6, 7, 8, 13, 14, 15, 16, 17}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/bitmaps/%1.svg").arg(id)));
        const QIcon icon = iconOfBitmap(static_cast<ULONG>(id));
        ASSERT_FALSE(icon.isNull());
        // Both pixmaps are 20 by 20 in logical size; the ratio of 2.0 makes the second one 40 by
        // 40 real pixels.
        const QImage single = icon.pixmap(QSize(20, 20), 1.0).toImage();
        const QImage twice = icon.pixmap(QSize(20, 20), 2.0).toImage();
        EXPECT_EQ(single.size(), QSize(20, 20));
        EXPECT_EQ(twice.size(), QSize(40, 40));
        const QImage enlarged = single.scaled(40, 40);
        // Images of different formats compare as unequal whatever they show, so both are brought
        // to one format first.
        EXPECT_NE(twice.convertToFormat(QImage::Format_ARGB32), enlarged.convertToFormat(QImage::Format_ARGB32));
    }
}

// A button whose command cannot be done here (Add on a compressed file)
// still shows what it is: its picture greyed, not an empty square; and it
// takes no press.
TEST_F(ToolbarTest, AButtonThatIsOffShowsItsPictureGreyed) {
    // Both buttons have the same bitmap, so a difference between them can come only from the
    // second being off.
    add("Button", 201, 5, 5);
    add("Button", 202, 39, 5);
    ASSERT_TRUE(controls::Toolbar_EnableItem(bar, 202, false, "cannot"));
    const QImage shot = grabImage(bar);
    const auto inside = [&shot](QPoint middle) {
        // 22 / 2 - 3 = 8, which gives a square of 17 by 17 pixels around the middle and keeps the
        // button's edges out of the comparison.
        const int half = static_cast<int>(kItemSize) / 2 - 3;
        std::vector<QRgb> pixels;
        for (int y = middle.y() - half; y <= middle.y() + half; ++y)
            for (int x = middle.x() - half; x <= middle.x() + half; ++x)
                pixels.push_back(shot.pixel(x, y));
        return pixels;
    };
    const std::vector<QRgb> on5 = inside(on(5)), off = inside(on(39));
    // A plain field would give a single colour here, so more than three means that a picture is
    // drawn.
    const std::set<QRgb> colours(off.begin(), off.end());
    EXPECT_GT(colours.size(), 3u) << "a picture, not an empty field";
    EXPECT_NE(off, on5) << "greyed";
    click(on(39));
    EXPECT_TRUE(recorded().commands.empty());
}

// Past the 39th, an item takes the spare slot: neither counted nor hit.
TEST_F(ToolbarTest, ItemsPastTheLastCountedSlotAreIgnored) {
    // These fill slots 0 to 38 and start at x = 300, far from the click at x = 16, so that click
    // could only meet an item in the spare slot.
    for (int i = 0; i < 39; ++i)
        ASSERT_EQ(add("Button", 900, 300 + i, 1), i);
    EXPECT_EQ(add("Button", 40, 5, 1), 39);
    EXPECT_EQ(add("Button", 41, 5, 2), 39) << "the spare slot is taken again";
    click(on(5));
    EXPECT_TRUE(recorded().commands.empty());
}

} // namespace
} // namespace controls_testing
