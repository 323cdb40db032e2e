#include "controls/toolbar.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <span>
#include <vector>

#include "controls/bar_common.h"
#include "platform/accessible.h"
#include "platform/tool_tip.h"

// The tool bar's images, linked in with it.
static void initBitmapResources() { PM_LINK_IMAGES(bitmaps); }

namespace controls {

using namespace platform;

namespace {

constexpr int kCounted = 39;
constexpr int kSlots = kCounted + 1; // the spare slot takes items past the 39th
constexpr std::size_t kHintSize = 52;

enum Kind : short { PushButton = 1, CheckButton = 2, Field = 3 };

struct KindName {
    const char *text;
    Kind kind;
};

constexpr KindName kKindNames[] = {
    {"Button", PushButton},
    {"PushButton", PushButton},
    {"Check", CheckButton},
    {"Checkbox", CheckButton},
};

struct Item {
    ULONG command = 0;
    HBITMAP normal = nullptr;
    HBITMAP pressedImage = nullptr;
    Kind kind = Field;
    bool pressed = false;
    bool outline = false;
    bool raised = false;
    bool enabled = false;
    RECTL rect;
    char hint[kHintSize] = {};

    void deleteBitmaps() {
        GpiDeleteBitmap(normal);
        GpiDeleteBitmap(pressedImage);
        normal = pressedImage = nullptr;
    }
};

void postCommand(HWND hwnd, ULONG command);

// The bar's record, which goes with the bar however the bar ends; it also
// tells screen readers about the buttons.
struct Toolbar : WindowRecord, AccessibleParts {
    explicit Toolbar(HWND bar) : WindowRecord(bar), window(bar) {}
    ~Toolbar() override {
        for (Item &item : items)
            item.deleteBitmaps();
    }

    HWND window;
    LONG current = -1; // the item last pressed with button 1
    LONG count = 0;
    std::array<Item, kSlots> items{};

    // The items laid out, in the order they were added.
    std::span<Item> shown() { return {items.data(), static_cast<std::size_t>(count)}; }
    LONG indexOf(const Item &item) const { return static_cast<LONG>(&item - items.data()); }

    // Screen readers see the buttons, in the order they were added, each
    // named by its hint; fields are left out.
    AccRole role() const override { return AccRole::ToolBar; }
    int partCount() const override { return buttonCount(); }
    std::string partName(int part) const override { return button(part).hint; }
    RECTL partRect(int part) const override { return button(part).rect; }
    bool partEnabled(int part) const override { return button(part).enabled; }
    bool partCheckable(int part) const override { return button(part).kind == CheckButton; }
    bool partChecked(int part) const override { return button(part).kind == CheckButton && button(part).pressed; }
    void pressPart(int part) override {
        Item &item = items[buttonSlots()[static_cast<std::size_t>(part)]];
        if (item.kind == CheckButton) {
            item.pressed = !item.pressed;
            WinInvalidateRect(window, nullptr, false);
        }
        postCommand(window, item.command);
    }

private:
    std::vector<std::size_t> buttonSlots() const {
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i)
            if (items[i].kind != Field)
                found.push_back(i);
        return found;
    }
    int buttonCount() const { return static_cast<int>(buttonSlots().size()); }
    const Item &button(int part) const { return items[buttonSlots()[static_cast<std::size_t>(part)]]; }
};

detail::CreationGeometry kept;
// Set while button 1 is held after going down on a bar; only the bar that
// holds the mouse capture sees moves meanwhile.
bool tracking = false;
const char kNoHint[] = "";

Toolbar *recordOf(HWND bar) { return detail::recordOf<Toolbar>(bar); }

bool sameIgnoringCase(const char *a, const char *b) {
    for (; *a && *b; ++a, ++b) {
        if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b)))
            return false;
    }
    return *a == *b;
}

Kind kindOf(const char *text) {
    for (const KindName &name : kKindNames) {
        if (text && sameIgnoringCase(text, name.text))
            return name.kind;
    }
    return Field;
}

// Copies at most kHintSize - 1 bytes, never half of a UTF-8 character.
void copyHint(char (&hint)[kHintSize], const char *text) {
    std::size_t length = 0;
    while (text && text[length] && length < kHintSize - 1)
        ++length;
    if (text && text[length])
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
            --length;
    for (std::size_t i = 0; i < length; ++i)
        hint[i] = text[i];
    hint[length] = '\0';
}

POINTL pointOf(MPARAM mp1) { return {SHORT1FROMMP_S(mp1), SHORT2FROMMP(mp1)}; }

bool hits(const Item &item, const POINTL &pt) { return item.enabled && WinPtInRect(0, &item.rect, &pt); }

// A disabled bar (a run going on) shows its buttons greyed.
void paintItem(HPS hps, Item &item, bool barEnabled) {
    if (item.kind == Field)
        item.outline = item.raised = false;
    const LONG left = item.rect.xLeft;
    const LONG bottom = item.rect.yBottom;
    const LONG right = item.rect.xRight;
    const LONG top = item.rect.yTop;

    const POINTL boxFrom{left, top + 1};
    const POINTL boxTo{right + 1, bottom - 1};
    GpiMove(hps, &boxFrom);
    if (item.outline) {
        GpiSetColor(hps, SYSCLR_BUTTONBORDER);
        GpiBox(hps, DRO_OUTLINE, &boxTo, 0, 0);
    } else {
        GpiSetColor(hps, SYSCLR_BUTTONMIDDLE);
        GpiBox(hps, DRO_OUTLINEFILL, &boxTo, 0, 0);
    }

    if (item.kind == Field) {
        detail::drawSunkenFrame(hps, item.rect);
        return;
    }
    if (!item.normal)
        return;
    // Pressed, the image moves one pixel right, and the light falls on the
    // lower right instead.
    const POINTL at{left + (item.pressed ? 2 : 1), bottom + 2};
    const bool greyed = !barEnabled || !item.enabled;
    WinDrawBitmap(hps, item.pressed ? item.pressedImage : item.normal, nullptr, &at, 0, 0, greyed ? DBM_HALFTONE : 0);
    // A button that is off shows its picture greyed and flat: nothing to press.
    if (!item.raised || !item.enabled)
        return;
    const POINTL upperLeft{left + 1, top};
    const POINTL upperRight{right, top};
    const POINTL lowerLeft{left + 1, bottom};
    GpiSetColor(hps, item.pressed ? SYSCLR_BUTTONDARK : SYSCLR_BUTTONLIGHT);
    GpiMove(hps, &upperLeft);
    GpiLine(hps, &upperRight);
    GpiMove(hps, &upperLeft);
    GpiLine(hps, &lowerLeft);
    if (item.pressed)
        return;
    const POINTL lowerRight{right, bottom};
    const POINTL innerTop{right - 1, top - 1};
    const POINTL innerBottom{right - 1, bottom};
    GpiSetColor(hps, SYSCLR_BUTTONDARK);
    GpiMove(hps, &upperRight);
    GpiLine(hps, &lowerRight);
    GpiMove(hps, &innerTop);
    GpiLine(hps, &innerBottom);
    GpiLine(hps, &lowerLeft);
}

void redraw(HWND hwnd, Item &item) {
    HPS hps = WinGetPS(hwnd);
    paintItem(hps, item, WinIsWindowEnabled(hwnd));
    WinReleasePS(hps);
}

void sendCommand(HWND hwnd, ULONG command) {
    WinSendMsg(WinQueryWindow(hwnd, QW_OWNER), WM_COMMAND, MPFROMLONG(static_cast<long>(command)), 0);
}

// A press from a screen reader: its answer must not wait for a dialog.
void postCommand(HWND hwnd, ULONG command) {
    WinPostMsg(WinQueryWindow(hwnd, QW_OWNER), WM_COMMAND, MPFROMLONG(static_cast<long>(command)), 0);
}

MRESULT onQueryAccessible(HWND hwnd, ULONG, MPARAM, MPARAM) {
    return MPFROMP(static_cast<AccessibleParts *>(recordOf(hwnd)));
}

MRESULT onCreate(HWND hwnd, ULONG, MPARAM, MPARAM) {
    detail::createRecord<Toolbar>(hwnd);
    tracking = false;
    return 0;
}

MRESULT onDestroy(HWND hwnd, ULONG, MPARAM, MPARAM) {
    detail::dropRecord<Toolbar>(hwnd);
    return 0;
}

MRESULT onPaint(HWND hwnd, ULONG, MPARAM, MPARAM) {
    HPS hps = detail::beginBarPaint(hwnd, kept.colour, 1, 1);
    if (Toolbar *bar = recordOf(hwnd)) {
        for (Item &item : bar->shown())
            paintItem(hps, item, WinIsWindowEnabled(hwnd));
    }
    WinEndPaint(hps);
    return 0;
}

MRESULT onButton1Down(HWND hwnd, ULONG, MPARAM mp1, MPARAM) {
    Toolbar *bar = recordOf(hwnd);
    if (!bar)
        return 0;
    const POINTL pt = pointOf(mp1);
    for (Item &item : bar->shown()) {
        if (item.kind == Field || !hits(item, pt))
            continue;
        bar->current = bar->indexOf(item);
        item.pressed = !item.pressed;
        redraw(hwnd, item);
        if (item.kind == CheckButton) {
            // Its work is done on the press; a command may open a modal
            // dialog, which a held capture would leave deaf to the mouse.
            sendCommand(hwnd, item.command);
            return 1;
        }
        break;
    }
    tracking = true;
    WinSetCapture(HWND_DESKTOP, hwnd);
    return 1;
}

MRESULT onButton1Up(HWND hwnd, ULONG, MPARAM mp1, MPARAM) {
    Toolbar *bar = recordOf(hwnd);
    if (!bar)
        return 0;
    const POINTL pt = pointOf(mp1);
    std::vector<ULONG> commands;
    for (Item &item : bar->shown()) {
        if (item.kind != PushButton || !item.pressed)
            continue;
        item.pressed = false;
        redraw(hwnd, item);
        if (hits(item, pt))
            commands.push_back(item.command);
    }
    // The capture goes before the commands do, for the sake of the dialogs
    // they may open.
    tracking = false;
    WinSetCapture(HWND_DESKTOP, nullptr);
    for (ULONG command : commands)
        sendCommand(hwnd, command);
    return 1;
}

MRESULT onMouseMove(HWND hwnd, ULONG, MPARAM mp1, MPARAM mp2) {
    if (Toolbar *bar = recordOf(hwnd); bar && tracking && bar->current >= 0 && bar->current < bar->count) {
        Item &item = bar->items[static_cast<std::size_t>(bar->current)];
        if (item.kind == PushButton && !item.pressed && hits(item, pointOf(mp1))) {
            item.pressed = true;
            redraw(hwnd, item);
        }
    }
    // The hint follows the pointer.
    WinPostMsg(hwnd, WM_BUTTON2UP, mp1, mp2);
    return 1;
}

MRESULT onButton2(HWND hwnd, ULONG, MPARAM mp1, MPARAM) {
    Toolbar *bar = recordOf(hwnd);
    if (!bar)
        return 0;
    const POINTL pt = pointOf(mp1);
    const HWND owner = WinQueryWindow(hwnd, QW_OWNER);
    bool any = false;
    for (const Item &item : bar->shown()) {
        if (item.kind == Field || !hits(item, pt))
            continue;
        WinSendMsg(owner, TBN_ITEMTEXT, MPFROMP(item.hint), 0);
        any = true;
    }
    if (!any)
        WinSendMsg(owner, TBN_ITEMTEXT, MPFROMP(kNoHint), 0);
    return 1;
}

constexpr MessageRow kMessages[] = {
    {WM_CREATE, onCreate},
    {WM_DESTROY, onDestroy},
    {WM_PAINT, onPaint},
    {WM_BUTTON1DOWN, onButton1Down},
    {WM_BUTTON1UP, onButton1Up},
    {WM_MOUSEMOVE, onMouseMove},
    {WM_BUTTON2DOWN, onButton2},
    {WM_BUTTON2UP, onButton2},
    {WM_QUERYACCESSIBLE, onQueryAccessible},
};

} // namespace

bool WinRegisterToolbar(HAB hab) {
    [[maybe_unused]] static const bool imagesReady = (initBitmapResources(), true);
    installAccessibility();
    return WinRegisterClass(hab, TOOLBAR_CLASS, ToolbarProc, CS_SIZEREDRAW | CS_MOVENOTIFY, 4);
}

HWND CreateToolbar(HWND parent, ULONG id, LONG x, LONG y, LONG cx, LONG cy, COLOR colour) {
    return detail::createBar(TOOLBAR_CLASS, kept, parent, id, x, y, cx, cy, colour);
}

LONG Toolbar_AddItem(HMODULE module, HWND hwnd, const char *kindText, ULONG command, LONG x, LONG y, LONG cx,
                     LONG cy, ULONG bitmapId, ULONG pressedBitmapId, bool raised, bool outline,
                     const char *hintText) {
    Toolbar *bar = recordOf(hwnd);
    if (!bar)
        return -1;
    const LONG n = bar->count;
    Item &item = bar->items[static_cast<std::size_t>(n)];
    item.deleteBitmaps(); // the spare slot may be taken again
    item.kind = kindOf(kindText);
    if (pressedBitmapId == 0)
        pressedBitmapId = bitmapId;
    if (item.kind != Field) {
        HPS hps = WinGetPS(hwnd);
        item.normal = GpiLoadBitmap(hps, module, bitmapId, cx - 2, cy - 2);
        item.pressedImage = GpiLoadBitmap(hps, module, pressedBitmapId, cx - 2, cy - 2);
        WinReleasePS(hps);
    }
    item.command = command;
    item.rect = {x, y, x + cx, y + cy};
    item.pressed = false;
    item.enabled = true;
    item.raised = raised;
    item.outline = outline;
    copyHint(item.hint, hintText);
    // On hover, the same hint as the right button shows in the status bar;
    // the spare slot is never hit, so it has none.
    WinSetToolTip(hwnd, static_cast<ULONG>(n), item.rect, n < kCounted && item.kind != Field ? item.hint : "");
    if (bar->count < kCounted)
        ++bar->count;
    return n;
}

LONG Toolbar_ButtonSize() {
    constexpr LONG kClassic = 22;
    return std::max(kClassic, WinQuerySysValue(HWND_DESKTOP, SV_CXTOOLBARICON) + 2);
}

LONG Toolbar_ButtonX(LONG x) {
    // The first button stands 5 pixels in; the distances after it grow
    // with the button's pitch (its size and a 2-pixel gap).
    constexpr LONG kFirst = 5, kClassicPitch = 24;
    const LONG pitch = Toolbar_ButtonSize() + 2;
    return x <= kFirst ? x : kFirst + ((x - kFirst) * pitch + kClassicPitch / 2) / kClassicPitch;
}

LONG Toolbar_Height() { return Toolbar_ButtonSize() + 10; }

bool Toolbar_EnableItem(HWND hwnd, ULONG command, bool on, const char *offText) {
    Toolbar *bar = recordOf(hwnd);
    if (!bar)
        return false;
    bool found = false;
    for (Item &item : bar->shown()) {
        if (item.command != command || item.kind == Field)
            continue;
        found = true;
        if (item.enabled == on)
            continue;
        item.enabled = on;
        item.pressed = false;
        WinSetToolTip(hwnd, static_cast<ULONG>(bar->indexOf(item)), item.rect,
                      on ? item.hint : (offText ? offText : ""));
        redraw(hwnd, item);
    }
    return found;
}

bool Toolbar_SetItemHint(HWND hwnd, ULONG command, const char *hintText) {
    Toolbar *bar = recordOf(hwnd);
    if (!bar)
        return false;
    bool found = false;
    for (Item &item : bar->shown()) {
        if (item.command != command || item.kind == Field)
            continue;
        found = true;
        copyHint(item.hint, hintText);
        // A turned-off button keeps telling why it is off.
        if (item.enabled)
            WinSetToolTip(hwnd, static_cast<ULONG>(bar->indexOf(item)), item.rect, item.hint);
    }
    return found;
}

bool Toolbar_CheckItem(HWND hwnd, ULONG command, bool on) {
    Toolbar *bar = recordOf(hwnd);
    if (!bar)
        return false;
    bool found = false;
    for (Item &item : bar->shown()) {
        if (item.command != command || item.kind != CheckButton)
            continue;
        found = true;
        if (item.pressed == on)
            continue;
        item.pressed = on;
        redraw(hwnd, item);
    }
    return found;
}

MRESULT ToolbarProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return dispatchMessage(kMessages, detail::barDefaultProc<kept>, hwnd, msg, mp1, mp2);
}

} // namespace controls
