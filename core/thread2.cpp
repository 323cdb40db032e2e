#include "core/thread2.h"

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "archivers/list_file.h"
#include "core/command_line.h"
#include "core/change_lock.h"
#include "core/dragging.h"
#include "core/viewing.h"
#include "platform/file_helpers.h"

namespace app {
namespace {

using namespace platform;
using archivers::ArchiverContext;
using archivers::OpResult;

// A request's outcome: the report, then (when set) the status text the
// worker shows after posting it.
struct Outcome {
    WorkResult result;
    std::optional<std::string> status;
};

Outcome done(std::string notice = {}) {
    Outcome o;
    o.result.notice = std::move(notice);
    return o;
}

Outcome failed(const char *text, std::string detail, std::optional<std::string> status) {
    Outcome o;
    o.result.failure = text;
    o.result.detail = std::move(detail);
    o.status = std::move(status);
    return o;
}

// Add, delete, extract and make EXE end alike: a failure clears the status;
// a cancel is no failure of the archive, the window says so itself.
Outcome finished(int code, const OpResult &r) {
    Outcome o = r.ok() ? done(r.notice)
                       : failed(requestTexts(code)->failure, r.detail,
                                r.cancelled ? std::nullopt : std::optional<std::string>(std::string()));
    o.result.cancelled = r.cancelled;
    o.result.command = r.command;
    return o;
}

Outcome openArchive(const ArchiverContext &ctx, WorkRequest &request) {
    if (!archivers::backendFor(ctx.ini, request.archive))
        return failed(kUnknownArchiveType, {}, std::nullopt);
    const archivers::Listing listing = archivers::listContents(ctx, request.archive);
    const OpResult &r = listing.result;
    if (r.cancelled)
        return finished(REQ_OPEN, r);
    if (!r.ok()) {
        char status[64];
        std::snprintf(status, sizeof status, ", error code = %d", r.rc);
        Outcome o = failed(requestTexts(REQ_OPEN)->failure, r.detail, "Unable to open " + request.archive + status);
        o.result.command = r.command;
        o.result.listedInPart = listing.built;
        return o;
    }
    // Reported, so the window that waits for this request comes back.
    if (!listing.built)
        return failed(kUnableToBuildFileList, {}, std::string(kUnableToBuildFileList));
    Outcome o = done();
    o.result.command = r.command;
    return o;
}

archivers::FileList namesOf(WorkRequest &request) {
    return request.files ? std::move(*request.files) : archivers::FileList();
}

// A file manager's new archive is a placeholder until its first add writes
// the archive. It is taken away for the add (zip would read it as a broken
// archive) and put back when no archive came of the add, so that a failed
// add loses nothing.
class PlaceholderAside {
public:
    explicit PlaceholderAside(const std::string &archive) : path_(platform::unquoted(archive)) {
        if (!isEmptyArchivePlaceholder(path_))
            return;
        std::ifstream in(path_, std::ios::binary);
        content_ << in.rdbuf();
        std::error_code ec;
        held_ = std::filesystem::remove(path_, ec);
    }

    // "" when it is back (or was never taken), else why not.
    std::string putBackUnlessArchived() {
        std::error_code ec;
        if (!held_ || std::filesystem::exists(path_, ec))
            return {};
        std::ofstream out(path_, std::ios::binary | std::ios::trunc);
        out << content_.str();
        out.close();
        return out ? std::string() : "The empty archive file " + path_ + " could not be written back.";
    }

private:
    std::string path_;
    std::ostringstream content_;
    bool held_ = false;
};

Outcome addFiles(const ArchiverContext &ctx, WorkRequest &request) {
    if (!request.listFile)
        return finished(REQ_ADD, archivers::addFiles(ctx, request.archive, namesOf(request), request.options));
    PlaceholderAside placeholder(request.archive);
    OpResult r = archivers::addListedFiles(ctx, request.archive, *request.listFile, request.options);
    if (const std::string lost = placeholder.putBackUnlessArchived(); !lost.empty()) {
        r.detail += r.detail.empty() ? lost : "\n" + lost;
        if (r.ok())
            r.rc = 1;
    }
    return finished(REQ_ADD, r);
}

Outcome deleteFiles(const ArchiverContext &ctx, WorkRequest &request) {
    return finished(REQ_DELETE, archivers::deleteFiles(ctx, request.archive, namesOf(request)));
}

Outcome extractFiles(const ArchiverContext &ctx, WorkRequest &request) {
    // The files the user chose to replace, then the rest without replacing.
    if (request.replaceFirst) {
        archivers::Options replace = request.options;
        replace.keepExisting = false;
        const OpResult first = archivers::extractFiles(ctx, request.archive, std::move(*request.replaceFirst),
                                                       request.targetDir, replace);
        if (!first.ok())
            return finished(REQ_EXTRACT, first);
    }
    return finished(REQ_EXTRACT, archivers::extractFiles(ctx, request.archive, namesOf(request), request.targetDir,
                                                         request.options));
}

Outcome makeExe(const ArchiverContext &ctx, WorkRequest &request) {
    return finished(REQ_MAKE_EXE, archivers::makeExe(ctx, request.archive));
}

// Each entry into a directory of its own; the job goes back with what
// became of every entry, and the window opens them.
Outcome viewEntries(const ArchiverContext &ctx, WorkRequest &request) {
    Outcome outcome = done();
    if (request.view) {
        extractForView(ctx, *request.view);
        outcome.result.view = std::move(request.view);
    }
    return outcome;
}

// The entries of a drag with one archiver run; the window then starts the
// drag with what arrived.
Outcome dragEntries(const ArchiverContext &ctx, WorkRequest &request) {
    Outcome outcome = done();
    if (request.drag) {
        extractForDrag(ctx, *request.drag);
        outcome.result.drag = std::move(request.drag);
    }
    return outcome;
}

struct RequestRow {
    int code;
    Outcome (*handler)(const ArchiverContext &, WorkRequest &);
};

constexpr RequestRow kRequests[] = {
    {REQ_OPEN, openArchive},     {REQ_ADD, addFiles},   {REQ_DELETE, deleteFiles},
    {REQ_EXTRACT, extractFiles}, {REQ_MAKE_EXE, makeExe}, {REQ_VIEW, viewEntries},
    {REQ_DRAG_OUT, dragEntries},
};

// A code the worker does not know is done at once.
Outcome run(const ArchiverContext &ctx, int code, WorkRequest &request) {
    for (const RequestRow &row : kRequests)
        if (row.code == code)
            return row.handler(ctx, request);
    return done();
}

// A change runs while it holds the archive's lock; one that waited for it
// says again what it does once its turn has come.
Outcome runInTurn(const ArchiverContext &ctx, int code, WorkRequest &request) {
    if (!changesArchive(code))
        return run(ctx, code, request);
    const HeldLock turn = lockForChange(request.archive, request.status, *ctx.control);
    if (turn.cancelled)
        return finished(code, archivers::cancelledResult({}));
    if (turn.waited)
        WinSetWindowText(request.status, std::string(progressText(code)) + "...");
    return run(ctx, code, request);
}

// Literal names of files, each one entry: no pattern, no folder (which
// brings what is in it).
bool allLiteral(const archivers::FileList &files) {
    std::error_code ec;
    for (const archivers::FileName &n : files.names())
        if (!n.literal || (!n.base.empty() && std::filesystem::is_directory(archivers::fullPath(n), ec)))
            return false;
    return true;
}

// How many entries the archiver will name: known for names taken from the
// list or the disk one by one, and for every entry of the list; 0 when
// patterns, subdirectories or a list file decide.
std::size_t expectedEntries(int code, const WorkRequest &request) {
    if (!request.files || request.listFile)
        return 0;
    const archivers::FileList &files = *request.files;
    if (code == REQ_EXTRACT && files.everyListedEntry())
        return std::max(request.listedEntries, files.size());
    if (!allLiteral(files) || (code == REQ_ADD && request.options.collect))
        return 0;
    return takesNames(code) ? files.size() : 0;
}

// Counts the entries the archiver names and posts how far it has come, at
// most every kProgressIntervalMs: values, never shared fields.
class ProgressPoster : public archivers::RunControl {
public:
    ProgressPoster(HWND client, int code, std::atomic<bool> *cancel, std::size_t total)
        : client_(client), code_(code), cancel_(cancel), total_(total) {}

    bool cancelRequested() override { return cancel_ && cancel_->load(std::memory_order_relaxed); }

    void entry(std::string_view name) override {
        ++done_;
        const auto now = std::chrono::steady_clock::now();
        if (now < next_)
            return;
        next_ = now + std::chrono::milliseconds(kProgressIntervalMs);
        WinPostValue(client_, WMP_PROGRESS, MPFROMLONG(code_), WorkProgress{std::string(name), done_, total_});
    }

private:
    HWND client_;
    int code_;
    std::atomic<bool> *cancel_;
    std::size_t total_;
    std::size_t done_ = 0;
    std::chrono::steady_clock::time_point next_{};
};

} // namespace

void handleRequest(HWND client, const ArchiverContext &context, int code, WorkRequest request,
                   std::atomic<bool> *cancel) {
    // A cancel belongs to the request that runs when it is asked for.
    if (cancel)
        cancel->store(false);
    ProgressPoster poster(client, code, cancel, expectedEntries(code, request));
    ArchiverContext ctx = context;
    ctx.control = &poster;
    Outcome outcome = runInTurn(ctx, code, request);
    const ULONG report = outcome.result.failure ? WMP_FAILED : WMP_DONE;
    WinPostValue(client, report, MPFROMLONG(code), std::move(outcome.result));
    if (outcome.status)
        WinSetWindowText(request.status, *outcome.status);
}

MRESULT wpObject(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    auto *window = static_cast<ObjectWindow *>(hwnd);
    switch (msg) {
    case WM_CREATE:
        window->setWindowWord(PVOIDFROMMP<void>(mp1));
        return 0;
    case WMP_REQUEST: {
        auto *worker = static_cast<Worker *>(window->windowWord());
        auto *request = PVOIDFROMMP<WorkRequest>(mp2);
        handleRequest(worker->client(), worker->context(), SHORT1FROMMP(mp1),
                      request ? std::move(*request) : WorkRequest(), worker->cancelFlag());
        return 0;
    }
    default:
        return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
}

Worker::Worker(HWND client, ArchiverContext context) : client_(client), context_(std::move(context)) { start(); }

Worker::~Worker() { stop(); }

void Worker::stop() {
    if (!isRunning()) {
        takeOver(this); // what the ended thread did comes before what follows
        return;
    }
    // The object window exists soon after the start; until then a posted
    // WM_QUIT would go nowhere.
    while (!object_ && !isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    {
        // Not while the worker takes its window down.
        std::lock_guard lock(objectMutex_);
        WinPostMsg(object_, WM_QUIT, 0, 0);
    }
    while (!wait(10))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    takeOver(this);
}

void Worker::run() {
    ObjectWindow window(wpObject, this);
    object_ = &window;
    WinPostValue(client_, WMP_DONE, MPFROMLONG(REQ_READY), WorkResult());
    exec();
    {
        std::lock_guard lock(objectMutex_);
        object_ = nullptr;
    }
    WinPostMsg(client_, WM_QUIT, 0, 0);
    handOver(this); // to the thread that waits for this one's end
}

} // namespace app
