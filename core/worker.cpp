#include "core/worker.h"

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "archivers/list_file.h"
#include "core/command_line.h"
#include "core/change_lock.h"
#include "core/dragging.h"
#include "core/password_handover.h"
#include "core/viewing.h"
#include "platform/file_helpers.h"
#include "platform/translation.h"

namespace app {
namespace {

using namespace platform;
using archivers::ArchiverContext;
using archivers::OpResult;

// A request's outcome: the report, with the status text the window shows
// after it (when set) inside.
struct Outcome {
    WorkResult result;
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
    o.result.status = std::move(status);
    return o;
}

// Add, delete, extract and make EXE end alike: a failure clears the status;
// a cancel is no failure of the archive, the window says so itself.
template <typename Kind> Outcome finished(const OpResult &r) {
    Outcome o = r.ok() ? done(r.notice)
                       : failed(Kind::failure, r.detail,
                                r.cancelled ? std::nullopt : std::optional<std::string>(std::string()));
    o.result.cancelled = r.cancelled;
    o.result.command = r.command;
    return o;
}

// Every kind has its handler here; one missing does not compile (the visit
// in handleRequest).
Outcome handle(const ArchiverContext &ctx, OpenRequest &request) {
    if (!archivers::backendFor(ctx.ini, request.archive))
        return failed(kUnknownArchiveType, {}, std::nullopt);
    archivers::ListingRun listing = archivers::listContents(ctx, request.archive);
    const OpResult &r = listing.result;
    if (r.cancelled) {
        // The rows listed before the cancel stay shown, as incomplete.
        Outcome o = finished<OpenRequest>(r);
        o.result.listedInPart = listing.entries != nullptr;
        o.result.entries = std::move(listing.entries);
        return o;
    }
    if (!r.ok()) {
        Outcome o = failed(OpenRequest::failure, r.detail,
                           platform::formatted(PELZOR_TEXT("Unable to open %1, error code = %2"),
                                               {request.archive, std::to_string(r.rc)}));
        o.result.command = r.command;
        if (listing.built) {
            o.result.listedInPart = true;
            o.result.entries = std::move(listing.entries);
        }
        return o;
    }
    // Reported, so the window that waits for this request comes back.
    if (!listing.built)
        return failed(kUnableToBuildFileList, {}, std::string(kUnableToBuildFileList));
    Outcome o = done();
    o.result.command = r.command;
    // The window shows the entries the worker's checks read: one listing.
    o.result.entries = std::move(listing.entries);
    return o;
}

// A failure here loses nothing: the list stays, without its locks, and the
// status says why.
Outcome handle(const ArchiverContext &ctx, MarkEncryptedRequest &request) {
    const OpResult r = archivers::markEncryptedEntries(ctx, request.archive);
    Outcome o = done();
    if (r.cancelled) {
        o.result.status = archivers::kCancelled;
        return o;
    }
    if (!r.ok()) {
        o.result.status = platform::formatted(PELZOR_TEXT("Could not tell which entries are encrypted: %1"),
                                              {platform::translated(r.detail)});
        return o;
    }
    archivers::SharedListing entries = ctx.listed->entries;
    const bool any = entries && std::any_of(entries->begin(), entries->end(),
                                            [](const archivers::Entry &e) { return e.encrypted; });
    if (any)
        o.result.entries = std::move(entries);
    return o;
}

archivers::FileList namesOf(std::optional<archivers::FileList> &files) {
    return files ? std::move(*files) : archivers::FileList();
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
        return out ? std::string()
                   : platform::formatted(PELZOR_TEXT("The empty archive file %1 could not be written back."), {path_});
    }

private:
    std::string path_;
    std::ostringstream content_;
    bool held_ = false;
};

Outcome handle(const ArchiverContext &ctx, AddRequest &request) {
    if (!request.listFile)
        return finished<AddRequest>(
            archivers::addFiles(ctx, request.archive, namesOf(request.files), request.options));
    PlaceholderAside placeholder(request.archive);
    OpResult r = archivers::addListedFiles(ctx, request.archive, *request.listFile, request.options);
    if (const std::string lost = placeholder.putBackUnlessArchived(); !lost.empty()) {
        r.detail += r.detail.empty() ? lost : "\n" + lost;
        if (r.ok())
            r.rc = 1;
    }
    return finished<AddRequest>(r);
}

Outcome handle(const ArchiverContext &ctx, DeleteRequest &request) {
    return finished<DeleteRequest>(archivers::deleteFiles(ctx, request.archive, namesOf(request.files)));
}

Outcome handle(const ArchiverContext &ctx, ExtractRequest &request) {
    // The files the user chose to replace, then the rest without replacing.
    if (request.replaceFirst) {
        archivers::Options replace = request.options;
        replace.keepExisting = false;
        const OpResult first = archivers::extractFiles(ctx, request.archive, std::move(*request.replaceFirst),
                                                       request.targetDir, replace);
        if (!first.ok())
            return finished<ExtractRequest>(first);
    }
    return finished<ExtractRequest>(archivers::extractFiles(ctx, request.archive, namesOf(request.files),
                                                            request.targetDir, request.options));
}

Outcome handle(const ArchiverContext &ctx, MakeExeRequest &request) {
    return finished<MakeExeRequest>(archivers::makeExe(ctx, request.archive));
}

// A test that checked something is done, whatever it found: the window
// tells the tally. One that checked nothing failed.
Outcome handle(const ArchiverContext &ctx, TestRequest &request) {
    archivers::TestReport report =
        archivers::testArchive(ctx, request.archive, request.files ? *request.files : archivers::FileList());
    const OpResult &r = report.result;
    if (r.cancelled || (!r.ok() && report.checked == 0 && report.bad.empty()))
        return finished<TestRequest>(r);
    request.tally = std::move(static_cast<archivers::TestTally &>(report));
    request.wholeForSelection = report.wholeForSelection;
    // The bad entries named say it all; the program's words stand under the details.
    if (!r.ok() && request.tally.bad.empty())
        request.fault = r.detail;
    Outcome o = done(r.notice);
    o.result.command = r.command;
    return o;
}

// Each entry into a directory of its own; the job goes back with what
// became of every entry, and the window opens them.
Outcome handle(const ArchiverContext &ctx, ViewRequest &request) {
    extractForView(ctx, request.view);
    Outcome o = done();
    o.result.command = request.view.command;
    return o;
}

// The entries of a drag with one archiver run; the window then starts the
// drag with what arrived.
Outcome handle(const ArchiverContext &ctx, DragOutRequest &request) {
    extractForDrag(ctx, request.drag);
    Outcome o = done();
    o.result.command = request.drag.command;
    return o;
}

// A change runs while it holds the archive's lock; one that waited for it
// says again what it does once its turn has come.
template <typename Kind>
Outcome runInTurn(const ArchiverContext &ctx, Kind &request, const std::function<void(const std::string &)> &say) {
    if constexpr (!Kind::changesArchive) {
        return handle(ctx, request);
    } else {
        const HeldLock turn = lockForChange(request.archive, say, *ctx.control);
        if (turn.cancelled)
            return finished<Kind>(archivers::cancelledResult({}));
        if (turn.waited)
            say(platform::translated(Kind::doing) + "...");
        return handle(ctx, request);
    }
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

// How many entries the archiver will name: what the list says the names
// stand for, when the window counted it; known too for names taken from
// the disk one by one, and for every entry of the list (no names, or all
// of them); 0 when patterns, subdirectories or a list file decide.
std::size_t expectedEntries(const WorkRequest &request) {
    const std::optional<archivers::FileList> *named = nullptr;
    bool collected = false;
    bool everyEntryCounts = false;
    if (const auto *add = std::get_if<AddRequest>(&request.kind)) {
        if (add->listFile)
            return 0;
        named = &add->files;
        collected = add->options.collect;
    } else if (const auto *remove = std::get_if<DeleteRequest>(&request.kind)) {
        if (remove->listed)
            return remove->listed->entries;
        named = &remove->files;
    } else if (const auto *test = std::get_if<TestRequest>(&request.kind)) {
        if (test->listed)
            return test->listed->entries;
        return test->files && !test->files->empty() ? 0 : request.listedEntries;
    } else if (const auto *extract = std::get_if<ExtractRequest>(&request.kind)) {
        if (extract->listed)
            return extract->listed->entries;
        named = &extract->files;
        everyEntryCounts = true;
    }
    if (!named)
        return 0;
    if (everyEntryCounts && (!*named || (*named)->empty()))
        return request.listedEntries;
    if (!*named)
        return 0;
    const archivers::FileList &files = **named;
    if (everyEntryCounts && files.everyListedEntry())
        return std::max(request.listedEntries, files.size());
    if (!allLiteral(files) || collected)
        return 0;
    return files.size();
}

// Counts the entries the archiver names and posts how far it has come, at
// most every kProgressIntervalMs: values, never shared fields.
class ProgressPoster : public archivers::RunControl {
public:
    ProgressPoster(HWND client, int code, const std::atomic<std::uint64_t> *cancelledThrough, std::uint64_t id,
                   std::size_t total)
        : client_(client), code_(code), cancelledThrough_(cancelledThrough), id_(id), total_(total) {}

    // A request is cancelled once a cancel has named it; one without a
    // number never is.
    bool cancelRequested() override {
        return cancelledThrough_ && id_ != 0 && cancelledThrough_->load(std::memory_order_relaxed) >= id_;
    }

    void entry(std::string_view name) override {
        ++done_;
        const auto now = std::chrono::steady_clock::now();
        if (now < next_)
            return;
        next_ = now + std::chrono::milliseconds(kProgressIntervalMs);
        postValue<ProgressMessage>(client_, WorkProgress{std::string(name), done_, total_, elapsed()}, code_);
    }

    // A listing's rows go to the window as they come, each batch its own value.
    void listed(archivers::Listing batch) override { postValue<ListedMessage>(client_, std::move(batch), code_); }

    std::size_t named() const { return done_; }
    std::chrono::milliseconds elapsed() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started_);
    }

private:
    HWND client_;
    int code_;
    const std::atomic<std::uint64_t> *cancelledThrough_;
    std::uint64_t id_;
    std::size_t total_;
    std::size_t done_ = 0;
    std::chrono::steady_clock::time_point next_{};
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
};

// The archivers' password questions go to the window as values; the run
// waits for each answer on the question's own hand-over. A Cancel holds for
// the rest of the request (a View's or a split operation's later runs do
// not ask again).
class WindowPasswords : public archivers::PasswordSource {
public:
    WindowPasswords(HWND client, int code, std::uint64_t id, std::function<bool()> stopped)
        : client_(client), code_(code), id_(id), stopped_(std::move(stopped)) {}

    std::optional<Secret> password(const archivers::PasswordQuestion &question) override {
        if (cancelled_ || stopped_())
            return std::nullopt;
        auto handOver = std::make_shared<PasswordHandOver>();
        // No window to ask: nobody could answer.
        if (!postValue<PasswordMessage>(client_, PasswordAsk{question, id_, PasswordReply(handOver)}, code_)) {
            cancelled_ = true;
            return std::nullopt;
        }
        std::optional<Secret> answer = handOver->wait(stopped_);
        cancelled_ = !answer;
        return answer;
    }

private:
    HWND client_;
    int code_;
    std::uint64_t id_;
    std::function<bool()> stopped_;
    bool cancelled_ = false;
};

// What the archiver printed in its last run; of a long one (a listing of
// 100,000 entries) its end only, where what went wrong stands.
constexpr std::streamoff kOutputKept = 256 * 1024;

std::string capturedOutput(const std::string &capturePath) {
    std::ifstream in(capturePath, std::ios::binary | std::ios::ate);
    const std::streamoff size = std::max<std::streamoff>(0, in.tellg());
    const std::streamoff from = std::max<std::streamoff>(0, size - kOutputKept);
    std::string text(static_cast<std::size_t>(size - from), '\0');
    in.seekg(from);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (from == 0)
        return text;
    text.erase(0, text.find('\n') + 1);
    // Appended: GCC 12 warns falsely (-Wrestrict) on a chain of + in release builds.
    std::string kept = "(the first ";
    kept.append(std::to_string(size - static_cast<std::streamoff>(text.size())))
        .append(" bytes are left out)\n")
        .append(text);
    return kept;
}

} // namespace

void handleRequest(HWND client, const ArchiverContext &context, WorkRequest request,
                   const std::atomic<std::uint64_t> *cancelledThrough, const std::atomic<bool> *stopping) {
    const int code = codeOf(request.kind);
    // What the archiver prints is this request's alone: one cancelled before
    // it ran shows nothing older.
    std::ofstream(context.capturePath, std::ios::trunc).close();
    ProgressPoster poster(client, code, cancelledThrough, request.id, expectedEntries(request));
    WindowPasswords passwords(client, code, request.id, [&poster, stopping] {
        return poster.cancelRequested() || (stopping && stopping->load());
    });
    ArchiverContext ctx = context;
    ctx.control = &poster;
    ctx.passwords = &passwords;
    const auto say = [client](const std::string &text) { postValue<StatusMessage>(client, text); };
    Outcome outcome = std::visit([&](auto &kind) { return runInTurn(ctx, kind, say); }, request.kind);
    if (!outcome.result.command.empty())
        outcome.result.output = capturedOutput(context.capturePath);
    outcome.result.request = std::move(request.kind);
    outcome.result.entriesNamed = poster.named();
    outcome.result.took = poster.elapsed();
    if (outcome.result.failure)
        postValue<FailedMessage>(client, std::move(outcome.result), code);
    else
        postValue<DoneMessage>(client, std::move(outcome.result), code);
}

MRESULT onCreate(HWND hwnd, ULONG, MPARAM mp1, MPARAM) {
    static_cast<ObjectWindow *>(hwnd)->setWindowWord(PVOIDFROMMP<void>(mp1));
    return 0;
}

MRESULT onRequest(HWND hwnd, int code, WorkRequest *request) {
    auto *worker = static_cast<Worker *>(static_cast<ObjectWindow *>(hwnd)->windowWord());
    // A message without a request is done at once, with its code.
    if (!request) {
        postValue<DoneMessage>(worker->client(), WorkResult(), code);
        return 0;
    }
    handleRequest(worker->client(), worker->context(), std::move(*request), &worker->cancelledThrough(),
                  &worker->stoppingFlag());
    return 0;
}

constexpr MessageRow kObjectMessages[] = {
    {WM_CREATE, onCreate},
    valueRow<RequestMessage, onRequest>(),
};

MRESULT wpObject(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return dispatchMessage(kObjectMessages, WinDefWindowProc, hwnd, msg, mp1, mp2);
}

Worker::Worker(HWND client, ArchiverContext context) : client_(client), context_(std::move(context)) { start(); }

Worker::~Worker() { stop(); }

std::uint64_t Worker::post(WorkRequest request) {
    std::lock_guard lock(objectMutex_); // not while the worker takes its window down
    if (!object_)
        return 0;
    const std::uint64_t id = ++posted_;
    request.id = id;
    const int code = codeOf(request.kind);
    return postValue<RequestMessage>(object_, std::move(request), code) ? id : 0;
}

void Worker::stop() {
    stopping_ = true;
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
    postValue<DoneMessage>(client_, WorkResult(), REQ_READY);
    exec();
    {
        std::lock_guard lock(objectMutex_);
        object_ = nullptr;
    }
    WinPostMsg(client_, WM_QUIT, 0, 0);
    handOver(this); // to the thread that waits for this one's end
}

} // namespace app
