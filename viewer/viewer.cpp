/*
 * Registers the viewer's window class and runs each viewer window from creation to destruction.
 * wpViewer sends messages through a table to handlers, which share the WINDATA record that
 * WM_CREATE attaches to the client window. The first WM_SHOW builds the bars and then loads the
 * file, WM_SIZE fits the text between the bars, and WM_COMMAND runs copy, search and exit. Closing
 * stores the window positions and leaves the frame's deletion to the event loop. A list of open
 * frames, shared by all viewers, lets closeAllViewers do the same at the program's end, where it
 * deletes the frames itself.
 */
#include "viewer/viewer.h"

#include <QMenuBar>
#include <QPointer>
#include <QWidget>
#include <vector>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "core/viewing.h"
#include "controls/status_bar.h"
#include "controls/toolbar.h"
#include "platform/dialog.h"
#include "platform/file_helpers.h"
#include "platform/frame.h"
#include "platform/painter.h"
#include "platform/profile.h"
#include "platform/text_view.h"
#include "platform/translation.h"
#include "platform/view_files.h"
#include "resources/tool_icons.h"
#include "resources/viewer.h"

namespace viewer {
namespace {

using namespace platform;
using namespace controls;

enum : ULONG {
    ID_TOOLBAR = 1,
    ID_MLE = 3,
    ID_STATUSBAR = 3,
    CMD_MENU = 100,
    CMD_COPY = 101,
    CMD_SEARCH = 102,
    CMD_AGAIN = 103,
    CMD_EXIT = 104,
};

constexpr const char *kFramePosition = "ViewerWindow";
constexpr const char *kTextPosition = "ViewerMLE";
constexpr LONG kDefaultX = 100, kDefaultY = 75, kDefaultWidth = 600, kDefaultHeight = 400;
constexpr LONG kStatusbarHeight = 24;

// The x is an unscaled position that Toolbar_ButtonX converts, and the hint is the untranslated
// text, which onShow translates and extends with the command's key.
struct ToolButton {
    ULONG command;
    LONG x;
    ULONG bitmap;
    const char *hint;
};

constexpr ToolButton kToolButtons[] = {
    {CMD_COPY, 5, 13, PELZOR_TEXT("Copy the selected text")},
    {CMD_SEARCH, 34, 14, PELZOR_TEXT("Search for a string of text")},
    {CMD_AGAIN, 58, 15, PELZOR_TEXT("Repeat last search operation")},
    {CMD_EXIT, 87, 16, PELZOR_TEXT("Exit the viewer")},
};

struct MenuHint {
    ULONG id;
    const char *text;
};

constexpr MenuHint kMenuHints[] = {
    {CMD_MENU, PELZOR_TEXT("Viewer menu")},
    {CMD_COPY, PELZOR_TEXT("Copy selected text to the clipboard")},
    {CMD_SEARCH, PELZOR_TEXT("Search for text")},
    {CMD_AGAIN, PELZOR_TEXT("Repeat last search operation")},
    {CMD_EXIT, PELZOR_TEXT("Close the viewer")},
};

// The viewers' frames in the order they were opened (a closed one reads
// as null), so the program can close those still open when it ends.
std::vector<QPointer<QObject>> &openFrames() {
    static std::vector<QPointer<QObject>> frames;
    return frames;
}

void setStatus(WINDATA &w, const std::string &text) { WinSetWindowText(w.hwndStatus, translated(text)); }

// A cut at the size limit may end inside a UTF-8 sequence; that tail would
// make the whole text look like Latin-1.
void dropPartialUtf8Tail(std::string &bytes) {
    // Counts the continuation bytes at the end, so that the byte before them can be judged as the
    // lead of the last character.
    std::size_t back = 0;
    while (back < 4 && back < bytes.size() && (static_cast<unsigned char>(bytes[bytes.size() - 1 - back]) & 0xC0) == 0x80)
        ++back;
    // The text is empty or consists only of continuation bytes; there is no lead byte to judge by,
    // so it stays as it is.
    if (back >= bytes.size())
        return;
    const auto lead = static_cast<unsigned char>(bytes[bytes.size() - 1 - back]);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // The lead byte tells how long its character must be. An end of E2 82 gives back 1 and length
    // 3, more than the 2 bytes present, so both go. With E2 82 AC back is 2, the 3 bytes are all
    // there, and nothing is cut.
    if (length > back + 1)
        bytes.resize(bytes.size() - 1 - back);
}

// One decimal is kept: 18350080 bytes give "17.5".
std::string sizeInMiB(std::uint64_t bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(bytes) / (1024.0 * 1024.0));
    return text;
}

// The first show: the file's text into the control, then the file is gone.
void load(WINDATA &w) {
    WinSetWindowText(w.hwndTitleBar, w.szFileName);
    // Cleared before the file is read, so a file that fails to open is not tried again at the next
    // show.
    w.fLoadPending = false;
    // A path in quotes loses them; otherwise it is taken exactly (a name may
    // end in a blank).
    const std::string name = platform::unquoted(w.szFileName);
    FileStart file = readFileStart(name, app::kViewerLimit);
    // Returning here comes before the unlink, so a file that could not be read is not deleted.
    if (file.error != 0) {
        setStatus(w, formatted(PELZOR_TEXT("Unable to open \n%1., rc == %2"), {name, std::to_string(file.error)}));
        return;
    }
    // Taken while the bytes are still as read; below they may be shortened and are then moved into
    // the view.
    const bool truncated = file.truncated();
    // A zero byte counts before the size limit: the text ends there, the UTF-8 tail is not looked
    // at, and the message names the zero byte even if the file was also truncated.
    const auto zero = file.bytes.find('\0');
    if (zero != std::string::npos)
        file.bytes.resize(zero);
    else if (truncated)
        dropPartialUtf8Tail(file.bytes);
    ::unlink(name.c_str());
    setViewText(w.hwndMLE, std::move(file.bytes));
    setViewSelection(w.hwndMLE, 0, 0);
    // The text ends at a zero byte; the user must not take the part for the whole.
    if (zero != std::string::npos)
        setStatus(w, formatted(PELZOR_TEXT("The file holds a zero byte at offset %1; only the text before it is shown."),
                               {std::to_string(zero)}));
    else if (truncated)
        setStatus(w, formatted(PELZOR_TEXT("Only the first 16 MiB of the file's %1 MiB are shown."), {sizeInMiB(file.fileSize)}));
}

MRESULT onCreate(HWND hwnd, ULONG, MPARAM mp1, MPARAM) {
    const auto *start = PVOIDFROMMP<const app::ViewerStart>(mp1);
    auto *w = new WINDATA;
    WinSetWindowPtr(hwnd, 0, w);
    // The record lives exactly as long as the client window. WM_DESTROY therefore frees nothing,
    // and deleting the record anywhere else would free it twice.
    QObject::connect(hwnd, &QObject::destroyed, [w] { delete w; });
    w->hwndClient = hwnd;
    w->hwndFrame = WinQueryWindow(hwnd, QW_PARENT);
    w->hwndTitleBar = w->hwndFrame;
    auto &frames = openFrames();
    // Frames closed since the last viewer opened have turned null; dropping them here keeps the
    // list from growing with every file viewed.
    std::erase_if(frames, [](const QPointer<QObject> &f) { return f.isNull(); });
    frames.emplace_back(dynamic_cast<QObject *>(w->hwndFrame));
    if (auto *frame = dynamic_cast<FrameWindow *>(w->hwndFrame))
        w->hwndMenu = frame->menuBar();
    if (start) {
        w->szFileName = start->path;
        w->userProfile = start->userProfile;
        w->help = start->help;
        w->boxes = start->boxes;
        w->keys = start->keys;
    }
    w->hwndMLE = createTextView(hwnd, ID_MLE);
    if (w->userProfile) {
        WinRestoreWindowPos(*w->userProfile, kPelzorApp, kTextPosition, w->hwndMLE);
        // A stored frame position ends the creation here; the default place and size below serve
        // when there is no profile or no stored position.
        if (WinRestoreWindowPos(*w->userProfile, kPelzorApp, kFramePosition, w->hwndFrame))
            return 0;
    }
    WinSetWindowPos(w->hwndFrame, HWND_TOP, kDefaultX, kDefaultY, kDefaultWidth, kDefaultHeight,
                    SWP_SIZE | SWP_MOVE | SWP_ZORDER);
    return 0;
}

MRESULT onShow(HWND hwnd, ULONG, MPARAM, MPARAM) {
    WINDATA &w = *recordOf(hwnd);
    RECTL rect;
    WinQueryWindowRect(hwnd, &rect);
    // Show messages can come more than once, so each bar is built only while its handle is null.
    if (!w.hwndToolbar) {
        const LONG y = rect.yTop + WinQuerySysValue(HWND_DESKTOP, SV_CYTITLEBAR) -
                       WinQuerySysValue(HWND_DESKTOP, SV_CYMENU) - Toolbar_Height();
        w.hwndToolbar = CreateToolbar(hwnd, ID_TOOLBAR, rect.xLeft, y, 0, Toolbar_Height(), SYSCLR_MENU);
        const LONG size = Toolbar_ButtonSize();
        for (const ToolButton &b : kToolButtons) {
            std::string hint = translated(b.hint);
            // A command that has a key in the viewer's key scheme gets it in brackets after its
            // hint; one without keeps the plain hint.
            if (const std::string_view key = resources::viewerKey(w.keys, b.command); !key.empty())
                hint += " (" + keyText(key) + ")";
            Toolbar_AddItem(0, w.hwndToolbar, "Button", b.command, Toolbar_ButtonX(b.x), 5, size, size, b.bitmap,
                            b.bitmap, 1, 1, hint.c_str());
        }
        // As wide as the window, should the window be wider than the screen
        // (at a scale of 2 the screen counts half its pixels).
        WinSendMsg(w.hwndToolbar, WM_USER, MPFROM2SHORT(static_cast<int>(rect.xRight), static_cast<int>(rect.yTop)), 0);
    }
    if (!w.hwndStatusbar) {
        w.hwndStatusbar = CreateStatusbar(hwnd, ID_STATUSBAR, 0, 0, 0, kStatusbarHeight, SYSCLR_MENU);
        w.hwndStatus = Statusbar_AddItem(w.hwndStatusbar, 2, 2, 50, 19, "", "8.Helv");
    }
    // Must follow the status bar's creation, because load reports errors and cut texts through
    // hwndStatus.
    if (w.fLoadPending)
        load(w);
    return 0;
}

MRESULT onSize(HWND hwnd, ULONG, MPARAM, MPARAM mp2) {
    WINDATA &w = *recordOf(hwnd);
    if (w.hwndToolbar)
        WinSendMsg(w.hwndToolbar, WM_USER, mp2, 0);
    const LONG width = SHORT1FROMMP(mp2);
    // Read as unsigned, so a height of 40000 cannot turn negative.
    const LONG height = static_cast<unsigned short>(SHORT2FROMMP(mp2));
    // Positions count from the bottom edge, so the text starts above the status bar and the tool
    // bar keeps the top. With a tool bar 36 high, a window 400 high leaves 340 for the text; one
    // too low for both bars gives 0 instead of a negative height.
    WinSetWindowPos(w.hwndMLE, HWND_TOP, 0, kStatusbarHeight, width,
                    std::max<LONG>(height - kStatusbarHeight - Toolbar_Height(), 0), SWP_MOVE | SWP_SIZE);
    WinSetFocus(HWND_DESKTOP, w.hwndMLE);
    return 0;
}

MRESULT onMenuSelect(HWND hwnd, ULONG, MPARAM mp1, MPARAM) {
    const ULONG id = SHORT1FROMMP(mp1);
    // An id without a row leaves this empty, so the hint of the item selected before does not
    // stay.
    std::string hint;
    for (const MenuHint &h : kMenuHints)
        if (h.id == id)
            hint = h.text;
    setStatus(*recordOf(hwnd), hint);
    return 1;
}

MRESULT onToolbarHint(HWND hwnd, ULONG, MPARAM mp1, MPARAM) {
    const char *text = PVOIDFROMMP<const char>(mp1);
    setStatus(*recordOf(hwnd), text ? text : "");
    return 0;
}

void copyCommand(HWND hwnd) {
    WINDATA &w = *recordOf(hwnd);
    const TextSelection sel = viewSelection(w.hwndMLE);
    // Equal ends mean that nothing is selected; the whole text is then selected so that Copy takes
    // all of it.
    if (sel.anchor == sel.cursor)
        setViewSelection(w.hwndMLE, 0, viewTextLength(w.hwndMLE));
    copyViewSelection(w.hwndMLE);
    // Nothing stays selected, and a following Again starts at the top.
    setViewSelection(w.hwndMLE, 0, 0);
}

void exitCommand(HWND hwnd) {
    setStatus(*recordOf(hwnd), PELZOR_TEXT("Closing viewer..."));
    // Sent, not posted: the close is handled before this returns, and hwnd stays valid because the
    // frame is only deleted later.
    WinSendMsg(hwnd, WM_CLOSE, 0, 0);
}

MRESULT onCommand(HWND hwnd, ULONG, MPARAM mp1, MPARAM) {
    switch (SHORT1FROMMP(mp1)) {
    case CMD_COPY: copyCommand(hwnd); break;
    case CMD_SEARCH: searchCommand(hwnd); break;
    case CMD_AGAIN: againCommand(hwnd); break;
    case CMD_EXIT: exitCommand(hwnd); break;
    default: break; // 100 and anything else: nothing
    }
    return 0;
}

MRESULT onClose(HWND hwnd, ULONG, MPARAM, MPARAM) {
    WINDATA &w = *recordOf(hwnd);
    // The positions are read from the live windows, so this must come before the frame is deleted.
    if (w.userProfile) {
        WinStoreWindowPos(*w.userProfile, kPelzorApp, kFramePosition, w.hwndFrame);
        WinStoreWindowPos(*w.userProfile, kPelzorApp, kTextPosition, w.hwndMLE);
    }
    // Not at once: this very window is still handling the message.
    if (auto *frame = dynamic_cast<QObject *>(w.hwndFrame))
        frame->deleteLater();
    return 0;
}

MRESULT returnTrue(HWND, ULONG, MPARAM, MPARAM) { return 1; }
MRESULT returnZero(HWND, ULONG, MPARAM, MPARAM) { return 0; }

// The rows with returnZero end a message here; one without a row goes to WinDefWindowProc.
constexpr MessageRow kViewerTable[] = {
    {WM_CREATE, onCreate},
    {WM_SHOW, onShow},
    {WM_SIZE, onSize},
    {WM_PAINT, paintWindowBackground},
    {WM_ERASEBACKGROUND, returnTrue},
    {WM_MENUSELECT, onMenuSelect},
    {WM_COMMAND, onCommand},
    {WM_CLOSE, onClose},
    {TBN_ITEMTEXT, onToolbarHint},
    {WM_CHAR, returnZero},
    {WM_MOVE, returnZero},
    {WM_CONTROL, returnZero},
    {WM_DESTROY, returnZero},
};

} // namespace

WINDATA *recordOf(HWND client) { return static_cast<WINDATA *>(WinQueryWindowPtr(client, 0)); }

// Both key schemes are registered, so a viewer can open under either. The result tells only
// whether the window class was registered.
bool registerViewer() {
    for (const KeyScheme scheme : {KeyScheme::Classic, KeyScheme::Desktop})
        registerFrameResources(app::viewerResources(scheme), resources::viewerMenu(scheme),
                               resources::viewerAccelerators(scheme));
    registerDialogTemplates(resources::viewerDialogTemplates());
    registerBitmapNames(resources::toolIconNames());
    return WinRegisterClass(0, app::kViewerClass, wpViewer, CS_CLIPCHILDREN | CS_SIZEREDRAW, 4);
}

void closeAllViewers() {
    auto &frames = openFrames();
    for (QPointer<QObject> &frame : frames) {
        // A frame that is already gone reads as null, and the cast keeps it null.
        auto *f = dynamic_cast<FrameWindow *>(frame.data());
        if (!f)
            continue;
        WinSendMsg(f->client(), WM_CLOSE, 0, 0);
        // Qt drops the deletion that onClose queued when the object dies, so the frame is not
        // deleted twice. Its entry turns null without the list changing size, which keeps this
        // loop valid.
        delete f; // now: no event loop runs any more to do it later
    }
    frames.clear();
}

MRESULT wpViewer(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    // Before creation there is no record to work on.
    if (msg != WM_CREATE && !recordOf(hwnd))
        return WinDefWindowProc(hwnd, msg, mp1, mp2);
    return dispatchMessage(kViewerTable, WinDefWindowProc, hwnd, msg, mp1, mp2);
}

} // namespace viewer
