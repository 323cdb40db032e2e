// The status bar: where its items end up, their fonts and texts, and the
// mouse button it passes on.
#include <string>

#include "controls_test_support.h"

namespace controls_testing {
namespace {

using controls::CreateStatusbar;
using controls::Statusbar_AddItem;
using controls::Statusbar_SetItemText;

constexpr LONG kBarHeight = 25;

class StatusbarTest : public OwnerTest {
protected:
    // The base SetUp must come first: it registers the bar classes and creates the owner. The bar
    // is asked for with a width of 0, so it spans the screen and not just the 400 pixels of the
    // owner.
    void SetUp() override {
        OwnerTest::SetUp();
        bar = CreateStatusbar(owner, 3, 0, 0, 0, kBarHeight, SYSCLR_MENU);
        ASSERT_NE(bar, nullptr);
    }

    // Paints at once and not at the next event loop turn, so the item windows have their places
    // when this returns.
    void paint() { widget(bar)->repaint(); }

    HWND bar = nullptr;
};

// What the caller asks for; a negative cx places the item at the right end of the bar.
struct ItemSpec {
    LONG x, y, cx, cy;
};

struct LayoutCase {
    const char *what;
    std::vector<ItemSpec> items;
    std::vector<RECTL> windows; // where each item window ends up, lower-left
};

// Each item window sits inside its sunken frame; the last frame reaches as
// close to the owner's right edge as the first begins from the left, even
// though the bar is as wide as the screen.
TEST_F(StatusbarTest, ItemsAreLaidOutInsideTheirFramesAtPainting) {
    // The owner's width less a margin of 2, so 398: where the last frame ends.
    constexpr LONG right = kOwnerWidth - 2;
    // A window lies 3 pixels inside its frame at the sides and 1 above and below. With two plain
    // items the first frame runs from 2 to 52, its window from 5 to 49; the second frame starts at
    // 54, so its window at 57, and its own x of 60 has no say. With a width of -100 the frame runs
    // from 298 to 398 and the one before it stops at 296, its window at 293.
    const LayoutCase cases[] = {
        {"one item", {{2, 2, 50, 20}}, {{5, 3, right - 3, 21}}},
        {"x and y of 0 mean 2", {{0, 0, 50, 20}}, {{5, 3, right - 3, 21}}},
        {"a later item begins a margin after the one before",
         {{2, 2, 50, 20}, {60, 2, 40, 20}},
         {{5, 3, 49, 21}, {57, 3, right - 3, 21}}},
        {"a margin of 4", {{4, 3, 50, 18}}, {{7, 4, kOwnerWidth - 4 - 3, 20}}},
        {"a negative width stands at the right end, the item before stretches to a margin before it",
         {{2, 2, 50, 20}, {0, 2, -100, 20}},
         {{5, 3, right - 100 - 2 - 3, 21}, {right - 100 + 3, 3, right - 3, 21}}},
        {"two at the right end keep their order",
         {{2, 2, 50, 20}, {0, 2, -100, 20}, {0, 2, -40, 20}},
         {{5, 3, right - 40 - 2 - 100 - 2 - 3, 21}, {right - 40 - 2 - 100 + 3, 3, right - 40 - 2 - 3, 21},
          {right - 40 + 3, 3, right - 3, 21}}},
    };
    for (const LayoutCase &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs an empty bar, since items already there would shift the new ones.
        WinDestroyWindow(bar);
        bar = CreateStatusbar(owner, 3, 0, 0, 0, kBarHeight, SYSCLR_MENU);
        std::vector<HWND> windows;
        for (const ItemSpec &item : c.items)
            windows.push_back(Statusbar_AddItem(bar, item.x, item.y, item.cx, item.cy, "Ready", "8.Helv"));
        // Must follow the adding of all items: the layout depends on which one is last.
        paint();
        for (std::size_t i = 0; i < windows.size(); ++i) {
            SCOPED_TRACE(i);
            const RECTL got = lowerLeftRect(windows[i]);
            EXPECT_EQ(got.xLeft, c.windows[i].xLeft);
            EXPECT_EQ(got.yBottom, c.windows[i].yBottom);
            EXPECT_EQ(got.xRight, c.windows[i].xRight);
            EXPECT_EQ(got.yTop, c.windows[i].yTop);
            EXPECT_TRUE(widget(windows[i])->isVisible());
        }
    }
}

TEST_F(StatusbarTest, ItemFontDefaultsTo10Helv) {
    struct Case {
        const char *font;
        const char *expected;
    };
    const Case cases[] = {{nullptr, "10.Helv"}, {"", "10.Helv"}, {"8.Helv", "8.Helv"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.font ? c.font : "(null)");
        const HWND item = Statusbar_AddItem(bar, 2, 2, 50, 20, "", c.font);
        const QFont font = widget(item)->font();
        const QFont expected = fontFromPresParam(c.expected);
        // Only family and size are compared, the two things the font text names.
        EXPECT_EQ(font.family(), expected.family());
        EXPECT_EQ(font.pointSize(), expected.pointSize());
    }
}

TEST_F(StatusbarTest, EmptyTextClearsTheFieldButKeepsItsFrame) {
    const HWND item = Statusbar_AddItem(bar, 2, 2, 50, 20, "Getting file list...", "8.Helv");
    // Without this first paint the item would not be laid out yet, and the rectangles would differ
    // for that reason alone.
    paint();
    const RECTL before = lowerLeftRect(item);
    const QImage barBefore = grabImage(bar);

    EXPECT_TRUE(Statusbar_SetItemText(item, ""));
    paint();

    EXPECT_EQ(WinQueryWindowText(item), "");
    const RECTL after = lowerLeftRect(item);
    EXPECT_EQ(after.xLeft, before.xLeft);
    EXPECT_EQ(after.yBottom, before.yBottom);
    EXPECT_EQ(after.xRight, before.xRight);
    EXPECT_EQ(after.yTop, before.yTop);
    EXPECT_TRUE(widget(item)->isVisible());
    EXPECT_NE(grabImage(bar), barBefore) << "the text is gone from the screen too";
}

TEST_F(StatusbarTest, Button2DownGoesToTheOwnerUnchanged) {
    Statusbar_AddItem(bar, 2, 2, 50, 20, "Ready", nullptr);
    // The point is 10 up from the bottom, which is 14 down from the top in a bar 25 high. The
    // owner must get the lower-left values back, in a single message: the release adds none.
    QTest::mousePress(widget(bar), Qt::RightButton, {}, qtPoint(bar, 300, 10));
    QTest::mouseRelease(widget(bar), Qt::RightButton, {}, qtPoint(bar, 300, 10));
    EXPECT_EQ(recorded().button2Downs, std::vector<MPARAM>{MPFROM2SHORT(300, 10)});
}

} // namespace
} // namespace controls_testing
