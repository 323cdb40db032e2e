#include "window/client.h"

#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <cstdio>
#include <filesystem>

#include "window/commands.h"
#include "window/contents_view.h"
#include "window/folder_view.h"
#include "window/drag.h"
#include "core/command_line.h"
#include "core/program.h"
#include "core/requests.h"
#include "core/settings.h"
#include "core/thread2.h"
#include "window/view_command.h"
#include "window/progress_strip.h"
#include "window/space_check.h"
#include "window/archiver_output.h"
#include "window/replace_question.h"
#include "controls/statbar.h"
#include "controls/toolbar.h"
#include "platform/assertion.h"
#include "platform/drag.h"
#include "platform/file_helpers.h"
#include "platform/frame.h"
#include "platform/gpi.h"
#include "platform/message_box.h"
#include "platform/listbox.h"
#include "platform/shell.h"

namespace app {
namespace {

using namespace platform;
using namespace controls;

std::string format(const char *fmt, const std::string &a, const std::string &b = {}) {
    std::vector<char> buffer(fmt ? std::char_traits<char>::length(fmt) + a.size() + b.size() + 1 : 1);
    std::snprintf(buffer.data(), buffer.size(), fmt, a.c_str(), b.c_str());
    return buffer.data();
}

// The report of a request: one fewer pending.
void reported(INFO &info, int code) {
    if (code != REQ_READY && info.iPending > 0)
        --info.iPending;
}

void enable(INFO &info) { WinSendMsg(info.hWndClient, WMP_ENABLE, 0, 0); }

// While a request runs every command but Cancel is off, and Cancel only
// then; with no archive open, the commands that need one are off too. A
// menu of the bar is off when all of its items are.
void enableMenuItems(INFO &info, bool on) {
    auto *bar = dynamic_cast<QMenuBar *>(info.hWndMenu);
    if (!bar)
        return;
    for (QAction *pullDown : bar->actions()) {
        QMenu *menu = pullDown->menu();
        if (!menu)
            continue;
        bool any = false;
        for (QAction *item : menu->actions()) {
            if (item->isSeparator())
                continue;
            const ULONG id = item->data().toUInt();
            item->setEnabled(runsWhileBusy(id) ? !on
                                               : on && (!needsArchive(id) || !info.szArchive.empty()) &&
                                                     commandRefusal(info, id).empty());
            any = any || item->isEnabled();
        }
        pullDown->setEnabled(any);
    }
}

// What the open archive's back-end cannot do is off on the tool bar, its
// tool tip says why.
void showToolbarAbilities(INFO &info) {
    for (Command id : formatCommands()) {
        const std::string why = commandRefusal(info, id);
        Toolbar_EnableItem(info.hWndToolbar, id, why.empty(), why.c_str());
    }
}

MRESULT onCreate(HWND hwnd, ULONG, MPARAM mp1, MPARAM) {
    auto *info = new INFO;
    info->program = PVOIDFROMMP<Program>(mp1);
    WinSetWindowPtr(hwnd, 0, info);
    info->hWndClient = hwnd;
    info->hWndFrame = WinQueryWindow(hwnd, QW_PARENT);
    info->hWndTitleBar = info->hWndFrame;
    if (auto *frame = dynamic_cast<FrameWindow *>(info->hWndFrame))
        info->hWndMenu = frame->menuBar();
    info->tidObject = new Worker(hwnd, info->program->archiverContext());
    info->fExtProgram = readSetting(info->program->ini, settings::kExtProgram) != 0;
    createContentsList(*info);
    WinSetDropTarget(hwnd, true);
    WinSetDropTarget(info->hList, true);
    info->hWndPopup = WinLoadMenu(hwnd, listPopupMenu());
    info->hWndProgress = createProgressStrip(*info);
    return 0;
}

MRESULT returnTrue(HWND, ULONG, MPARAM, MPARAM) { return 1; }
MRESULT returnZero(HWND, ULONG, MPARAM, MPARAM) { return 0; }

MRESULT onCommand(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return runCommand(hwnd, SHORT1FROMMP(mp1), msg, mp1, mp2);
}

MRESULT onClose(HWND hwnd, ULONG, MPARAM, MPARAM) {
    INFO *info = infoOf(hwnd);
    // Asked to quit, the worker takes no more requests: the window forgets it.
    WinPostMsg(info->hWndObject, WM_QUIT, 0, 0);
    info->hWndObject = nullptr;
    auto *frame = dynamic_cast<FrameWindow *>(info->hWndFrame);
    if (frame && !frame->minimized()) {
        WinStoreWindowPos(info->program->userProfile, kPelzorApp, "MainWindow", frame);
        WinStoreWindowPos(info->program->userProfile, kPelzorApp, "ListWindow", info->hList);
    }
    return 0;
}

MRESULT onDestroy(HWND hwnd, ULONG, MPARAM, MPARAM) {
    delete infoOf(hwnd);
    WinSetWindowPtr(hwnd, 0, nullptr);
    return 0;
}

MRESULT onShow(HWND hwnd, ULONG, MPARAM, MPARAM) {
    INFO *info = infoOf(hwnd);
    RECTL rect;
    WinQueryWindowRect(hwnd, &rect);
    if (!info->hWndToolbar) {
        const LONG y = rect.yTop + WinQuerySysValue(HWND_DESKTOP, SV_CYTITLEBAR) -
                       WinQuerySysValue(HWND_DESKTOP, SV_CYMENU) - Toolbar_Height();
        info->hWndToolbar = CreateToolbar(hwnd, ID_TOOLBAR, rect.xLeft, y, 0, Toolbar_Height(), SYSCLR_MENU);
        const LONG size = Toolbar_ButtonSize();
        for (const ToolButton &b : toolButtons())
            Toolbar_AddItem(0, info->hWndToolbar, "Button", b.command, Toolbar_ButtonX(b.x), 5, size, size, b.bitmap,
                            b.bitmap, 1, 1, b.hint);
        // As wide as the window, should the window be wider than the screen
        // (at a scale of 2 the screen counts half its pixels).
        WinSendMsg(info->hWndToolbar, WM_USER, MPFROM2SHORT(static_cast<int>(rect.xRight), static_cast<int>(rect.yTop)), 0);
    }
    if (!info->hWndStatusbar) {
        info->hWndStatusbar = CreateStatusbar(hwnd, ID_STATUSBAR, 0, 0, 0, 25, SYSCLR_MENU);
        info->hWndStatus = Statusbar_AddItem(info->hWndStatusbar, 2, 2, 50, 20, "", "8.Helv");
        createEntryCounts(*info);
        // The worker may have reported ready before there was a bar to say so.
        if (info->hWndObject && info->iPending == 0)
            setStatus(*info, "Ready");
        if (auto *frame = dynamic_cast<QWidget *>(info->hWndFrame))
            centreWindow(frame);
        enableMenuItems(*info, info->iPending == 0);
    }
    placeProgress(*info);
    return 0;
}

MRESULT onSize(HWND hwnd, ULONG, MPARAM, MPARAM mp2) {
    INFO *info = infoOf(hwnd);
    if (!info)
        return 0;
    if (info->hWndToolbar)
        WinSendMsg(info->hWndToolbar, WM_USER, mp2, 0);
    placeContentsList(*info, SHORT1FROMMP(mp2), static_cast<unsigned short>(SHORT2FROMMP(mp2)));
    placeProgress(*info);
    return 0;
}

MRESULT onControl(HWND hwnd, ULONG, MPARAM mp1, MPARAM) {
    const ULONG id = SHORT1FROMMP(mp1);
    if ((id == ID_LIST || id == ID_FOLDER_LIST) && static_cast<ULONG>(SHORT2FROMMP(mp1)) == LN_ENTER)
        sendCommand(hwnd, CMD_VIEW);
    return 0;
}

MRESULT onContextMenu(HWND hwnd, ULONG, MPARAM, MPARAM) {
    INFO *info = infoOf(hwnd);
    if (info->szArchive.empty())
        return 0;
    POINTL pt;
    WinQueryPointerPos(HWND_DESKTOP, &pt);
    WinMapWindowPoints(HWND_DESKTOP, hwnd, &pt, 1);
    WinPopupMenu(hwnd, hwnd, qobject_cast<QMenu *>(info->hWndPopup), pt.x, pt.y, CMD_VIEW, 0x02E7);
    return 0;
}

MRESULT onMenuSelect(HWND hwnd, ULONG, MPARAM mp1, MPARAM) {
    setStatus(*infoOf(hwnd), std::string(menuHint(SHORT1FROMMP(mp1))));
    return 1;
}

MRESULT onToolbarHint(HWND hwnd, ULONG, MPARAM mp1, MPARAM) {
    const char *text = PVOIDFROMMP<const char>(mp1);
    setStatus(*infoOf(hwnd), text ? text : "");
    return 0;
}

MRESULT onEnable(HWND hwnd, ULONG msg, MPARAM, MPARAM) {
    INFO *info = infoOf(hwnd);
    const bool on = msg == WMP_ENABLE;
    if (on && info->iPending > 0)
        return 0; // another request is on its way; its report enables
    WinEnableWindow(info->hWndClient, on);
    enableMenuItems(*info, on);
    WinEnableWindow(info->hWndToolbar, on);
    showToolbarAbilities(*info);
    if (on)
        endProgress(*info);
    return 0;
}

MRESULT onProgress(HWND hwnd, ULONG, MPARAM mp1, MPARAM mp2) {
    INFO &info = *infoOf(hwnd);
    const auto *progress = PVOIDFROMMP<const WorkProgress>(mp2);
    if (progress && info.iPending > 0)
        showProgress(info, SHORT1FROMMP(mp1), *progress);
    return 0;
}

// The command-line action waited for the worker.
void runPendingStartup(INFO &info) {
    if (!info.fStartupPending)
        return;
    info.fStartupPending = false;
    WinPostMsg(info.hWndClient, WMP_STARTUP, 0, 0);
}

// Runs the step after a short pause, on a timer: the window paints
// meanwhile (the status text just set shows) and stays disabled, since the
// step counts as pending until it has run.
constexpr int kPauseMs = 100;
void afterPause(INFO &info, void (*step)(INFO &)) {
    ++info.iPending;
    QTimer::singleShot(kPauseMs, info.hWndClient, [client = info.hWndClient, step] {
        INFO *info = infoOf(client);
        if (!info)
            return;
        --info->iPending;
        step(*info);
        enable(*info);
    });
}

void openNamedArchive(INFO &info) {
    setStatus(info, "Opening " + platform::unquoted(info.szArchive) + "...");
    postRequest(info, REQ_OPEN);
    runPendingStartup(info);
}

// After an add the list shows the new contents; an add from the command
// line closes the window.
void afterAdd(INFO &info) {
    if (info.fAutoClose)
        WinSendMsg(info.hWndClient, WM_CLOSE, 0, 0);
    postRequest(info, REQ_OPEN);
}

void afterDelete(INFO &info) {
    if (info.fDeleteArchive) {
        sendCommand(info.hWndClient, CMD_CLOSE);
        info.fDeleteArchive = false;
    } else {
        postRequest(info, REQ_OPEN);
    }
}

void workerReady(INFO &info) {
    info.hWndObject = static_cast<Worker *>(info.tidObject)->objectWindow();
    info.fWorkerReady = true;
    setStatus(info, "Ready");
    if (openArchiveNamedAtStart(info))
        return; // the open runs what the command line asked for after it
    runPendingStartup(info);
}

// The archiver's words stay on request until the next command runs.
void keepCommand(INFO &info, const WorkResult *result) {
    if (result && !result->command.empty())
        info.szLastCommand = result->command;
}

MRESULT onDone(HWND hwnd, ULONG, MPARAM mp1, MPARAM mp2) {
    INFO &info = *infoOf(hwnd);
    const int code = SHORT1FROMMP(mp1);
    const auto *result = PVOIDFROMMP<const WorkResult>(mp2);
    reported(info, code);
    keepCommand(info, result);
    switch (code) {
    case REQ_READY:
        workerReady(info);
        break;
    case REQ_OPEN:
        setStatus(info, "Ready");
        setTitle(info, info.szArchive);
        fillContentsList(info, info.program->work.contentsListPath());
        runPendingStartup(info);
        break;
    case REQ_ADD:
        setStatus(info, "Added the files.");
        afterPause(info, afterAdd);
        break;
    case REQ_DELETE:
        setStatus(info, "Ready");
        afterPause(info, afterDelete);
        break;
    case REQ_EXTRACT:
        // Links the archive holds that were not made (the user's setting).
        if (result && !result->notice.empty())
            info.program->boxes->information(result->notice);
        if (readSetting(info.program->ini, settings::kCreateFolderAfterExtract) != 0)
            info.program->shell->open(platform::unquoted(info.szExtractDir));
        setStatus(info, "Ready");
        if (info.fAutoClose)
            WinSendMsg(hwnd, WM_CLOSE, 0, 0);
        break;
    case REQ_VIEW:
        if (result && result->view) {
            ViewJob job = *result->view;
            viewReport(info, job);
        }
        break;
    case REQ_DRAG_OUT:
        // The drag runs until the drop, with the window enabled (it refuses
        // its own drag as a target).
        enable(info);
        if (result && result->drag)
            dragOutReport(info, *result->drag);
        return 0;
    case REQ_MAKE_EXE:
        if (result && !result->notice.empty())
            info.program->boxes->information(result->notice);
        setStatus(info, "Ready");
        break;
    default:
        break;
    }
    enable(info);
    return 0;
}

// An archive that could not be listed is not shown, and so is not acted on:
// title, list and current archive are cleared together.
void forgetUnlistedArchive(INFO &info) {
    clearContentsList(info);
    info.resetForClose();
    setTitle(info, "");
}

// An add the command line asked for ends the program as a successful one
// does once the user has read why it failed, when there is no archive to
// show: no empty window on a missing archive or a placeholder.
void closeAfterFailedStartupAdd(INFO &info, int code, const std::string &archive) {
    if (code != REQ_ADD || !info.fAutoClose)
        return;
    if (platform::regularFileExists(platform::unquoted(archive)) && !isEmptyArchivePlaceholder(archive))
        return;
    WinSendMsg(info.hWndClient, WM_CLOSE, 0, 0);
}

MRESULT onFailed(HWND hwnd, ULONG, MPARAM mp1, MPARAM mp2) {
    INFO &info = *infoOf(hwnd);
    const int code = SHORT1FROMMP(mp1);
    reported(info, code);
    const std::string archive = info.szArchive; // named in the message
    if (code == REQ_OPEN)
        forgetUnlistedArchive(info);
    // The command line's extract waited for this listing; it has nothing to act on.
    const bool closeAfter = code == REQ_OPEN && info.fStartupPending && info.iAction == ACTION_EXTRACT;
    if (closeAfter)
        info.fStartupPending = false;
    const RequestTexts *texts = requestTexts(code);
    const auto *result = PVOIDFROMMP<const WorkResult>(mp2);
    keepCommand(info, result);
    if (result && result->cancelled) {
        // The user asked for it: no error box, the archive is as it was.
        setStatus(info, archivers::kCancelled);
    } else if (texts && result && result->failure) {
        std::string message = format(texts->clientMessage, platform::unquoted(archive), result->failure);
        if (!result->detail.empty())
            message += "\n\n" + result->detail;
        const std::string details =
            result->command.empty() ? std::string()
                                    : archiverOutputText(result->command, info.program->work.capturePath());
        info.program->boxes->error(message, details);
        setStatus(info, "");
    }
    enable(info);
    closeAfterFailedStartupAdd(info, code, archive);
    if (closeAfter)
        WinSendMsg(hwnd, WM_CLOSE, 0, 0);
    return 0;
}

// The command line asked for an add, a move or an extract, or named an
// empty archive placeholder.
MRESULT onStartup(HWND hwnd, ULONG, MPARAM, MPARAM) {
    INFO &info = *infoOf(hwnd);
    // An extract asks about existing files from the listing: it waits for it.
    if (!info.hWndObject || (info.iAction == ACTION_EXTRACT && info.iPending > 0)) {
        info.fStartupPending = true;
        return 0;
    }
    const bool empty = !info.szArchive.empty() && isEmptyArchivePlaceholder(info.szArchive);
    switch (info.iAction) {
    case ACTION_ADD:
    case ACTION_MOVE:
        // The worker takes a placeholder away for the add, and puts it back
        // when no archive came of it.
        postRequest(info, REQ_ADD);
        break;
    case ACTION_EXTRACT:
        // Both questions read the rows, which come with the open's report.
        if (!extractFitsOrAsk(info) || !askBeforeReplacing(info)) {
            WinSendMsg(hwnd, WM_CLOSE, 0, 0);
            break;
        }
        postRequest(info, REQ_EXTRACT);
        break;
    default:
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

// The program's own messages all have their row above.
MRESULT unhandledMessage(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    PELZOR_ASSERT(msg < WM_USER, "pelzor");
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

constexpr MessageRow kClientTable[] = {
    {WM_CREATE, onCreate},
    {WM_PAINT, paintWindowBackground},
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
    {WMP_PROGRESS, onProgress},
    {TBN_ITEMTEXT, onToolbarHint},
    {WMP_STARTUP, onStartup},
    {WMP_DRAGOUT, dragOut},
    {DM_DRAGOVER, dragOver},
    {DM_DRAGLEAVE, returnZero},
    {DM_DROP, dropFiles},
    {WMP_ADDDROPPED, addDroppedFiles},
};

} // namespace

bool openArchiveNamedAtStart(INFO &info) {
    // A file manager's placeholder holds no archive yet: listing it could only
    // fail. The command-line action deals with it.
    if (info.szArchive.empty() || isEmptyArchivePlaceholder(info.szArchive))
        return false;
    afterPause(info, openNamedArchive);
    return true;
}

void showCommandState(INFO &info) {
    enableMenuItems(info, info.iPending == 0 && WinIsWindowEnabled(info.hWndClient));
    showToolbarAbilities(info);
}

INFO *infoOf(HWND client) { return static_cast<INFO *>(WinQueryWindowPtr(client, 0)); }

void setStatus(INFO &info, const std::string &text) { WinSetWindowText(info.hWndStatus, text); }

void setTitle(INFO &info, const std::string &archive) {
    const std::string title =
        archive.empty() ? std::string(kProductName) : std::string(kProductName) + " [" + platform::unquoted(archive) + "]";
    WinSetWindowText(info.hWndTitleBar, title);
}

void postRequest(INFO &info, int code) { postRequest(info, code, takeRequest(info, code)); }

void postRequest(INFO &info, int code, WorkRequest request) {
    if (!info.hWndObject)
        return; // the worker is not there yet (or any more)
    ++info.iPending;
    WinSendMsg(info.hWndClient, WMP_DISABLE, 0, 0);
    request.listedEntries = static_cast<std::size_t>(WinSendMsg(info.hList, LM_QUERYITEMCOUNT, 0, 0));
    startProgress(info);
    WinPostValue(info.hWndObject, WMP_REQUEST, MPFROMLONG(code), std::move(request));
}

MRESULT wpClient(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    // Before creation and after destruction there is no record to work on.
    if (msg != WM_CREATE && !infoOf(hwnd))
        return WinDefWindowProc(hwnd, msg, mp1, mp2);
    return dispatchMessage(kClientTable, unhandledMessage, hwnd, msg, mp1, mp2);
}

} // namespace app
