#include "window/window_state.h"

#include <QMenu>
#include <QMenuBar>

#include "platform/translation.h"

#include "window/commands.h"
#include "window/progress_strip.h"
#include "window/space_check.h"
#include "core/worker.h"
#include "controls/toolbar.h"
#include "platform/file_helpers.h"
#include "platform/listbox.h"

namespace app {

using namespace platform;

INFO *infoOf(HWND client) { return static_cast<INFO *>(WinQueryWindowPtr(client, 0)); }

// A marked text shows in the user's language; any other as it is.
void setStatus(INFO &info, const std::string &text) { WinSetWindowText(info.hWndStatus, platform::translated(text)); }

void setTitle(INFO &info, const std::string &archive) {
    const std::string title =
        archive.empty() ? std::string(kProductName) : std::string(kProductName) + " [" + platform::unquoted(archive) + "]";
    WinSetWindowText(info.hWndTitleBar, title);
}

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

void showToolbarAbilities(INFO &info) {
    for (Command id : formatCommands()) {
        const std::string why = commandRefusal(info, id);
        controls::Toolbar_EnableItem(info.hWndToolbar, id, why.empty(), why.c_str());
    }
}

void showCommandState(INFO &info) {
    enableMenuItems(info, info.iPending == 0 && WinIsWindowEnabled(info.hWndClient));
    showToolbarAbilities(info);
}

void postRequest(INFO &info, int code) {
    if (std::optional<RequestKind> request = takeRequest(info, code))
        postRequest(info, std::move(*request));
}

// What the list says an extract's or a delete's names stand for, unless
// the command counted it from the selection already.
void countListedScope(INFO &info, RequestKind &request) {
    const auto count = [&info](auto &request, archivers::OperationKind kind) {
        if (!request.listed)
            request.listed = listedScope(info, request.files, kind, false);
    };
    if (auto *extract = std::get_if<ExtractRequest>(&request))
        count(*extract, archivers::OperationKind::Extract);
    else if (auto *remove = std::get_if<DeleteRequest>(&request))
        count(*remove, archivers::OperationKind::Delete);
}

void postRequest(INFO &info, RequestKind request) {
    auto *worker = static_cast<Worker *>(info.tidObject);
    if (!info.hWndObject || !worker)
        return; // the worker is not there yet (or any more)
    countListedScope(info, request);
    if (runsBehindWindow(request)) {
        ++info.iBehind;
        worker->post(WorkRequest{std::move(request)});
        return;
    }
    ++info.iPending;
    WinSendMsg(info.hWndClient, WMP_DISABLE, 0, 0);
    WorkRequest work{std::move(request)};
    work.listedEntries = static_cast<std::size_t>(WinSendMsg(info.hList, LM_QUERYITEMCOUNT, 0, 0));
    startProgress(info);
    worker->post(std::move(work));
    // A cancel during the pause before it names this request too.
    if (info.fCancelNextRequest) {
        info.fCancelNextRequest = false;
        worker->cancel();
    }
}

bool requestsRun(const INFO &info) { return info.iPending > 0 || info.iBehind > 0; }

void cancelRequests(INFO &info) {
    if (auto *worker = static_cast<Worker *>(info.tidObject))
        worker->cancel();
    if (info.iPausedSteps > 0)
        info.fCancelNextRequest = true;
}

} // namespace app
