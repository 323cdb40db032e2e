// What both bars do alike: their outline ends where the owner ends, they
// follow the owner's top on WM_USER, and they hand the focus to the owner.
#include "controls_test_support.h"

namespace controls_testing {
namespace {

using CreateBar = HWND (*)(HWND, ULONG, LONG, LONG, LONG, LONG, COLOR);

struct BarKind {
    const char *name;
    CreateBar create;
    CreateBar createOther;
    LONG height;
};

void PrintTo(const BarKind &kind, std::ostream *out) { *out << kind.name; }

const BarKind kBars[] = {
    {"Toolbar", controls::CreateToolbar, controls::CreateStatusbar, 32},
    {"Statusbar", controls::CreateStatusbar, controls::CreateToolbar, 25},
};

class BarsTest : public OwnerTest, public ::testing::WithParamInterface<BarKind> {
protected:
    HWND createAtTop(CreateBar create, LONG height) {
        return create(owner, 7, 0, kOwnerHeight - height, 0, height, SYSCLR_MENU);
    }
};

TEST_P(BarsTest, WidthZeroSpansTheScreenButTheOutlineEndsAtTheOwnersEdge) {
    const HWND bar = createAtTop(GetParam().create, GetParam().height);
    ASSERT_EQ(widget(bar)->width(), WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN));
    ASSERT_GT(widget(bar)->width(), kOwnerWidth + 20);

    const QImage image = grabImage(bar);
    const QRgb dark = colourOf(SYSCLR_BUTTONDARK, widget(bar)).rgb(); // the palette's dark
    const QRgb background = colourOf(SYSCLR_MENU, widget(bar)).rgb();
    const int edge = kOwnerWidth - 1; // the owner's edge less half the sizing border, plus one
    for (const int row : {0, static_cast<int>(GetParam().height) / 2}) {
        SCOPED_TRACE(row);
        const int y = qtPoint(bar, 0, row).y();
        EXPECT_EQ(image.pixel(edge, y), dark);
        EXPECT_EQ(image.pixel(edge + 10, y), background);
    }
    EXPECT_EQ(image.pixel(edge - 10, qtPoint(bar, 0, 0).y()), dark) << "the bottom runs up to the edge";
}

// Owners send WM_USER from their WM_SIZE; each class keeps its own
// distance from the top, whatever bar of the other class came later.
TEST_P(BarsTest, WmUserKeepsTheBarAlongTheOwnersTop) {
    const HWND bar = createAtTop(GetParam().create, GetParam().height);
    GetParam().createOther(owner, 8, 0, 0, 0, 40, SYSCLR_MENU);

    widget(owner)->resize(500, 360);
    WinSendMsg(bar, WM_USER, MPFROM2SHORT(500, 360), 0);

    EXPECT_EQ(widget(bar)->geometry(), QRect(0, 0, 500, static_cast<int>(GetParam().height)));
}

TEST_P(BarsTest, FocusGoesOnToTheOwner) {
    const HWND bar = createAtTop(GetParam().create, GetParam().height);
    widget(owner)->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(widget(owner)));

    widget(bar)->setFocus();

    EXPECT_TRUE(widget(owner)->hasFocus());
}

INSTANTIATE_TEST_SUITE_P(Controls, BarsTest, ::testing::ValuesIn(kBars),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace controls_testing
