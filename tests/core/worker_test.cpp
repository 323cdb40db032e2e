// The background worker on Qt Core, with the real zip and unzip: what it
// reports to its client, in which order, what it leaves in the archive and
// the contents list, and the status texts it posts to the main thread.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSemaphore>
#include <QThread>
#include <QTimer>
#include <QVariant>

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>

#include "core/change_lock.h"
#include "core/requests.h"
#include "core/worker.h"
#include "archivers/contents_list.h"
#include "platform/archive_lock.h"
#include "platform/file_helpers.h"
#include "platform/profile.h"
#include "platform/work_dir.h"
#include "tests/core/core_test_support.h"

namespace {

using app_testing::pumpUntil;

namespace fs = std::filesystem;
using app_testing::zipEntries;
using archivers::FileList;
using platform::ULONG;
using testing_support::ScopedCwd;
using testing_support::TempDir;
using testing_support::writeFile;

struct Entry {
    enum Kind { Report, Status } kind;
    ULONG msg = 0;
    int code = 0;
    std::string text;      // the report's mp2 text, or the status text
    std::string lastError; // the record's details as the report arrived
    std::string notice;
    std::vector<std::string> rows = {}; // the report's rows
};

// The main window's client, as far as the worker sees it.
class Client : public QObject {
public:
    explicit Client(std::vector<Entry> &log) : log_(log) {}

    // The progress figures, as they came.
    std::vector<app::WorkProgress> progress;
    // The entries of each batch a listing sent while it ran.
    std::vector<std::size_t> listedBatches;

protected:
    bool event(QEvent *e) override {
        const platform::PmEvent *pm = platform::messageOf(e);
        if (!pm)
            return QObject::event(e);
        if (pm->msg == app::WMP_PROGRESS) {
            if (const auto *figures = platform::PVOIDFROMMP<const app::WorkProgress>(pm->mp2))
                progress.push_back(*figures);
            return true;
        }
        if (pm->msg == app::WMP_LISTED) {
            if (const auto *batch = platform::PVOIDFROMMP<const archivers::Listing>(pm->mp2))
                listedBatches.push_back(batch->size());
            return true;
        }
        if (pm->msg == app::WMP_STATUS) {
            if (const auto *text = platform::PVOIDFROMMP<const std::string>(pm->mp2))
                log_.push_back({Entry::Status, 0, 0, *text, {}, {}});
            return true;
        }
        Entry entry{Entry::Report, pm->msg, platform::SHORT1FROMMP(pm->mp1), {}, {}, {}};
        const auto *result = platform::PVOIDFROMMP<const app::WorkResult>(pm->mp2);
        if (result) {
            if (result->failure)
                entry.text = result->failure;
            entry.lastError = result->detail;
            entry.notice = result->notice;
            if (result->entries)
                for (const archivers::Entry &e : *result->entries)
                    archivers::appendContentsLine(entry.rows.emplace_back(), e);
        }
        log_.push_back(entry);
        // The status text the report carries is set after it.
        if (result && result->status)
            log_.push_back({Entry::Status, 0, 0, *result->status, {}, {}});
        return true;
    }

private:
    std::vector<Entry> &log_;
};

// Runs the real programs and remembers what ran.
class RecordingRunner : public archivers::CommandRunner {
public:
    platform::ProcessResult run(const std::vector<std::string> &argv,
                                const std::string &capturePath) override {
        {
            std::lock_guard lock(mutex_);
            runs_.push_back(argv);
        }
        return platform::runProcess(argv, capturePath);
    }
    // Watched: the output reaches the watch as it comes (the progress).
    platform::ProcessResult runWatched(const std::vector<std::string> &argv, const std::string &capturePath,
                                       platform::RunWatch &watch) override {
        {
            std::lock_guard lock(mutex_);
            runs_.push_back(argv);
        }
        return platform::runProcess(argv, capturePath, watch);
    }
    platform::ProcessResult runIn(const std::string &workingDir, const std::vector<std::string> &argv,
                                  const std::string &capturePath, platform::RunWatch *watch) override {
        if (workingDir.empty())
            return CommandRunner::runIn(workingDir, argv, capturePath, watch);
        {
            std::lock_guard lock(mutex_);
            runs_.push_back(argv);
        }
        return platform::runProcess(argv, capturePath, workingDir);
    }
    std::vector<std::vector<std::string>> runs() const {
        std::lock_guard lock(mutex_);
        return runs_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::vector<std::string>> runs_;
};

// Regular files under a directory, relative, sorted.
std::vector<std::string> filesUnder(const fs::path &dir) {
    std::vector<std::string> names;
    for (const auto &e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file())
            names.push_back(fs::relative(e.path(), dir).string());
    std::sort(names.begin(), names.end());
    return names;
}

// Members are public: the tables of cases below prepare a test through them.
class WorkerTest : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(work.ok());
        info.hWndClient = &client;
        info.szArchive = archive;
        writeFile(dir / "src/a.txt", "alpha\n");
        writeFile(dir / "src/b b.txt", "bravo!\n");
        writeFile(dir / "src/sub/c.txt", "charlie\n");
    }
    void TearDown() override {
        if (worker)
            worker->stop();
    }

    std::string src(const std::string &name) const { return dir / ("src/" + name); }

    // The archive the test works on: a.txt, "b b.txt" and sub/c.txt, with
    // their directory.
    void makeArchiveWithPaths() {
        ScopedCwd cwd(dir.path() / "src");
        ASSERT_EQ(app_testing::runArchiver({"zip", "-q", "-r", archive, "a.txt", "b b.txt", "sub"}), 0);
    }

    void startWorker() {
        worker = std::make_unique<app::Worker>(
            &client, archivers::ArchiverContext{ini, runner, work.capturePath(), work.contentsListPath()});
        ASSERT_TRUE(pumpUntil([&] { return !log.empty(); })) << "no ready report";
    }

    // The request as the main window posts it: its inputs taken from the
    // record. A code no kind of request has goes as a bare message.
    void post(long mp1) {
        if (auto request = app::takeRequest(info, platform::SHORT1FROMMP(mp1))) {
            ASSERT_NE(worker->post(app::WorkRequest{std::move(*request)}), 0u);
            return;
        }
        ASSERT_TRUE(platform::WinPostMsg(worker->objectWindow(), app::WMP_REQUEST, platform::MPFROMLONG(mp1), 0));
    }

    // Waits until the worker has handled everything posted so far, without
    // handling this thread's events: its reports wait in the queue.
    void awaitWorkerAhead() {
        struct Marker : QEvent {
            explicit Marker(QSemaphore &s) : QEvent(QEvent::User), handled(s) {}
            ~Marker() override { handled.release(); }
            QSemaphore &handled;
        };
        QSemaphore handled;
        auto *marker = new Marker(handled);
        platform::handOver(marker); // as every message to the worker is
        QCoreApplication::postEvent(worker->objectWindow(), marker);
        ASSERT_TRUE(handled.tryAcquire(1, 20000)) << "the worker did not get to the marker";
    }

    std::vector<std::string> statusTexts() const {
        std::vector<std::string> out;
        for (const auto &e : log)
            if (e.kind == Entry::Status)
                out.push_back(e.text);
        return out;
    }
    // The reports as (message, code), the ready report left out.
    std::vector<std::pair<ULONG, int>> outcomes() const {
        std::vector<std::pair<ULONG, int>> out;
        for (const auto &e : log)
            if (e.kind == Entry::Report && !(e.msg == app::WMP_DONE && e.code == app::REQ_READY))
                out.emplace_back(e.msg, e.code);
        return out;
    }
    std::size_t indexOf(const std::function<bool(const Entry &)> &match) const {
        for (std::size_t i = 0; i < log.size(); ++i)
            if (match(log[i]))
                return i;
        return log.size();
    }

    // Waits for the report of one request and, when the request sets status
    // texts after it, for those too: the worker is idle then.
    Entry awaitReport(int code, std::size_t statusTextsAfter = 0) {
        const auto isReport = [code](const Entry &e) {
            return e.kind == Entry::Report && e.code == code &&
                   (e.msg == app::WMP_DONE || e.msg == app::WMP_FAILED);
        };
        const std::size_t before = statusTexts().size();
        EXPECT_TRUE(pumpUntil([&] {
            return indexOf(isReport) < log.size() && statusTexts().size() >= before + statusTextsAfter;
        })) << "no report for request " << code;
        const auto i = indexOf(isReport);
        return i < log.size() ? log[i] : Entry{Entry::Report, 0, -1, {}, {}, {}};
    }
    // Waits until every request posted so far has been reported.
    void awaitOutcomes(std::size_t count) {
        EXPECT_TRUE(pumpUntil([&] { return outcomes().size() >= count; }))
            << outcomes().size() << " of " << count << " reports";
    }

    std::vector<std::string> contentsNames() const {
        std::vector<std::string> names;
        for (const auto &line : archivers::readContentsList(work.contentsListPath()))
            names.push_back(archivers::entryNameOf(line));
        return names;
    }

    TempDir dir;
    platform::Profile ini{dir / "Pelzor.ini"};
    platform::WorkDirectory work;
    RecordingRunner runner;
    app::INFO info;
    std::string archive = dir / "test.zip";
    std::vector<Entry> log;
    Client client{log};
    std::unique_ptr<app::Worker> worker; // last: ends before what it reports to
};

using Outcomes = std::vector<std::pair<ULONG, int>>;
constexpr ULONG DONE = app::WMP_DONE;
constexpr ULONG FAILED = app::WMP_FAILED;

TEST_F(WorkerTest, ReportsReadyFirst) {
    startWorker();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].kind, Entry::Report);
    EXPECT_EQ(log[0].msg, DONE);
    EXPECT_EQ(log[0].code, app::REQ_READY);
    EXPECT_NE(worker->objectWindow(), nullptr);
    EXPECT_TRUE(runner.runs().empty());
}

TEST_F(WorkerTest, OpenWritesTheContentsList) {
    makeArchiveWithPaths();
    startWorker();
    post(app::REQ_OPEN);
    EXPECT_EQ(awaitReport(app::REQ_OPEN).msg, DONE);
    EXPECT_EQ(contentsNames(), (std::vector<std::string>{"a.txt", "b b.txt", "sub/", "sub/c.txt"}));
    const auto lines = archivers::readContentsList(work.contentsListPath());
    ASSERT_EQ(lines.size(), 4u);
    const auto row = archivers::splitContentsLine(lines[1]);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->origSize, "7");
    EXPECT_TRUE(statusTexts().empty());
}

struct OpenFailure {
    const char *name;
    std::function<void(WorkerTest &)> prepare;
    std::string text;
    std::optional<std::string> status; // "{}" stands for the archive as held
    std::string detail;                // part of what the record says went wrong
};
void PrintTo(const OpenFailure &c, std::ostream *os) { *os << c.name; }

// The archive named so, holding the content ("" leaves it missing), held
// as Open would hold it.
void useArchive(WorkerTest &t, const std::string &name, const std::string &content) {
    t.info.szArchive = platform::quotedIfBlank(t.dir / name);
    if (!content.empty())
        writeFile(t.dir / name, content);
}

class OpenFailureTest : public WorkerTest, public ::testing::WithParamInterface<OpenFailure> {};

TEST_P(OpenFailureTest, ReportsThenSetsTheStatus) {
    const OpenFailure &c = GetParam();
    c.prepare(*this);
    startWorker();
    post(app::REQ_OPEN);
    const Entry r = awaitReport(app::REQ_OPEN, c.status ? 1 : 0);
    EXPECT_EQ(r.msg, FAILED);
    EXPECT_EQ(r.text, c.text);
    EXPECT_NE(r.lastError.find(c.detail), std::string::npos) << r.lastError;
    EXPECT_EQ(outcomes().size(), 1u);
    if (!c.status) {
        EXPECT_TRUE(statusTexts().empty());
        return;
    }
    std::string expected = *c.status;
    if (const auto at = expected.find("{}"); at != std::string::npos)
        expected.replace(at, 2, info.szArchive);
    EXPECT_EQ(statusTexts(), std::vector<std::string>{expected});
    // The report is posted before the status text changes.
    EXPECT_LT(indexOf([](const Entry &e) { return e.kind == Entry::Report && e.code == app::REQ_OPEN; }),
              indexOf([](const Entry &e) { return e.kind == Entry::Status; }));
}

const OpenFailure kOpenFailures[] = {
    {"TextFile", [](WorkerTest &t) { useArchive(t, "notes.txt", "just some text\n"); },
     "Unknown archive type.", std::nullopt, ""},
    {"MissingArchive", [](WorkerTest &t) { useArchive(t, "missing.zip", ""); },
     "Unable to open this archive.", "Unable to open {}, error code = 9", "cannot find or open"},
    {"NotAZipFile", [](WorkerTest &t) { useArchive(t, "broken.zip", "PK but not really\n"); },
     "Unable to open this archive.", "Unable to open {}, error code = 9", "End-of-central-directory"},
    {"BlankInThePath", [](WorkerTest &t) { useArchive(t, "my archive.zip", "not a zip\n"); },
     "Unable to open this archive.", "Unable to open {}, error code = 9", "my archive.zip"},
    {"UnzipMissing",
     [](WorkerTest &t) {
         t.makeArchiveWithPaths();
         t.ini.write(platform::kPelzorApp, "UnZipper", "/nonexistent/unzip");
     },
     "Unable to open this archive.", "Unable to open {}, error code = 2", "Unable to start \"/nonexistent/unzip\": No such file or directory."},
    // The listing ran but its contents list cannot be written.
    {"ContentsListUnwritable",
     [](WorkerTest &t) {
         t.makeArchiveWithPaths();
         fs::create_directory(t.work.contentsListPath());
     },
     "Unable to build file list.", "Unable to build file list.", ""},
};

INSTANTIATE_TEST_SUITE_P(Open, OpenFailureTest, ::testing::ValuesIn(kOpenFailures),
                         [](const auto &param) { return std::string(param.param.name); });

// The open's second step for ZIP: the encrypted entries marked in the
// contents list; the report carries the marked rows only when there is a
// mark, and a run that fails leaves the list as it was and says so.
struct MarkCase {
    const char *name;
    const char *encryptedAdd; // zip's arguments for the encrypted entries, in src; none: all plain
    bool archiveGoneBeforeMark;
    std::vector<std::string> marked; // entries whose line ends in the mark
    bool rowsReported;
    std::string status; // the start of the status text after the report ("": none)
};
void PrintTo(const MarkCase &c, std::ostream *os) { *os << c.name; }

const MarkCase kMarkCases[] = {
    {"SomeEncrypted", "sub/c.txt", false, {"sub/c.txt"}, true, ""},
    {"NoneEncrypted", nullptr, false, {}, false, ""},
    {"ArchiveGone", "sub/c.txt", true, {}, false, "Could not tell which entries are encrypted: "},
};

class MarkEncryptedTest : public WorkerTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(MarkEncryptedTest, MarksExactlyTheEncryptedEntries) {
    const MarkCase &c = GetParam();
    {
        ScopedCwd cwd(dir.path() / "src");
        ASSERT_EQ(app_testing::runArchiver({"zip", "-q", archive, "a.txt", "b b.txt"}), 0);
        if (c.encryptedAdd) {
            ASSERT_EQ(app_testing::runArchiver({"zip", "-q", "-P", "fixture-pw", archive, c.encryptedAdd}), 0);
        }
    }
    startWorker();
    post(app::REQ_OPEN);
    ASSERT_EQ(awaitReport(app::REQ_OPEN).msg, DONE);
    const std::vector<std::string> listed = archivers::readContentsList(work.contentsListPath());
    if (c.archiveGoneBeforeMark)
        fs::remove(archive);
    ASSERT_NE(worker->post(app::WorkRequest{app::MarkEncryptedRequest{archive}}), 0u);
    const Entry r = awaitReport(app::REQ_MARK_ENCRYPTED, c.status.empty() ? 0 : 1);
    EXPECT_EQ(r.msg, DONE) << "no error box: the list stays";

    const std::vector<std::string> lines = archivers::readContentsList(work.contentsListPath());
    std::vector<std::string> marked;
    for (const std::string &line : lines) {
        const auto row = archivers::splitContentsLine(line);
        ASSERT_TRUE(row) << line;
        if (row->encrypted)
            marked.push_back(row->name);
    }
    EXPECT_EQ(marked, c.marked);
    EXPECT_EQ(lines.size(), listed.size()) << "every entry kept";
    if (c.marked.empty()) {
        EXPECT_EQ(lines, listed) << "nothing rewritten";
    }
    EXPECT_EQ(r.rows, c.rowsReported ? lines : std::vector<std::string>());
    const std::vector<std::string> said = statusTexts();
    if (c.status.empty()) {
        EXPECT_TRUE(said.empty());
    } else {
        ASSERT_EQ(said.size(), 1u);
        EXPECT_TRUE(said[0].starts_with(c.status)) << said[0];
    }
}

INSTANTIATE_TEST_SUITE_P(Zip, MarkEncryptedTest, ::testing::ValuesIn(kMarkCases),
                         [](const auto &param) { return std::string(param.param.name); });

TEST_F(WorkerTest, AddTakesTheNamedFiles) {
    startWorker();
    info.Files = FileList::literal({src("a.txt"), src("b b.txt")});
    post(app::REQ_ADD);
    EXPECT_EQ(awaitReport(app::REQ_ADD).msg, DONE);
    EXPECT_EQ(zipEntries(archive), (std::vector<std::string>{"a.txt", "b b.txt"}));
    EXPECT_FALSE(info.Files.has_value()); // used up by the request
    EXPECT_TRUE(statusTexts().empty());
}

// Two windows (two workers, each with its own work files) add to one
// archive while a third change holds it: both wait, saying so, neither
// runs zip, and once the third is done both adds land, one after the other.
TEST_F(WorkerTest, ChangesToOneArchiveTakeTurns) {
    ScopedCwd cwd(dir.path() / "src");
    ASSERT_EQ(app_testing::runArchiver({"zip", "-q", archive, "a.txt"}), 0);
    startWorker();
    platform::WorkDirectory secondWork;
    app::Worker second(&client, archivers::ArchiverContext{ini, runner, secondWork.capturePath(),
                                                           secondWork.contentsListPath()});
    ASSERT_TRUE(pumpUntil([&] { return second.objectWindow() && log.size() >= 2; }));
    // Declared after the workers: a failing test lets go of it before it
    // waits for them to end.
    auto third = std::make_unique<platform::ArchiveLock>(archive);
    ASSERT_TRUE(third->tryTake());

    info.Files = FileList::literal({"b b.txt"});
    post(app::REQ_ADD);
    info.Files = FileList::literal({"sub/c.txt"});
    ASSERT_NE(second.post(app::WorkRequest{std::move(*app::takeRequest(info, app::REQ_ADD))}), 0u);
    const std::string waiting = app::waitingText(archive);
    ASSERT_TRUE(pumpUntil([&] { return std::ranges::count(statusTexts(), waiting) == 2; }))
        << "both changes wait for the one that holds the archive; status texts: "
        << testing::PrintToString(statusTexts());
    EXPECT_TRUE(runner.runs().empty());

    third.reset(); // the third change is done
    awaitOutcomes(2);
    EXPECT_EQ(outcomes(), (Outcomes{{DONE, app::REQ_ADD}, {DONE, app::REQ_ADD}}));
    EXPECT_EQ(zipEntries(archive), (std::vector<std::string>{"a.txt", "b b.txt", "c.txt"}));
}

// A change that waits for another can be cancelled: it ends as a cancel,
// and its archiver never runs.
TEST_F(WorkerTest, WaitingChangeCanBeCancelled) {
    ScopedCwd cwd(dir.path() / "src");
    startWorker();
    platform::ArchiveLock other(archive);
    ASSERT_TRUE(other.tryTake());
    info.Files = FileList::literal({"a.txt"});
    post(app::REQ_DELETE);
    ASSERT_TRUE(pumpUntil([&] { return !statusTexts().empty(); }));
    EXPECT_EQ(statusTexts().front(), app::waitingText(archive));
    worker->cancel();
    const Entry r = awaitReport(app::REQ_DELETE);
    EXPECT_EQ(r.msg, FAILED);
    EXPECT_EQ(r.lastError, archivers::kCancelled);
    EXPECT_TRUE(runner.runs().empty());
}

// A cancel names every request posted before it: the one that runs (here
// waiting for its turn) and the one queued behind it both end as cancelled,
// and neither runs its archiver; a request posted after the cancel runs.
TEST_F(WorkerTest, CancelEndsWhatRunsAndWhatWaitsBehindIt) {
    makeArchiveWithPaths();
    ScopedCwd cwd(dir.path() / "src");
    startWorker();
    auto other = std::make_unique<platform::ArchiveLock>(archive);
    ASSERT_TRUE(other->tryTake());
    info.Files = FileList::literal({"a.txt"});
    post(app::REQ_DELETE);
    post(app::REQ_OPEN);
    ASSERT_TRUE(pumpUntil([&] { return !statusTexts().empty(); }));
    EXPECT_EQ(statusTexts().front(), app::waitingText(archive));
    worker->cancel();
    post(app::REQ_OPEN);
    awaitOutcomes(3);
    other.reset();
    EXPECT_EQ(outcomes(), (Outcomes{{FAILED, app::REQ_DELETE}, {FAILED, app::REQ_OPEN}, {DONE, app::REQ_OPEN}}));
    EXPECT_EQ(log[indexOf([](const Entry &e) { return e.kind == Entry::Report && e.code == app::REQ_OPEN; })].lastError,
              archivers::kCancelled);
    const auto runs = runner.runs();
    ASSERT_EQ(runs.size(), 1u) << "only the open posted after the cancel runs";
    EXPECT_EQ(runs[0].front(), "unzip");
    EXPECT_EQ(zipEntries(archive), (std::vector<std::string>{"a.txt", "b b.txt", "sub/", "sub/c.txt"}));
}

// Started from the file manager: the names of the list file, existing files
// together in one add.
struct ListFileCase {
    const char *name;
    std::vector<std::string> lines; // {} stands for the source directory
    std::string lineEnd;
    bool finalLineEnd;
    std::size_t adds;
    std::vector<std::string> entries;
};
void PrintTo(const ListFileCase &c, std::ostream *os) { *os << c.name; }

class ListFileTest : public WorkerTest, public ::testing::WithParamInterface<ListFileCase> {};

TEST_P(ListFileTest, AddsEachLine) {
    const ListFileCase &c = GetParam();
    std::string text;
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
        std::string line = c.lines[i];
        if (const auto at = line.find("{}"); at != std::string::npos)
            line.replace(at, 2, dir / "src");
        text += line;
        if (i + 1 < c.lines.size() || c.finalLineEnd)
            text += c.lineEnd;
    }
    writeFile(dir / "files.lst", text);
    info.fAutoClose = true;
    info.szListFile = dir / "files.lst";
    startWorker();
    post(app::REQ_ADD);
    EXPECT_EQ(awaitReport(app::REQ_ADD).msg, DONE);
    EXPECT_EQ(runner.runs().size(), c.adds);
    EXPECT_EQ(zipEntries(archive), c.entries);
}

const std::vector<std::string> kThree{"a.txt", "b b.txt", "c.txt"};
const ListFileCase kListFiles[] = {
    // Files from two folders: a run in each, each file stored by its name.
    {"ThreeNamesAndAFinalLineFeed", {"{}/a.txt", "{}/b b.txt", "{}/sub/c.txt"}, "\n", true, 2, kThree},
    {"WithoutAFinalLineFeed", {"{}/a.txt", "{}/b b.txt", "{}/sub/c.txt"}, "\n", false, 2, kThree},
    {"CrLfAndBlankLines", {"", "{}/a.txt", "", "{}/b b.txt", "{}/sub/c.txt", ""}, "\r\n", true, 2, kThree},
    {"OneFolder", {"{}/a.txt", "{}/b b.txt"}, "\n", true, 1, {"a.txt", "b b.txt"}},
    // A line that names no file is a pattern, expanded by the program.
    {"Pattern", {"{}/*.txt"}, "\n", true, 1, {"a.txt", "b b.txt"}},
};

INSTANTIATE_TEST_SUITE_P(ListFile, ListFileTest, ::testing::ValuesIn(kListFiles),
                         [](const auto &param) { return std::string(param.param.name); });

// ... and says so: a list that cannot be read is no success.
TEST_F(WorkerTest, MissingListFileAddsNothing) {
    info.fAutoClose = true;
    info.szListFile = dir / "missing.lst";
    startWorker();
    post(app::REQ_ADD);
    const auto r = awaitReport(app::REQ_ADD);
    EXPECT_EQ(r.msg, FAILED);
    EXPECT_NE(r.lastError.find("missing.lst"), std::string::npos) << r.lastError;
    EXPECT_TRUE(runner.runs().empty());
    EXPECT_FALSE(fs::exists(archive));
}

TEST_F(WorkerTest, DeleteRemovesTheNamedEntries) {
    makeArchiveWithPaths();
    startWorker();
    info.Files = FileList::literal({"b b.txt", "sub/c.txt"});
    post(app::REQ_DELETE);
    EXPECT_EQ(awaitReport(app::REQ_DELETE).msg, DONE);
    EXPECT_EQ(zipEntries(archive), (std::vector<std::string>{"a.txt", "sub/"}));
}

struct ExtractCase {
    const char *name;
    std::function<FileList()> files;
    bool restoreDirs;
    std::vector<std::string> written;
};
void PrintTo(const ExtractCase &c, std::ostream *os) { *os << c.name; }

class ExtractTest : public WorkerTest, public ::testing::WithParamInterface<ExtractCase> {};

TEST_P(ExtractTest, WritesIntoTheDirectory) {
    const ExtractCase &c = GetParam();
    makeArchiveWithPaths();
    info.Files = c.files();
    info.startOptions.restoreDirs = c.restoreDirs;
    info.szExtractDir = dir / "out dir";
    fs::create_directory(info.szExtractDir);
    startWorker();
    post(app::REQ_EXTRACT);
    EXPECT_EQ(awaitReport(app::REQ_EXTRACT).msg, DONE);
    EXPECT_EQ(filesUnder(dir / "out dir"), c.written);
    const std::map<std::string, std::string> content{
        {"a.txt", "alpha\n"}, {"b b.txt", "bravo!\n"}, {"c.txt", "charlie\n"}};
    for (const auto &name : c.written)
        EXPECT_EQ(testing_support::readFile(dir / ("out dir/" + name)),
                  content.at(fs::path(name).filename().string()))
            << name;
}

const ExtractCase kExtracts[] = {
    {"AllWithDirectories", [] { return FileList::typed("*"); }, true, {"a.txt", "b b.txt", "sub/c.txt"}},
    {"AllFlat", [] { return FileList::typed(""); }, false, {"a.txt", "b b.txt", "c.txt"}},
    {"NamedEntry", [] { return FileList::literal({"sub/c.txt"}); }, true, {"sub/c.txt"}},
};

INSTANTIATE_TEST_SUITE_P(Extract, ExtractTest, ::testing::ValuesIn(kExtracts),
                         [](const auto &param) { return std::string(param.param.name); });

// The progress total of an extract: what the window counted in the list
// when it did, else every row for an extract without names; a typed pattern
// has none. The report says how many entries the archiver named.
TEST_F(WorkerTest, AnExtractsProgressCountsAgainstWhatTheListSays) {
    makeArchiveWithPaths(); // a.txt, "b b.txt", sub/, sub/c.txt
    startWorker();
    struct Case {
        const char *name;
        std::optional<FileList> files;
        std::optional<app::ListedScope> listed;
        std::size_t total;
    };
    const Case cases[] = {
        {"no names", FileList(), std::nullopt, 4},
        {"none at all", std::nullopt, std::nullopt, 4},
        {"counted by the window", FileList::typed("sub/*"), app::ListedScope{2, 1, 8}, 2},
        {"a typed pattern", FileList::typed("*.txt"), std::nullopt, 0},
    };
    int run = 0;
    for (const Case &c : cases) {
        const fs::path out = dir / ("out" + std::to_string(++run));
        fs::create_directory(out);
        client.progress.clear();
        app::ExtractRequest extract{archive, c.files, {}, out.string(), std::nullopt, c.listed};
        extract.options.restoreDirs = true;
        app::WorkRequest request{std::move(extract)};
        request.listedEntries = 4;
        ASSERT_NE(worker->post(std::move(request)), 0u);
        awaitOutcomes(static_cast<std::size_t>(run));
        ASSERT_EQ(outcomes().back().first, DONE) << c.name;
        ASSERT_FALSE(client.progress.empty()) << c.name;
        EXPECT_EQ(client.progress.front().total, c.total) << c.name;
    }
}

TEST_F(WorkerTest, MakeExeWithInfoZipIsANotice) {
    makeArchiveWithPaths();
    startWorker();
    post(app::REQ_MAKE_EXE);
    const Entry r = awaitReport(app::REQ_MAKE_EXE);
    EXPECT_EQ(r.msg, DONE);
    EXPECT_EQ(r.notice, "Sorry, no InfoZIP facilities exist for making\n" + archive + "\na self-extracting file.");
    EXPECT_TRUE(runner.runs().empty());
    EXPECT_EQ(filesUnder(dir.path()).size(), 4u); // the three sources and the archive
}

// Only the low 16 bits of mp1 are the request.
TEST_F(WorkerTest, UnknownRequestsAreDoneAtOnce) {
    startWorker();
    for (long mp1 : {999L, (5L << 16) | 300, 0L, 0xffffL})
        post(mp1);
    awaitOutcomes(4);
    EXPECT_EQ(outcomes(), (Outcomes{{DONE, 999}, {DONE, 300}, {DONE, 0}, {DONE, 0xffff}}));
    EXPECT_TRUE(runner.runs().empty());
    EXPECT_TRUE(statusTexts().empty());
}

TEST_F(WorkerTest, RequestsAreHandledInPostingOrder) {
    makeArchiveWithPaths();
    startWorker();
    info.Files = FileList::literal({"b b.txt"});
    for (long mp1 : {(1L << 16) | app::REQ_OPEN, 999L, long(app::REQ_DELETE), long(app::REQ_OPEN),
                     long(app::REQ_MAKE_EXE)})
        post(mp1);
    awaitOutcomes(5);
    EXPECT_EQ(outcomes(), (Outcomes{{DONE, 102}, {DONE, 999}, {DONE, 202}, {DONE, 102}, {DONE, 205}}));
    // unzip lists, zip deletes, unzip lists again.
    const auto runs = runner.runs();
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].front(), "unzip");
    EXPECT_EQ(runs[1].front(), "zip");
    EXPECT_EQ(runs[2].front(), "unzip");
    EXPECT_EQ(contentsNames(), (std::vector<std::string>{"a.txt", "sub/", "sub/c.txt"}));
}

// A request that fails leaves the archive as it was, and the next one works.
struct FailureCase {
    const char *name;
    int code;
    std::function<void(WorkerTest &)> prepare;
    std::string text;
    std::string detail;
};
void PrintTo(const FailureCase &c, std::ostream *os) { *os << c.name; }

class FailedRequestTest : public WorkerTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailedRequestTest, ReportsAndTheNextRequestWorks) {
    const FailureCase &c = GetParam();
    makeArchiveWithPaths();
    const auto entriesBefore = zipEntries(archive);
    c.prepare(*this);
    startWorker();
    post(c.code);
    const Entry r = awaitReport(c.code, 1);
    EXPECT_EQ(r.msg, FAILED);
    EXPECT_EQ(r.text, c.text);
    EXPECT_NE(r.lastError.find(c.detail), std::string::npos) << r.lastError;
    EXPECT_EQ(statusTexts(), std::vector<std::string>{""});
    EXPECT_LT(indexOf([&](const Entry &e) { return e.kind == Entry::Report && e.code == c.code; }),
              indexOf([](const Entry &e) { return e.kind == Entry::Status; }));
    EXPECT_EQ(zipEntries(archive), entriesBefore);
    EXPECT_TRUE(!fs::exists(dir / "out") || fs::is_empty(dir / "out"));

    post(app::REQ_OPEN);
    EXPECT_EQ(awaitReport(app::REQ_OPEN).msg, DONE);
    EXPECT_EQ(contentsNames(), entriesBefore);
}

const FailureCase kFailures[] = {
    {"AddNothingMatches", app::REQ_ADD,
     [](WorkerTest &t) { t.info.Files = FileList::typed(t.dir / "nothing-*.txt"); },
     "Unable to add the specified files.", "zip ended with exit status 12"},
    {"AddWithoutZip", app::REQ_ADD,
     [](WorkerTest &t) {
         t.info.Files = FileList::literal({t.src("a.txt")});
         t.ini.write(platform::kPelzorApp, "Zipper", "/nonexistent/zip");
     },
     "Unable to add the specified files.", "Unable to start \"/nonexistent/zip\": No such file or directory."},
    {"DeleteMissingEntry", app::REQ_DELETE,
     [](WorkerTest &t) { t.info.Files = FileList::literal({"nope.txt"}); },
     "Unable to delete the specified files.", "zip ended with exit status 12"},
    {"ExtractMissingEntry", app::REQ_EXTRACT,
     [](WorkerTest &t) {
         t.info.Files = FileList::literal({"nope.txt"});
         t.info.szExtractDir = t.dir / "out";
     },
     "Unable to extract the specified files.", "unzip ended with exit status 11"},
};

INSTANTIATE_TEST_SUITE_P(Request, FailedRequestTest, ::testing::ValuesIn(kFailures),
                         [](const auto &param) { return std::string(param.param.name); });

// What went wrong, or a notice, is read by the client when it handles the
// report; a request posted right behind must not have replaced it by then.
// The worker runs ahead of the client as far as it can: the client handles
// nothing until the worker has handled both.
TEST_F(WorkerTest, DetailsStayWithTheirReport) {
    useArchive(*this, "notes.txt", "just some text\n");
    info.Files = FileList::typed("*");
    info.szExtractDir = dir / "out";
    startWorker();
    post(app::REQ_OPEN);    // fails without details
    post(app::REQ_EXTRACT); // fails with some
    awaitWorkerAhead();
    awaitOutcomes(2);
    const auto failed = [&](int code) {
        return log[indexOf([code](const Entry &e) { return e.kind == Entry::Report && e.code == code; })];
    };
    ASSERT_EQ(outcomes(), (Outcomes{{FAILED, 102}, {FAILED, 204}}));
    EXPECT_EQ(failed(app::REQ_OPEN).lastError, "");
    EXPECT_EQ(failed(app::REQ_EXTRACT).lastError, "Unknown archive type.");
}

TEST_F(WorkerTest, NoticeStaysWithItsReport) {
    startWorker();
    post(app::REQ_MAKE_EXE);
    post(999);
    awaitWorkerAhead();
    awaitOutcomes(2);
    ASSERT_EQ(outcomes(), (Outcomes{{DONE, 205}, {DONE, 999}}));
    EXPECT_NE(log[1].notice.find("Sorry, no InfoZIP facilities"), std::string::npos);
    EXPECT_EQ(log[2].notice, "");
}

TEST_F(WorkerTest, StopHandlesWhatWasPostedThenQuits) {
    startWorker();
    post(999);
    post(app::REQ_MAKE_EXE);
    worker->stop();
    EXPECT_TRUE(worker->isFinished());
    ASSERT_TRUE(pumpUntil([&] { return !log.empty() && log.back().msg == platform::WM_QUIT; }));
    EXPECT_EQ(outcomes(), (Outcomes{{DONE, 999}, {DONE, 205}, {platform::WM_QUIT, 0}}));
    EXPECT_EQ(worker->objectWindow(), nullptr);
}

// Closing right after the start, before the worker is ready, must not hang.
TEST_F(WorkerTest, StopBeforeReady) {
    worker = std::make_unique<app::Worker>(
        &client, archivers::ArchiverContext{ini, runner, work.capturePath(), work.contentsListPath()});
    worker->stop();
    EXPECT_TRUE(worker->isFinished());
    ASSERT_TRUE(pumpUntil([&] { return !log.empty() && log.back().msg == platform::WM_QUIT; }));
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].msg, DONE);
    EXPECT_EQ(log[0].code, app::REQ_READY);
}

} // namespace
