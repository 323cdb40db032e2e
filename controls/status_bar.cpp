#include "controls/status_bar.h"

#include <array>

#include "controls/bar_common.h"
#include "platform/accessible.h"
#include "platform/translation.h"

namespace controls {

using namespace platform;

namespace {

constexpr int kLaidOut = 9;
constexpr int kSlots = kLaidOut + 1; // the spare slot takes items past the ninth
constexpr ULONG kItemId = 2;
constexpr const char *kDefaultFont = "10.Helv";

struct Item {
    HWND window = nullptr;
    RECTL frame;
    LONG rightWidth = 0; // > 0: this wide at the bar's right end
};

// The bar's record, which goes with the bar however the bar ends. Screen
// readers know the bar by its texts.
struct Statusbar : WindowRecord, AccessibleParts {
    explicit Statusbar(HWND bar) : WindowRecord(bar) {}

    LONG count = 0;
    std::array<Item, kSlots> items{};

    AccRole role() const override { return AccRole::StatusBar; }
    std::string name() const override {
        std::string texts;
        for (LONG i = 0; i < count; ++i) {
            const std::string text = WinQueryWindowText(items[static_cast<std::size_t>(i)].window);
            if (text.empty())
                continue;
            if (!texts.empty())
                texts += "  ";
            texts += text;
        }
        return texts;
    }
};

detail::CreationGeometry kept;

Statusbar *recordOf(HWND bar) { return detail::recordOf<Statusbar>(bar); }

MRESULT onCreate(HWND hwnd, ULONG, MPARAM, MPARAM) {
    detail::createRecord<Statusbar>(hwnd);
    return 0;
}

MRESULT onDestroy(HWND hwnd, ULONG, MPARAM, MPARAM) {
    Statusbar *bar = recordOf(hwnd);
    if (!bar)
        return 0;
    for (LONG i = 0; i < bar->count; ++i)
        WinDestroyWindow(bar->items[static_cast<std::size_t>(i)].window);
    detail::dropRecord<Statusbar>(hwnd);
    return 0;
}

MRESULT onPaint(HWND hwnd, ULONG, MPARAM, MPARAM) {
    HPS hps = detail::beginBarPaint(hwnd, kept.colour, 0, 2);
    if (Statusbar *bar = recordOf(hwnd); bar && bar->count > 0) {
        auto &items = bar->items;
        const auto last = static_cast<std::size_t>(bar->count - 1);
        // Items at the right end from the right; the last of the others
        // stretches to a margin before them.
        const LONG margin = items[0].frame.xLeft;
        LONG right = detail::ownerRect(hwnd).xRight - margin;
        std::size_t stretched = last;
        for (std::size_t i = last + 1; i-- > 0 && items[i].rightWidth > 0;) {
            items[i].frame.xRight = right;
            items[i].frame.xLeft = right - items[i].rightWidth;
            right = items[i].frame.xLeft - margin;
            stretched = i == 0 ? last + 1 : i - 1;
        }
        if (stretched <= last)
            items[stretched].frame.xRight = right;
        for (std::size_t i = 0; i <= last; ++i) {
            const RECTL &f = items[i].frame;
            detail::drawSunkenFrame(hps, f);
            WinSetWindowPos(items[i].window, HWND_TOP, f.xLeft + 3, f.yBottom + 1, f.xRight - f.xLeft - 6,
                            f.yTop - f.yBottom - 2, SWP_MOVE | SWP_SIZE | SWP_SHOW);
        }
    }
    WinEndPaint(hps);
    return 0;
}

// The owner opens its pop-up menu from it.
MRESULT onButton2Down(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return WinSendMsg(WinQueryWindow(hwnd, QW_OWNER), msg, mp1, mp2);
}

MRESULT onQueryAccessible(HWND hwnd, ULONG, MPARAM, MPARAM) {
    return MPFROMP(static_cast<AccessibleParts *>(recordOf(hwnd)));
}

constexpr MessageRow kMessages[] = {
    {WM_QUERYACCESSIBLE, onQueryAccessible},
    {WM_CREATE, onCreate},
    {WM_DESTROY, onDestroy},
    {WM_PAINT, onPaint},
    {WM_BUTTON2DOWN, onButton2Down},
};

} // namespace

bool WinRegisterStatusbar(HAB hab) {
    installAccessibility();
    return WinRegisterClass(hab, STATUSBAR_CLASS, statusbarProc, CS_SIZEREDRAW | CS_MOVENOTIFY, 4);
}

HWND CreateStatusbar(HWND parent, ULONG id, LONG x, LONG y, LONG cx, LONG cy, COLOR colour) {
    return detail::createBar(STATUSBAR_CLASS, kept, parent, id, x, y, cx, cy, colour);
}

HWND Statusbar_AddItem(HWND hwnd, LONG x, LONG y, LONG cx, LONG cy, const char *text, const char *font) {
    Statusbar *bar = recordOf(hwnd);
    if (!bar)
        return nullptr;
    if (x == 0)
        x = 2;
    if (y == 0)
        y = 2;
    const LONG rightWidth = cx < 0 ? -cx : 0;
    if (cx < 0)
        cx = rightWidth;
    if (cx == 0)
        cx = detail::ownerRect(hwnd).xRight - x;
    if (cy == 0) {
        RECTL self;
        WinQueryWindowRect(hwnd, &self);
        cy = self.yTop - 2 * y;
    }

    // Items keep the first item's margin as the gap between them.
    const auto n = static_cast<std::size_t>(bar->count);
    Item &item = bar->items[n];
    item.frame.xLeft = n == 0 ? x : bar->items[n - 1].frame.xRight + bar->items[0].frame.xLeft;
    item.frame.yBottom = y;
    item.frame.xRight = x + cx;
    item.frame.yTop = y + cy;
    item.rightWidth = rightWidth;

    // The static class shows its text left-aligned and vertically centred.
    item.window = WinCreateWindow(hwnd, WC_STATIC, text ? text : "", WS_VISIBLE, x + 3, y + 1, cx - 2, cy - 2,
                                  hwnd, HWND_TOP, kItemId, nullptr, nullptr);
    WinSetPresParam(item.window, PP_FONTNAMESIZE, std::string(font && *font ? font : kDefaultFont));
    WinSetPresParam(item.window, PP_BACKGROUNDCOLOR, kept.colour);
    // The theme's text colour, which goes with the menu colour the bars use
    // as background (black would vanish on a dark theme).
    WinSetPresParam(item.window, PP_FOREGROUNDCOLOR, CLR_DEFAULT);

    if (bar->count < kLaidOut)
        ++bar->count;
    return item.window;
}

bool Statusbar_SetItemWidth(HWND hwnd, HWND itemWindow, LONG cx) {
    Statusbar *bar = recordOf(hwnd);
    if (!bar || cx <= 0)
        return false;
    for (LONG i = 0; i < bar->count; ++i) {
        Item &item = bar->items[static_cast<std::size_t>(i)];
        if (item.window != itemWindow)
            continue;
        if (item.rightWidth > 0)
            item.rightWidth = cx;
        else
            item.frame.xRight = item.frame.xLeft + cx;
        WinInvalidateRect(hwnd, nullptr, false);
        return true;
    }
    return false;
}

bool Statusbar_SetItemText(HWND item, const char *text) {
    if (!WinSetWindowText(item, text ? platform::translated(text).c_str() : ""))
        return false;
    // A screen reader reads the bar's new text out.
    WinAnnounceNameChange(WinQueryWindow(item, QW_PARENT));
    return true;
}

MRESULT statusbarProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return dispatchMessage(kMessages, detail::barDefaultProc<kept>, hwnd, msg, mp1, mp2);
}

} // namespace controls
