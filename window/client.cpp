#include "window/client.h"
#include "platform/translation.h"

#include <QApplication>
#include <QMenu>
#include <QLocale>
#include <QMenuBar>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "window/commands.h"
#include "window/contents_view.h"
#include "window/folder_view.h"
#include "window/drag.h"
#include "archivers/operations.h"
#include "core/command_line.h"
#include "core/program.h"
#include "core/requests.h"
#include "core/settings.h"
#include "core/worker.h"
#include "window/view_command.h"
#include "window/progress_strip.h"
#include "window/space_check.h"
#include "window/archiver_output.h"
#include "window/replace_question.h"
#include "window/extract_here.h"
#include "window/run_summary.h"
#include "dialogs/password.h"
#include "platform/dialog.h"
#include "controls/status_bar.h"
#include "controls/toolbar.h"
#include "platform/assertion.h"
#include "platform/desktop_services.h"
#include "platform/drag.h"
#include "platform/file_helpers.h"
#include "platform/frame.h"
#include "platform/painter.h"
#include "platform/message_box.h"
#include "platform/listbox.h"
#include "platform/shell.h"

namespace app {
namespace {

using namespace platform;
using namespace controls;

// The report of a request: one fewer pending.
void reported(INFO &info, int code) {
    int &count = runsBehindWindow(code) ? info.iBehind : info.iPending;
    if (code != REQ_READY && count > 0)
        --count;
}

void enable(INFO &info) { WinSendMsg(info.hWndClient, WMP_ENABLE, 0, 0); }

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
    // What runs stops as Escape stops it (the archive intact, no partial
    // file); the worker's end waits for that.
    if (requestsRun(*info))
        cancelRequests(*info);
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
        for (const ToolButton &b : toolButtons(info->keys))
            Toolbar_AddItem(0, info->hWndToolbar, b.check ? "Check" : "Button", b.command, Toolbar_ButtonX(b.x), 5,
                            size, size, b.bitmap, b.bitmap, 1, 1, b.hint.c_str());
        showFolderViewToggle(*info);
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
            setStatus(*info, PELZOR_TEXT("Ready"));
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

MRESULT onProgress(HWND hwnd, int code, WorkProgress *progress) {
    INFO &info = *infoOf(hwnd);
    if (runsBehindWindow(code))
        return 0;
    // A listing whose rows show says how many it has listed instead.
    if (progress && info.iPending > 0 && !listingRuns(info))
        showProgress(info, code, *progress);
    return 0;
}

constexpr const char *kListingSoFar = PELZOR_COUNT_TEXT("Listing: %n entries so far");
constexpr const char *kListedInPart = PELZOR_COUNT_TEXT("Cancelled: the list is incomplete, only %n entries were listed");

std::string countedEntries(const char *text, const char *single, std::size_t count) {
    const auto n = static_cast<long long>(count);
    return platform::counted(text, single, n, QLocale().toString(n).toStdString());
}

// A batch of the rows of a listing that runs. The rows are the user's to
// look at at once: the window is enabled, its commands stay off until the
// listing's end (the command table refuses them meanwhile).
MRESULT onListed(HWND hwnd, int code, archivers::Listing *batch) {
    INFO &info = *infoOf(hwnd);
    if (!batch || code != REQ_OPEN || info.iPending == 0)
        return 0;
    const bool first = !listingRuns(info);
    // A re-list (after a change, Reload) keeps the rows of the archive it
    // shows, and the user's folder among them, until the whole listing is in.
    if (first && info.listed && info.szShownArchive == info.szArchive)
        return 0;
    appendListedRows(info, std::move(*batch));
    if (first)
        WinEnableWindow(info.hWndClient, true);
    setStatus(info, countedEntries(kListingSoFar, "Listing: %n entry so far", info.listed->size()));
    return 0;
}

// The command-line action waited for the worker.
void runPendingStartup(INFO &info) {
    if (!info.fStartupPending)
        return;
    info.fStartupPending = false;
    WinPostMsg(info.hWndClient, WMP_STARTUP, 0, 0);
}

// Runs the step after the pause, on a timer: the window paints meanwhile
// (the status text just set shows) and stays disabled, since the step
// counts as pending until it has run.
void afterPause(INFO &info, void (*step)(INFO &)) {
    ++info.iPending;
    ++info.iPausedSteps;
    QTimer::singleShot(kPauseMs, info.hWndClient, [client = info.hWndClient, step] {
        INFO *info = infoOf(client);
        if (!info)
            return;
        --info->iPending;
        step(*info); // still counted as paused: a cancel now names what it posts
        --info->iPausedSteps;
        if (info->iPausedSteps == 0)
            info->fCancelNextRequest = false; // the step posted nothing to cancel
        enable(*info);
    });
}

void openNamedArchive(INFO &info) {
    setStatus(info, platform::formatted(PELZOR_TEXT("Opening %1..."), {platform::unquoted(info.szArchive)}));
    postRequest(info, REQ_OPEN);
    runPendingStartup(info);
}

// The command line's work on the open archive has ended: the next archive
// to extract here, else the end of the program.
void commandLineArchiveDone(INFO &info) {
    if (info.iAction != ACTION_EXTRACT_HERE || info.extractHereQueue.empty()) {
        WinSendMsg(info.hWndClient, WM_CLOSE, 0, 0);
        return;
    }
    info.szArchive = info.extractHereQueue.front();
    info.extractHereQueue.erase(info.extractHereQueue.begin());
    info.fStartupPending = true; // the extract waits for the listing
    afterPause(info, openNamedArchive);
}

// The list read again after a change, which keeps saying what the change
// did once it is read.
void relist(INFO &info) { postRequest(info, OpenRequest{info.szArchive, std::exchange(info.szChangeDone, {})}); }

// After an add the list shows the new contents; an add from the command
// line closes the window.
void afterAdd(INFO &info) {
    if (info.fAutoClose)
        WinSendMsg(info.hWndClient, WM_CLOSE, 0, 0);
    relist(info);
}

void afterDelete(INFO &info) { relist(info); }

void workerReady(INFO &info) {
    info.hWndObject = static_cast<Worker *>(info.tidObject)->objectWindow();
    info.fWorkerReady = true;
    setStatus(info, PELZOR_TEXT("Ready"));
    if (openArchiveNamedAtStart(info))
        return; // the open runs what the command line asked for after it
    runPendingStartup(info);
}

// The archiver's words stay on request until the next command runs.
// The output moves to the record (a listing's can be megabytes); the
// report keeps the command.
void keepCommand(INFO &info, WorkResult &result) {
    // A request cancelled before its archiver ran leaves the last words be.
    if (result.command.empty() || (result.cancelled && result.output.empty()))
        return;
    info.szLastCommand = result.command;
    info.szLastOutput = std::move(result.output);
}

// The worker's status text comes after its report.
void showWorkerStatus(INFO &info, const WorkResult &result) {
    if (result.status)
        setStatus(info, *result.status);
}

// A run that went on long while the user was elsewhere ends with a
// notification too.
void notifyIfAway(INFO &info, const std::string &text, std::chrono::milliseconds took) {
    auto *frame = dynamic_cast<QWidget *>(info.hWndFrame);
    const bool active = frame && frame->isActiveWindow();
    if (info.program->desktop && notifiesEnd(took, active, info.program->notifyAfter))
        info.program->desktop->notify(kProductName, text);
}

// What a finished run did, in the status bar (and maybe a notification).
void tellEnd(INFO &info, const std::string &text, const WorkResult &result) {
    setStatus(info, text);
    notifyIfAway(info, text, result.took);
}

// "Show extracted files in a folder": the user's file manager with the
// extracted files selected.
void showExtracted(INFO &info, const ExtractRequest &request) {
    const std::string folder = platform::unquoted(request.targetDir);
    if (info.program->desktop)
        info.program->desktop->showItems(extractedItems(request), folder);
    else
        info.program->shell->open(folder);
}

const std::string &readyText(const std::string &text) {
    static const std::string ready = "Ready";
    return text.empty() ? ready : text;
}

// What each kind's report does on the window: one overload per kind, so
// that a kind without one does not compile (the visits below). Each returns
// whether the window is to be enabled now.
bool done(INFO &info, OpenRequest &request, WorkResult &result) {
    info.keptPassword.archiveIs(request.archive);
    setStatus(info, readyText(request.readyText));
    setTitle(info, info.szArchive);
    const bool listed = result.entries && !result.entries->empty();
    info.fListedInPart = false;
    // The command line's extract closes the window after it (or goes on to
    // the next archive): it does not wait for the locks.
    const bool extractNext =
        info.fStartupPending && (info.iAction == ACTION_EXTRACT || info.iAction == ACTION_EXTRACT_HERE);
    // The rows that came while it ran stay where the user has them.
    if (listingRuns(info))
        completeContentsList(info, std::move(result.entries));
    else
        fillContentsList(info, std::move(result.entries));
    if (request.readyText.empty()) // not the list read again after a change
        noteOpenedArchive(info);
    // The rows show first; the locks of a listing that has none come after.
    const archivers::Backend *b = archivers::backendFor(info.program->ini, platform::unquoted(request.archive));
    if (listed && b && b->encryptedNames && !extractNext)
        postRequest(info, MarkEncryptedRequest{request.archive, request.readyText});
    runPendingStartup(info);
    return true;
}

// The marks come while the user works with the rows: the view stays as they
// have it, and the status of an operation that runs meanwhile stays.
bool done(INFO &info, MarkEncryptedRequest &request, WorkResult &result) {
    if (result.entries && !result.entries->empty())
        completeContentsList(info, std::move(result.entries));
    if (info.iPending == 0)
        setStatus(info, readyText(request.readyText));
    return info.iPending == 0;
}

// What the operation wants the user to know beside its success: folders a
// pattern left out, links or special entries not made, copies an ended
// Pelzor left that were cleared away.
void tellNotice(const INFO &info, const WorkResult &result) {
    if (!result.notice.empty())
        info.program->boxes->information(result.notice);
}

bool done(INFO &info, AddRequest &request, WorkResult &result) {
    tellNotice(info, result);
    info.szChangeDone = endText(request, result.entriesNamed);
    tellEnd(info, info.szChangeDone, result);
    afterPause(info, afterAdd);
    return true;
}

bool done(INFO &info, DeleteRequest &request, WorkResult &result) {
    tellNotice(info, result);
    info.szChangeDone = endText(request, result.entriesNamed);
    tellEnd(info, info.szChangeDone, result);
    afterPause(info, afterDelete);
    return true;
}

bool done(INFO &info, ExtractRequest &request, WorkResult &result) {
    tellNotice(info, result);
    if (readSetting(info.program->ini, settings::kCreateFolder) != 0)
        showExtracted(info, request);
    tellEnd(info, endText(request, result.entriesNamed), result);
    if (info.fAutoClose)
        commandLineArchiveDone(info);
    return true;
}

bool done(INFO &info, MakeExeRequest &, WorkResult &result) {
    tellNotice(info, result);
    setStatus(info, PELZOR_TEXT("Ready"));
    return true;
}

// The tally in the status bar; what is bad, by name, in a box.
bool done(INFO &info, TestRequest &request, WorkResult &result) {
    tellNotice(info, result);
    tellEnd(info, testEndText(request), result);
    if (const std::string fault = testFaultText(request); !fault.empty())
        info.program->boxes->error(fault, archiverOutputText(result.command, info.szLastOutput));
    return true;
}

bool done(INFO &info, ViewRequest &request, WorkResult &) {
    viewReport(info, request.view);
    return true;
}

bool done(INFO &info, DragOutRequest &request, WorkResult &) {
    // The drag runs until the drop, with the window enabled (it refuses
    // its own drag as a target).
    enable(info);
    dragOutReport(info, request.drag);
    return false;
}

MRESULT onDone(HWND hwnd, int code, WorkResult *result) {
    INFO &info = *infoOf(hwnd);
    reported(info, code);
    if (code == REQ_READY) {
        workerReady(info);
        enable(info);
        return 0;
    }
    if (!runsBehindWindow(code))
        info.keptPassword.requestEnded(true);
    bool enableNow = true;
    if (result) {
        keepCommand(info, *result);
        if (result->request)
            enableNow = std::visit([&](auto &request) { return done(info, request, *result); }, *result->request);
        showWorkerStatus(info, *result);
    }
    if (enableNow)
        enable(info);
    return 0;
}

// An archive that could not be listed is not shown, and so is not acted on:
// title, list and current archive are cleared together. One whose listing
// failed part way (a damaged archive) shows what was listed before.
void forgetUnlistedArchive(INFO &info, WorkResult *result) {
    if (result && result->listedInPart) {
        setTitle(info, info.szArchive);
        info.fListedInPart = result->cancelled;
        if (listingRuns(info))
            completeContentsList(info, std::move(result->entries));
        else
            fillContentsList(info, std::move(result->entries));
        return;
    }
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

// The error box of a failed request: its kind's words, what went wrong, and
// the archiver's words under the details. Kinds that report their failures
// inside their job have no words of their own here.
template <typename Kind>
void tellFailure(INFO &info, const Kind &, const WorkResult &result, const std::string &archive) {
    if constexpr (Kind::clientMessage != nullptr) {
        if (!result.failure)
            return;
        std::string message =
            platform::formatted(Kind::clientMessage, {platform::unquoted(archive), platform::translated(result.failure)});
        if (!result.detail.empty())
            message += "\n\n" + platform::translated(result.detail);
        const std::string details =
            result.command.empty() ? std::string() : archiverOutputText(result.command, info.szLastOutput);
        info.program->boxes->error(message, details);
        setStatus(info, "");
    }
}

MRESULT onFailed(HWND hwnd, int code, WorkResult *result) {
    INFO &info = *infoOf(hwnd);
    reported(info, code);
    info.keptPassword.requestEnded(false);
    const std::string archive = info.szArchive; // named in the message
    if (code == REQ_OPEN)
        forgetUnlistedArchive(info, result);
    // The command line's extract waited for this listing; it has nothing to act on.
    const bool extracting = info.iAction == ACTION_EXTRACT || info.iAction == ACTION_EXTRACT_HERE;
    const bool closeAfter = code == REQ_OPEN && info.fStartupPending && extracting;
    if (closeAfter)
        info.fStartupPending = false;
    // Extracting here, an archive that failed is told about and the next
    // goes on; Cancel stops them all.
    const bool nextAfter = closeAfter || (code == REQ_EXTRACT && info.fAutoClose && info.iAction == ACTION_EXTRACT_HERE);
    if (nextAfter && result && result->cancelled)
        info.extractHereQueue.clear();
    if (result) {
        keepCommand(info, *result);
        if (result->cancelled && info.fListedInPart && code == REQ_OPEN) {
            setStatus(info, countedEntries(kListedInPart, "Cancelled: the list is incomplete, only %n entry was listed",
                                           listedEntries(info).size()));
        } else if (result->cancelled) {
            // The user asked for it: no error box, the archive is as it was.
            setStatus(info, archivers::kCancelled);
        } else if (result->request) {
            if (result->failure)
                notifyIfAway(info, platform::translated(result->failure), result->took);
            std::visit([&](const auto &request) { tellFailure(info, request, *result, archive); },
                       *result->request);
        }
        showWorkerStatus(info, *result);
    }
    enable(info);
    closeAfterFailedStartupAdd(info, code, archive);
    if (nextAfter)
        commandLineArchiveDone(info);
    return 0;
}

// A status text the worker says while it runs.
MRESULT onWorkerStatus(HWND hwnd, int, std::string *text) {
    if (text)
        setStatus(*infoOf(hwnd), *text);
    return 0;
}

// An archiver asks for a password: answered from the password kept for the
// archive, or by the user. A window that is closing, or a worker that
// stops, answers Cancel.
MRESULT onPassword(HWND hwnd, int, PasswordAsk *ask) {
    INFO &info = *infoOf(hwnd);
    const auto *worker = static_cast<const Worker *>(info.tidObject);
    if (!ask || !ask->reply.wanted() || !info.hWndObject || !worker || worker->stopping())
        return 0; // an ask not answered answers Cancel as it goes
    if (std::optional<Secret> kept = info.keptPassword.answerFor(ask->question, ask->request)) {
        ask->reply.answer(std::move(kept));
        return 0;
    }
    // A question the worker gives up (its request cancelled from elsewhere,
    // the worker stopping) closes the dialog as Cancel.
    QTimer withdrawn;
    QObject::connect(&withdrawn, &QTimer::timeout, [reply = &ask->reply] {
        if (reply->wanted())
            return;
        if (auto *dialog = dynamic_cast<PmDialog *>(QApplication::activeModalWidget());
            dialog && dialog->dialogTemplate().id == dialogs::IDW_PASSWORD)
            WinSendMsg(dialog, WM_COMMAND, MPFROMLONG(DID_CANCEL), MPFROM2SHORT(CMDSRC_PUSHBUTTON, 0));
    });
    withdrawn.start(PasswordHandOver::kStopCheckMs);
    std::optional<Secret> answer = info.program->askPassword(info.hWndFrame, info, ask->question);
    withdrawn.stop();
    if (answer)
        info.keptPassword.given(ask->question, ask->request, *answer);
    ask->reply.answer(std::move(answer));
    return 0;
}

// The command line asked for an add, a move or an extract, or named an
// empty archive placeholder.
MRESULT onStartup(HWND hwnd, ULONG, MPARAM, MPARAM) {
    INFO &info = *infoOf(hwnd);
    // An extract asks about existing files from the listing: it waits for it.
    const bool extracting = info.iAction == ACTION_EXTRACT || info.iAction == ACTION_EXTRACT_HERE;
    if (!info.hWndObject || (extracting && info.iPending > 0)) {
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
    {
        ExtractRequest request = std::get<ExtractRequest>(*takeRequest(info, REQ_EXTRACT));
        if (!extractFitsOrAsk(info, request) || !askBeforeReplacing(info, request)) {
            WinSendMsg(hwnd, WM_CLOSE, 0, 0);
            break;
        }
        postRequest(info, std::move(request));
        break;
    }
    case ACTION_EXTRACT_HERE:
        // An archive that could not be listed has been told about.
        if (info.szArchive.empty() || !startExtractHere(info))
            commandLineArchiveDone(info);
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
    PELZOR_ASSERT(msg < WM_USER, kAssertionModule);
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
    valueRow<FailedMessage, onFailed>(),
    valueRow<DoneMessage, onDone>(),
    valueRow<ProgressMessage, onProgress>(),
    valueRow<StatusMessage, onWorkerStatus>(),
    valueRow<PasswordMessage, onPassword>(),
    valueRow<ListedMessage, onListed>(),
    {TBN_ITEMTEXT, onToolbarHint},
    {WMP_STARTUP, onStartup},
    {WMP_DRAGOUT, dragOut},
    {DM_DRAGOVER, dragOver},
    {DM_DRAGLEAVE, returnZero},
    {DM_DROP, dropFiles},
    valueRow<AddDroppedMessage, addDroppedFiles>(),
};

} // namespace

bool openArchiveNamedAtStart(INFO &info) {
    // A file manager's placeholder holds no archive yet: listing it could only
    // fail. The command-line action deals with it.
    if (info.szArchive.empty() || isEmptyArchivePlaceholder(info.szArchive))
        return false;
    // An add or a move from the file manager may make its archive.
    const bool adding = info.iAction == ACTION_ADD || info.iAction == ACTION_MOVE;
    if (adding && !platform::regularFileExists(platform::unquoted(info.szArchive)))
        return false;
    afterPause(info, openNamedArchive);
    return true;
}

MRESULT wpClient(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    // Before creation and after destruction there is no record to work on.
    if (msg != WM_CREATE && !infoOf(hwnd))
        return WinDefWindowProc(hwnd, msg, mp1, mp2);
    return dispatchMessage(kClientTable, unhandledMessage, hwnd, msg, mp1, mp2);
}

} // namespace app
