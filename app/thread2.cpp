/*
 * Does the archive work on a thread of its own. Worker::run makes the object window, publishes it
 * in hWndObject, reports REQ_READY and then takes the posted requests one after another. wpObject
 * hands view requests to runViewRequest and the others to handleRequest, whose result goes back to
 * the client window as WMP_DONE or WMP_FAILED. Both threads use the same INFO record, and the
 * order of the messages decides whose turn it is.
 */
#include "app/thread2.h"

#include <QCoreApplication>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/requests.h"
#include "app/viewing.h"
#include "platform/file_helpers.h"

namespace app {
namespace {

using namespace platform;
using archivers::ArchiverContext;
using archivers::FileList;
using archivers::OpResult;

struct WorkerData {
    INFO *info;
    const ArchiverContext *context;
};

void setStatus(INFO &info, const std::string &text) { WinSetWindowText(info.hWndStatus, text); }

void report(INFO &info, int code) { WinPostMsg(info.hWndClient, WMP_DONE, MPFROMLONG(code), 0); }

void reportFailure(INFO &info, int code, const char *text, const std::string &detail) {
    // Written before the post, so the client finds it when the message arrives. Only the pointer
    // to text travels, so text must be a constant that outlasts this call.
    info.szLastError = detail;
    WinPostMsg(info.hWndClient, WMP_FAILED, MPFROMLONG(code), MPFROMP(text));
}

// Moves the list out and leaves Files unset, so that a later request cannot work on the same files
// again. Without a list the result is an empty one.
FileList takeFiles(INFO &info) {
    FileList files = info.Files ? std::move(*info.Files) : FileList();
    info.Files.reset();
    return files;
}

void openArchive(INFO &info, const ArchiverContext &ctx) {
    if (!archivers::backendFor(ctx.ini, info.szArchive)) {
        reportFailure(info, REQ_OPEN, kUnknownArchiveType, {});
        return;
    }
    const OpResult r = archivers::listArchive(ctx, info.szArchive);
    if (!r.ok()) {
        reportFailure(info, REQ_OPEN, requestTexts(REQ_OPEN)->failure, r.detail);
        // An rc of 2 for a.zip gives "Unable to open a.zip, error code = 2".
        char status[64];
        std::snprintf(status, sizeof status, ", error code = %d", r.rc);
        setStatus(info, "Unable to open " + info.szArchive + status);
        return;
    }
    if (!archivers::parseArchiveListing(ctx, info.szArchive)) {
        // Reported, so the window that waits for this request comes back.
        reportFailure(info, REQ_OPEN, kUnableToBuildFileList, {});
        setStatus(info, kUnableToBuildFileList);
        return;
    }
    report(info, REQ_OPEN);
}

// One name or pattern per line. A line that names an existing file is that
// file, even when it holds wildcard characters.
OpResult addFromListFile(INFO &info, const ArchiverContext &ctx) {
    std::ifstream in(info.szListFile);
    std::string line;
    OpResult r;
    // Each line is an add of its own. The first failure ends the loop and is the result; lines
    // handled before it remain added.
    while (r.ok() && std::getline(in, line)) {
        // A list with CR LF line ends leaves "a.txt\r" here, which would name no file.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        FileList one;
        std::error_code ec;
        // If the existence test itself fails, exists returns false and the line counts as a
        // pattern.
        one.add({line, std::filesystem::exists(line, ec)});
        r = archivers::addFiles(ctx, info.szArchive, std::move(one), info.options());
    }
    return r;
}

// The code needs a row in kRequestTexts, because the failure text is taken from it without a null
// test.
void finish(INFO &info, int code, const OpResult &r) {
    if (!r.ok()) {
        reportFailure(info, code, requestTexts(code)->failure, r.detail);
        setStatus(info, "");
        return;
    }
    info.szNotice = r.notice;
    report(info, code);
}

// The client reads a report's details (szLastError, szNotice) when it handles
// the report. Waits until it has handled those posted so far, so that the
// next request does not overwrite them first.
void awaitClient(INFO &info) {
    // The empty call returns once the client's event loop has reached it, behind the reports
    // posted earlier. Made from the client's own thread it would wait for itself forever, hence
    // the test.
    if (info.hWndClient && info.hWndClient->thread() != QThread::currentThread())
        QMetaObject::invokeMethod(info.hWndClient, [] {}, Qt::BlockingQueuedConnection);
}

} // namespace

void handleRequest(INFO &info, const ArchiverContext &ctx, int code) {
    // Must come before the two clears, which would wipe details the client has yet to read.
    awaitClient(info);
    info.szLastError.clear();
    info.szNotice.clear();
    switch (code) {
    case REQ_OPEN:
        openArchive(info, ctx);
        return;
    case REQ_ADD: {
        // Automatic closing without a file list means that the names come from szListFile. This is
        // tested before takeFiles, which unsets Files.
        const bool listFileMode = info.fAutoClose && !info.Files;
        const OpResult r = listFileMode
                               ? addFromListFile(info, ctx)
                               : archivers::addFiles(ctx, info.szArchive, takeFiles(info), info.options());
        finish(info, code, r);
        return;
    }
    case REQ_DELETE:
        finish(info, code, archivers::deleteFiles(ctx, info.szArchive, takeFiles(info)));
        return;
    case REQ_EXTRACT:
        finish(info, code,
               archivers::extractFiles(ctx, info.szArchive, takeFiles(info), info.szExtractDir,
                                       info.options()));
        return;
    case REQ_MAKE_EXE:
        finish(info, code, archivers::makeExe(ctx, info.szArchive));
        return;
    default:
        // An unknown code is reported too, so that the client's pending count goes down again.
        report(info, code);
        return;
    }
}

MRESULT wpObject(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    auto *window = static_cast<ObjectWindow *>(hwnd);
    switch (msg) {
    case WM_CREATE:
        window->setWindowWord(PVOIDFROMMP<void>(mp1));
        return 0;
    case WMP_REQUEST: {
        auto *data = static_cast<WorkerData *>(window->windowWord());
        if (SHORT1FROMMP(mp1) == REQ_VIEW) {
            runViewRequest(data->info->hWndClient, *data->context, PVOIDFROMMP<ViewJob>(mp2));
            return 0;
        }
        handleRequest(*data->info, *data->context, SHORT1FROMMP(mp1));
        return 0;
    }
    default:
        return WinDefWindowProc(hwnd, msg, mp1, 0);
    }
}

Worker::Worker(INFO &info, ArchiverContext context) : info_(info), context_(std::move(context)) {
    info_.tidObject = this;
    start();
}

Worker::~Worker() { stop(); }

void Worker::stop() {
    if (!isRunning())
        return;
    // The object window exists soon after the start; until then a posted
    // WM_QUIT would go nowhere.
    while (!info_.hWndObject && !isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    WinPostMsg(info_.hWndObject, WM_QUIT, 0, 0);
    // Events are processed while waiting because the worker may be blocked in awaitClient until
    // this thread answers; a plain wait could then never end.
    while (!wait(10))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void Worker::run() {
    WorkerData data{&info_, &context_};
    ObjectWindow window(wpObject, &data);
    // Published before the report, so the client can post requests as soon as it handles
    // REQ_READY.
    info_.hWndObject = &window;
    report(info_, REQ_READY);
    exec();
    // The window goes away with this function. From here on postRequest finds no worker and drops
    // requests.
    info_.hWndObject = nullptr;
    WinPostMsg(info_.hWndClient, WM_QUIT, 0, 0);
}

} // namespace app
