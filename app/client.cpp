/*
 * Runs the main window. wpClient looks a message up in kClientTable and its handler finds the
 * window's INFO record through infoOf. Commands go on to runCommand, and long work goes to the
 * worker thread through postRequest, which disables the controls until the answer returns as
 * WMP_DONE or WMP_FAILED. iPending counts the requests still out, and the controls come back only
 * when it is down to zero. The record is made in WM_CREATE and deleted in WM_DESTROY, so handlers
 * can rely on it only in between.
 */
#include "app/client.h"

#include <QMenu>
#include <QMenuBar>
#include <QThread>
#include <cstdio>
#include <filesystem>

#include "app/commands.h"
#include "app/contents_view.h"
#include "app/command_line.h"
#include "app/program.h"
#include "app/requests.h"
#include "app/settings.h"
#include "app/thread2.h"
#include "app/view_command.h"
#include "controls/statbar.h"
#include "controls/toolbar.h"
#include "platform/file_helpers.h"
#include "platform/frame.h"
#include "platform/gpi.h"
#include "platform/message_box.h"
#include "platform/listbox.h"
#include "platform/shell.h"
#include "resources/menus.h"

namespace app {
namespace {

using namespace platform;
using namespace controls;

struct ToolButton {
    ULONG command;
    LONG x;
    ULONG bitmap;
    const char *hint;
};

// The command ids must have rows in kCommands, or the button does nothing. x steps by 24 inside a
// group (a 22 wide button and 2 between) and by 34 where a new group starts, as from 87 to 121.
constexpr ToolButton kToolButtons[] = {
    {401, 5, 998, "Show Help"},
    {101, 39, 1, "Create a new archive file"},
    {102, 63, 2, "Open an existing archive"},
    {103, 87, 3, "Close the current file"},
    {201, 121, 5, "Add file(s) to archive"},
    {202, 145, 6, "Delete file(s) from archive"},
    {203, 169, 7, "View the selected file(s)"},
    {204, 193, 8, "Extract the selected file(s)"},
    {104, 227, 4, "Exit this application"},
};

struct MenuHelp {
    ULONG id;
    const char *text;
};

constexpr MenuHelp kMenuHelp[] = {
    {100, "File operations"},
    {101, "Create a new archive"},
    {102, "Open an archive file"},
    {103, "Close the current file"},
    {104, "Exit Pelzor"},
    {200, "Action menu"},
    {201, "Add files to the archive"},
    {202, "Delete files from the archive"},
    {203, "View the selected file or files"},
    {204, "Extract files from the archive"},
    {205, "Create an .EXE file"},
    {300, "Program options"},
    {301, "View/change program settings"},
    {302, "Select archive programs"},
    {400, "Help menu"},
    {401, "View help on Pelzor"},
    {403, "Product information"},
};

// Room for the whole format and both arguments is enough as long as each %s is used at most once.
// "An error adding files to %s." has 28 characters, so with "a.zip" and an empty b the buffer is
// 34 bytes for 32 used. A format with a single %s leaves b unread, which printf permits.
std::string format(const char *fmt, const std::string &a, const std::string &b = {}) {
    std::vector<char> buffer(fmt ? std::char_traits<char>::length(fmt) + a.size() + b.size() + 1 : 1);
    std::snprintf(buffer.data(), buffer.size(), fmt, a.c_str(), b.c_str());
    return buffer.data();
}

// The report of a request: one fewer pending.
void reported(INFO &info, int code) {
    // REQ_READY is the worker's own start message and answers no request, so it was never counted.
    if (code != REQ_READY && info.iPending > 0)
        --info.iPending;
}

void enable(INFO &info) { WinSendMsg(info.hWndClient, WMP_ENABLE, 0, 0); }

MRESULT onCreate(HWND hwnd, ULONG, MPARAM mp1, MPARAM) {
    auto *info = new INFO;
    info->program = PVOIDFROMMP<Program>(mp1);
    // From here on infoOf finds the record, and the window owns it until onDestroy.
    WinSetWindowPtr(hwnd, 0, info);
    info->hWndClient = hwnd;
    info->hWndFrame = WinQueryWindow(hwnd, QW_PARENT);
    // Titles are set on the frame itself, so both handles are the same.
    info->hWndTitleBar = info->hWndFrame;
    if (auto *frame = dynamic_cast<FrameWindow *>(info->hWndFrame))
        info->hWndMenu = frame->menuBar();
    // The constructor starts the thread, which posts REQ_READY to hWndClient, so that field has to
    // be set before this line.
    info->tidObject = new Worker(*info, info->program->archiverContext());
    info->fExtProgram = readSetting(info->program->ini, settings::kExtProgram) != 0;
    createContentsList(*info);
    info->hWndPopup = WinLoadMenu(hwnd, resources::listPopupMenu());
    return 0;
}

MRESULT onPaint(HWND hwnd, ULONG, MPARAM, MPARAM) {
    RECTL invalid;
    HPS hps = WinBeginPaint(hwnd, nullptr, &invalid);
    WinFillRect(hps, &invalid, SYSCLR_WINDOW);
    WinEndPaint(hps);
    return 0;
}

MRESULT returnTrue(HWND, ULONG, MPARAM, MPARAM) { return 1; }
MRESULT returnZero(HWND, ULONG, MPARAM, MPARAM) { return 0; }

MRESULT onCommand(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return runCommand(hwnd, SHORT1FROMMP(mp1), msg, mp1, mp2);
}

MRESULT onClose(HWND hwnd, ULONG, MPARAM, MPARAM) {
    INFO *info = infoOf(hwnd);
    // Only asks the worker's loop to end. As its last act Worker::run posts WM_QUIT back to this
    // window.
    WinPostMsg(info->hWndObject, WM_QUIT, 0, 0);
    auto *frame = dynamic_cast<FrameWindow *>(info->hWndFrame);
    // A close from the minimized state leaves the positions stored earlier as they are.
    if (frame && !frame->minimized()) {
        WinStoreWindowPos(info->program->userProfile, kPelzorApp, "MainWindow", frame);
        WinStoreWindowPos(info->program->userProfile, kPelzorApp, "ListWindow", info->hList);
    }
    return 0;
}

MRESULT onDestroy(HWND hwnd, ULONG, MPARAM, MPARAM) {
    // The Worker holds a reference to this record, so its thread must have ended before this runs.
    delete infoOf(hwnd);
    WinSetWindowPtr(hwnd, 0, nullptr);
    return 0;
}

// WM_SHOW can come more than once. The tests on the two handles build each bar the first time
// only.
MRESULT onShow(HWND hwnd, ULONG, MPARAM, MPARAM) {
    INFO *info = infoOf(hwnd);
    RECTL rect;
    WinQueryWindowRect(hwnd, &rect);
    if (!info->hWndToolbar) {
        // The last 32 is the bar's own height, passed again below. With yTop 400, a title bar of
        // 24 and a menu of 20, y becomes 372.
        const LONG y = rect.yTop + WinQuerySysValue(HWND_DESKTOP, SV_CYTITLEBAR) -
                       WinQuerySysValue(HWND_DESKTOP, SV_CYMENU) - 32;
        info->hWndToolbar = CreateToolbar(hwnd, ID_TOOLBAR, rect.xLeft, y, 0, 32, SYSCLR_MENU);
        for (const ToolButton &b : kToolButtons)
            Toolbar_AddItem(0, info->hWndToolbar, "Button", b.command, b.x, 5, 22, 22, b.bitmap, b.bitmap, 1, 1,
                            b.hint);
    }
    if (!info->hWndStatusbar) {
        info->hWndStatusbar = CreateStatusbar(hwnd, ID_STATUSBAR, 0, 0, 0, 25, SYSCLR_MENU);
        info->hWndStatus = Statusbar_AddItem(info->hWndStatusbar, 2, 2, 50, 20, "", "8.Helv");
        // The worker may have reported ready before there was a bar to say so.
        if (info->hWndObject && info->iPending == 0)
            setStatus(*info, "Ready");
        // Centred only along with the making of the status bar, so a later show leaves the window
        // where the user has put it.
        if (auto *frame = dynamic_cast<QWidget *>(info->hWndFrame))
            centreWindow(frame);
    }
    return 0;
}

MRESULT onSize(HWND hwnd, ULONG, MPARAM, MPARAM mp2) {
    INFO *info = infoOf(hwnd);
    if (!info)
        return 0;
    // The bar is first made in WM_SHOW, so a size message that comes earlier has no bar to tell.
    if (info->hWndToolbar)
        WinSendMsg(info->hWndToolbar, WM_USER, mp2, 0);
    // The cast reads the height as 16 bits without a sign, 0 to 65535.
    placeContentsList(*info, SHORT1FROMMP(mp2), static_cast<unsigned short>(SHORT2FROMMP(mp2)));
    return 0;
}

MRESULT onControl(HWND hwnd, ULONG, MPARAM mp1, MPARAM) {
    // LN_ENTER from the list becomes command 203, so it takes the same path as the View button.
    if (SHORT1FROMMP(mp1) == ID_LIST && static_cast<ULONG>(SHORT2FROMMP(mp1)) == LN_ENTER)
        WinSendMsg(hwnd, WM_COMMAND, MPFROMLONG(203), 0);
    return 0;
}

MRESULT onContextMenu(HWND hwnd, ULONG, MPARAM, MPARAM) {
    INFO *info = infoOf(hwnd);
    // Without an archive the menu's commands would have nothing to work on.
    if (info->szArchive.empty())
        return 0;
    POINTL pt;
    WinQueryPointerPos(HWND_DESKTOP, &pt);
    // The pointer position is in desktop coordinates, while the menu is placed relative to this
    // window.
    WinMapWindowPoints(HWND_DESKTOP, hwnd, &pt, 1);
    WinPopupMenu(hwnd, hwnd, qobject_cast<QMenu *>(info->hWndPopup), pt.x, pt.y, 203, 0x02E7);
    return 0;
}

MRESULT onMenuSelect(HWND hwnd, ULONG, MPARAM mp1, MPARAM) {
    const ULONG id = SHORT1FROMMP(mp1);
    // Stays empty for an id without a row in kMenuHelp, such as 206, so the previous item's help
    // is cleared from the status bar.
    std::string text;
    for (const MenuHelp &h : kMenuHelp)
        if (h.id == id)
            text = h.text;
    setStatus(*infoOf(hwnd), text);
    return 1;
}

MRESULT onToolbarHint(HWND hwnd, ULONG, MPARAM mp1, MPARAM) {
    const char *text = PVOIDFROMMP<const char>(mp1);
    setStatus(*infoOf(hwnd), text ? text : "");
    return 0;
}

// Serves both WMP_ENABLE and WMP_DISABLE; only an enable can be held back. With two requests out,
// the first report lowers iPending to 1 and its enable is ignored, then the second lowers it to 0
// and the controls come back.
MRESULT onEnable(HWND hwnd, ULONG msg, MPARAM, MPARAM) {
    INFO *info = infoOf(hwnd);
    const bool on = msg == WMP_ENABLE;
    if (on && info->iPending > 0)
        return 0; // another request is on its way; its report enables
    WinEnableWindow(info->hWndClient, on);
    WinEnableWindow(info->hWndMenu, on);
    WinEnableWindow(info->hWndToolbar, on);
    return 0;
}

// Handles the worker's first report. An archive named at the start is opened from here because
// postRequest drops whatever comes before hWndObject is set.
void workerReady(INFO &info) {
    setStatus(info, "Ready");
    // A file manager's placeholder holds no archive yet: listing it could only
    // fail. The command-line action deals with it.
    if (!info.szArchive.empty() && !isEmptyArchivePlaceholder(info.szArchive)) {
        QThread::msleep(100);
        setStatus(info, "Opening " + platform::unquoted(info.szArchive) + "...");
        postRequest(info, REQ_OPEN);
    }
    // onStartup came too early and left this flag. The message is posted again now that requests
    // can get through, after the REQ_OPEN above.
    if (info.fStartupPending) {
        info.fStartupPending = false;
        WinPostMsg(info.hWndClient, WMP_STARTUP, 0, 0);
    }
}

// The count is lowered before the switch, so a follow-up request posted in a case raises it again
// and the enable at the end has no effect yet. After an add it goes from 1 to 0, REQ_OPEN makes it
// 1, and the window stays disabled until the new listing is reported.
MRESULT onDone(HWND hwnd, ULONG, MPARAM mp1, MPARAM mp2) {
    INFO &info = *infoOf(hwnd);
    const int code = SHORT1FROMMP(mp1);
    reported(info, code);
    switch (code) {
    case REQ_READY:
        workerReady(info);
        break;
    case REQ_OPEN:
        setStatus(info, "Ready");
        setTitle(info, info.szArchive);
        // The report carries no entries; they are read from the contents list file.
        fillContentsList(info, info.program->work.contentsListPath());
        break;
    case REQ_ADD:
        setStatus(info, "Added the files.");
        QThread::msleep(100);
        if (info.fAutoClose)
            WinSendMsg(hwnd, WM_CLOSE, 0, 0);
        // Lists the archive again, so that the window shows the added files.
        postRequest(info, REQ_OPEN);
        break;
    case REQ_DELETE:
        setStatus(info, "Ready");
        QThread::msleep(100);
        if (info.fDeleteArchive) {
            WinSendMsg(hwnd, WM_COMMAND, MPFROMLONG(103), 0);
            info.fDeleteArchive = false;
        } else {
            postRequest(info, REQ_OPEN);
        }
        break;
    case REQ_EXTRACT:
        // In spite of the setting's name nothing is created here: it decides whether the extract
        // folder is opened in the shell.
        if (readSetting(info.program->ini, settings::kCreateFolderAfterExtract) != 0)
            info.program->shell->open(platform::unquoted(info.szExtractDir));
        setStatus(info, "Ready");
        if (info.fAutoClose)
            WinSendMsg(hwnd, WM_CLOSE, 0, 0);
        break;
    case REQ_VIEW:
        viewReport(info, mp2);
        break;
    case REQ_MAKE_EXE:
        if (!info.szNotice.empty())
            info.program->boxes->information(info.szNotice);
        setStatus(info, "Ready");
        break;
    default:
        break;
    }
    enable(info);
    return 0;
}

// A code without a row in kRequestTexts, such as REQ_VIEW, or a null text shows no box. The count
// and the enable are still done, or the window would stay disabled.
MRESULT onFailed(HWND hwnd, ULONG, MPARAM mp1, MPARAM mp2) {
    INFO &info = *infoOf(hwnd);
    const int code = SHORT1FROMMP(mp1);
    reported(info, code);
    const RequestTexts *texts = requestTexts(code);
    const char *error = PVOIDFROMMP<const char>(mp2);
    if (texts && error) {
        std::string message = format(texts->clientMessage, platform::unquoted(info.szArchive), error);
        if (!info.szLastError.empty())
            message += "\n\n" + info.szLastError;
        info.program->boxes->error(message);
        setStatus(info, "");
    }
    enable(info);
    return 0;
}

// The command line asked for an add, a move or an extract, or named an
// empty archive placeholder.
MRESULT onStartup(HWND hwnd, ULONG, MPARAM, MPARAM) {
    INFO &info = *infoOf(hwnd);
    // postRequest would drop the request now, so workerReady is left to post this message again.
    if (!info.hWndObject) {
        info.fStartupPending = true;
        return 0;
    }
    const bool empty = !info.szArchive.empty() && isEmptyArchivePlaceholder(info.szArchive);
    switch (info.iAction) {
    case ACTION_ADD:
    case ACTION_MOVE:
        if (empty) {
            // The add creates the archive anew in place of the placeholder. The error code only
            // keeps remove from throwing; a failed removal does not stop the add.
            std::error_code ec;
            std::filesystem::remove(platform::unquoted(info.szArchive), ec);
        }
        postRequest(info, REQ_ADD);
        break;
    case ACTION_EXTRACT:
        postRequest(info, REQ_EXTRACT);
        break;
    default:
        // A real archive needs nothing more here, since workerReady has already asked for its
        // listing.
        if (!empty)
            break;
        info.program->boxes->information(
            platform::unquoted(info.szArchive) +
            " is an empty archive file. To view it, first select 'Add files...' from its context menu, or drop "
            "some other files on it to add files to the archive. Then you can open it and view it from here.");
        WinSendMsg(hwnd, WM_CLOSE, 0, 0);
        break;
    }
    return 0;
}

constexpr MessageRow kClientTable[] = {
    {WM_CREATE, onCreate},
    {WM_PAINT, onPaint},
    {WM_ERASEBACKGROUND, returnTrue},
    {WM_COMMAND, onCommand},
    {WM_CHAR, returnZero},
    {WM_MOVE, returnZero},
    {WM_CLOSE, onClose},
    {WM_DESTROY, onDestroy},
    {WM_SHOW, onShow},
    {WM_SIZE, onSize},
    {WM_CONTROL, onControl},
    {WM_CONTEXTMENU, onContextMenu},
    {WM_MENUSELECT, onMenuSelect},
    {WMP_ENABLE, onEnable},
    {WMP_DISABLE, onEnable},
    {WMP_FAILED, onFailed},
    {WMP_DONE, onDone},
    {TBN_ITEMTEXT, onToolbarHint},
    {WMP_STARTUP, onStartup},
};

} // namespace

INFO *infoOf(HWND client) { return static_cast<INFO *>(WinQueryWindowPtr(client, 0)); }

void setStatus(INFO &info, const std::string &text) { WinSetWindowText(info.hWndStatus, text); }

void setTitle(INFO &info, const std::string &archive) {
    // A name kept in quotes is shown without them, and an empty one leaves the product name alone.
    const std::string title =
        archive.empty() ? std::string(kProductName) : std::string(kProductName) + " [" + platform::unquoted(archive) + "]";
    WinSetWindowText(info.hWndTitleBar, title);
}

void postRequest(INFO &info, int code, MPARAM data) {
    if (!info.hWndObject)
        return; // the worker is not there yet (or any more)
    // Each counted request needs one WMP_DONE or WMP_FAILED in answer, because only those reports
    // lower the count. A request left unanswered would keep the window disabled.
    ++info.iPending;
    WinSendMsg(info.hWndClient, WMP_DISABLE, 0, 0);
    WinPostMsg(info.hWndObject, WMP_REQUEST, MPFROMLONG(code), data);
}

MRESULT wpClient(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    // Before creation and after destruction there is no record to work on.
    if (msg != WM_CREATE && !infoOf(hwnd))
        return WinDefWindowProc(hwnd, msg, mp1, mp2);
    return dispatchMessage(kClientTable, WinDefWindowProc, hwnd, msg, mp1, mp2);
}

} // namespace app
