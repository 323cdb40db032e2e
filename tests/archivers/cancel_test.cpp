// Cancelling real zip and unzip runs at several points: before the first
// entry, in the middle, at the last. Whatever point the cancel lands on, a
// run reported as cancelled has left the archive byte for byte as it was,
// no zip temporary file, no half-extracted entry and every source file of a
// move; a run that had gone too far to stop reports its normal result.
#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "archivers/progress.h"
#include "archivers_test_support.h"
#include "platform/work_dir.h"

extern char **environ;

namespace archivers_tests {
namespace {

namespace fs = std::filesystem;
using archivers::FileList;
using archivers::OpResult;
using archivers::Options;
using testing_support::readFile;
using testing_support::ScopedCwd;
using testing_support::writeFile;
using V = std::vector<std::string>;

constexpr int kFiles = 300;
constexpr std::size_t kFileBytes = 64 * 1024; // random: zip has to work at every entry

// Asks for a cancel once `after` entries were named (0: at once, but only
// after the operation's own check before the run, so the archiver is
// started and stopped before it names anything).
class CancelAfter : public archivers::RunControl {
public:
    explicit CancelAfter(std::size_t after) : after_(after) {}
    bool cancelRequested() override {
        ++asked_;
        return after_ == 0 ? asked_ > 1 : entries.size() >= after_;
    }
    void entry(std::string_view name) override { entries.emplace_back(name); }

    V entries;

private:
    std::size_t after_;
    int asked_ = 0;
};

enum class Point { BeforeFirst, Middle, Last };

std::size_t entriesBefore(Point p, std::size_t total) {
    switch (p) {
    case Point::BeforeFirst: return 0;
    case Point::Middle: return total / 2;
    case Point::Last: return total;
    }
    return 0;
}

const char *nameOf(Point p) {
    switch (p) {
    case Point::BeforeFirst: return "before the first entry";
    case Point::Middle: return "in the middle";
    case Point::Last: return "at the last entry";
    }
    return "";
}

class CancelTest : public ::testing::TestWithParam<Point> {
protected:
    void SetUp() override {
        ASSERT_TRUE(work.ok());
        std::mt19937_64 random(42);
        std::string bytes(kFileBytes, '\0');
        for (int i = 0; i < kFiles; ++i) {
            for (auto &b : bytes)
                b = static_cast<char>(random());
            char name[16];
            std::snprintf(name, sizeof name, "f%03d", i);
            writeFile(dir / ("src/" + std::string(name)), bytes);
            names.push_back("src/" + std::string(name));
        }
    }

    void makeArchive(const V &members) {
        ScopedCwd cwd(dir.path());
        V argv{"zip", "-q", archive, "-nw", "--"};
        argv.insert(argv.end(), members.begin(), members.end());
        ASSERT_EQ(runTool(argv).status, 0);
    }

    archivers::ArchiverContext context(archivers::RunControl &control) {
        return {profile.ini(), runner, work.capturePath(), work.contentsListPath(), &control};
    }

    V zipTemporaryFiles() { return archivers::zipTemporaryFiles(dir.path().string()); }

    // A cancelled run left the archive as it was; one that went on to its
    // end did its work.
    void expectArchiveKept(const OpResult &r, const std::string &before) {
        if (r.cancelled) {
            EXPECT_EQ(r.detail, archivers::kCancelled);
            EXPECT_TRUE(readFile(archive) == before) << "the archive changed";
        } else {
            EXPECT_TRUE(r.ok()) << r.detail;
        }
        EXPECT_EQ(zipTemporaryFiles(), V{}) << "zip's temporary file was left";
    }

    void expectCancelledUnlessLast(const OpResult &r) {
        if (GetParam() != Point::Last) {
            EXPECT_TRUE(r.cancelled) << nameOf(GetParam()) << ": " << r.detail;
        }
    }

    TempDir dir;
    const std::string archive = dir / "a.zip";
    const std::string out = dir / "out";
    V names;
    platform::WorkDirectory work;
    TestProfile profile;
    archivers::ProcessRunner runner;
};

TEST_P(CancelTest, AddAndUpdateLeaveTheArchiveAsItWas) {
    const V half(names.begin(), names.begin() + kFiles / 2);
    makeArchive({names.front()});
    const std::string before = readFile(archive);
    ScopedCwd cwd(dir.path());

    for (int mode : {0, 2}) { // add, update
        SCOPED_TRACE(mode == 0 ? "add" : "update");
        CancelAfter control(entriesBefore(GetParam(), half.size()));
        Options o;
        o.addMode = mode;
        const OpResult r = archivers::addFiles(context(control), archive, FileList::literal(half), o);
        expectCancelledUnlessLast(r);
        expectArchiveKept(r, before);
        if (!r.cancelled)
            return; // the archive has changed: the next case would start from another
    }
}

TEST_P(CancelTest, MoveDeletesNoSourceFile) {
    makeArchive({names.front()});
    const std::string before = readFile(archive);
    ScopedCwd cwd(dir.path());
    const V moved(names.begin() + 1, names.end());
    CancelAfter control(entriesBefore(GetParam(), moved.size()));
    Options o;
    o.move = true;
    const OpResult r = archivers::addFiles(context(control), archive, FileList::literal(moved), o);
    expectCancelledUnlessLast(r);
    expectArchiveKept(r, before);
    std::size_t left = 0;
    for (const auto &n : moved)
        left += fs::exists(dir / n) ? 1 : 0;
    EXPECT_EQ(left, r.cancelled ? moved.size() : 0);
}

TEST_P(CancelTest, DeleteLeavesTheArchiveAsItWas) {
    makeArchive(names);
    const std::string before = readFile(archive);
    const V deleted(names.begin(), names.begin() + kFiles / 2);
    CancelAfter control(entriesBefore(GetParam(), deleted.size()));
    const OpResult r = archivers::deleteFiles(context(control), archive, FileList::literal(deleted));
    // zip -d copies what stays at the speed of the page cache: past the
    // first entry, where the cancel lands is up to the machine, and either
    // outcome must hold.
    if (GetParam() == Point::BeforeFirst) {
        EXPECT_TRUE(r.cancelled) << r.detail;
    }
    expectArchiveKept(r, before);
}

// Every file extracted is whole; the one being written when the cancel came
// is gone.
TEST_P(CancelTest, ExtractKeepsWholeEntriesAndRemovesTheUnfinishedOne) {
    makeArchive(names);
    for (bool every : {true, false}) {
        SCOPED_TRACE(every ? "every entry" : "listed entries");
        fs::remove_all(out);
        FileList files = FileList::literal(names);
        files.setEveryListedEntry(every);
        CancelAfter control(entriesBefore(GetParam(), names.size()));
        Options o;
        o.restoreDirs = true;
        const OpResult r = archivers::extractFiles(context(control), archive, files, out, o);
        expectCancelledUnlessLast(r);
        if (!r.cancelled) {
            EXPECT_TRUE(r.ok()) << r.detail;
        }
        std::size_t whole = 0;
        for (const auto &n : names) {
            const fs::path path = fs::path(out) / n;
            if (!fs::exists(path))
                continue;
            EXPECT_EQ(fs::file_size(path), kFileBytes) << n << " is half-written";
            ++whole;
        }
        if (GetParam() == Point::Middle) {
            EXPECT_GT(whole, 0u) << "the entries finished before the cancel are kept";
        }
        if (!r.cancelled) {
            EXPECT_EQ(whole, names.size());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Points, CancelTest, ::testing::Values(Point::BeforeFirst, Point::Middle, Point::Last),
                         [](const auto &info) {
                             switch (info.param) {
                             case Point::BeforeFirst: return std::string("BeforeFirst");
                             case Point::Middle: return std::string("Middle");
                             case Point::Last: return std::string("Last");
                             }
                             return std::string();
                         });

// Another zip (another window's add) on the same archive, started while
// ours runs: it reads the entry's bytes from a pipe the test holds, so it
// keeps its temporary file open in the archive's folder until the test
// closes the pipe.
class OtherZip {
public:
    OtherZip(const std::string &archive, const std::string &capture) {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, capture.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        std::vector<std::string> argv{"zip", "-q", archive, "-"};
        std::vector<char *> args;
        for (auto &a : argv)
            args.push_back(a.data());
        args.push_back(nullptr);
        if (::posix_spawnp(&pid_, "zip", &actions, nullptr, args.data(), environ) != 0)
            pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[0]);
        input_ = fds[1];
    }
    ~OtherZip() { finish(); }

    bool started() const { return pid_ > 0; }
    // Whether it holds a temporary file open (its descriptors in /proc).
    bool holdsTemporaryFile() const {
        for (const std::string &path : platform::filesOpenForWriting(pid_))
            if (fs::path(path).filename().string().starts_with("zi"))
                return true;
        return false;
    }
    // Hands it the entry's bytes and waits for its exit status.
    int finish() {
        if (input_ >= 0) {
            [[maybe_unused]] const auto n = ::write(input_, "from the other window\n", 22);
            ::close(input_);
            input_ = -1;
        }
        if (pid_ <= 0)
            return -1;
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        pid_ = 0;
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return status_;
    }

private:
    pid_t pid_ = 0;
    int input_ = -1;
    int status_ = -1;
};

// Cancels our run once the other zip has its temporary file, so that the
// other's file appears while our run is on.
class CancelWhileOtherZipRuns : public archivers::RunControl {
public:
    CancelWhileOtherZipRuns(std::string archive, std::string capture)
        : archive_(std::move(archive)), capture_(std::move(capture)) {}
    bool cancelRequested() override {
        if (++asked_ == 1)
            return false; // the operation's own look before the run
        if (!other) {
            other = std::make_unique<OtherZip>(archive_, capture_);
            // A condition, not a pause: the other zip opens its temporary
            // file before it reads the entry from the pipe.
            for (int i = 0; i < 5000 && other->started() && !other->holdsTemporaryFile(); ++i)
                ::usleep(1000);
            otherHeldItsFile = other->holdsTemporaryFile();
        }
        return true;
    }
    void entry(std::string_view) override {}

    std::unique_ptr<OtherZip> other;
    bool otherHeldItsFile = false;

private:
    std::string archive_, capture_;
    int asked_ = 0;
};

TEST_F(CancelTest, CancelLeavesAnotherZipsTemporaryFileAlone) {
    makeArchive({names.front()});
    ScopedCwd cwd(dir.path());
    CancelWhileOtherZipRuns control(archive, dir / "other.out");
    const V half(names.begin() + 1, names.begin() + kFiles / 2);
    const OpResult r = archivers::addFiles(context(control), archive, FileList::literal(half), Options{});
    ASSERT_TRUE(control.other && control.other->started());
    EXPECT_TRUE(control.otherHeldItsFile);
    EXPECT_TRUE(r.cancelled) << r.detail;
    EXPECT_EQ(control.other->finish(), 0) << readFile(dir / "other.out");
    EXPECT_EQ(entriesOf(archive), (V{names.front(), "-"})) << "the other window's add was lost";
    EXPECT_EQ(zipTemporaryFiles(), V{});
}

// Asked before the archiver starts, nothing runs at all.
TEST(CancelBeforeStart, NothingRuns) {
    TestProfile profile;
    RecordingRunner runner;
    TempDir dir;
    struct Always : archivers::RunControl {
        bool cancelRequested() override { return true; }
        void entry(std::string_view) override {}
    } control;
    const archivers::ArchiverContext ctx{profile.ini(), runner, dir / "cap", dir / "lst", &control};
    const OpResult r = archivers::deleteFiles(ctx, dir / "a.zip", FileList::literal({"x"}));
    EXPECT_TRUE(r.cancelled);
    EXPECT_TRUE(runner.calls.empty());
}

// What each archiver line names, as the progress counts it.
TEST(EntryOfLine, NamesTheEntryOfEachOperationsLines) {
    struct Case {
        const char *line;
        const char *entry; // nullptr: no entry
    };
    const Case cases[] = {
        {"  adding: src/a.txt (deflated 62%)", "src/a.txt"},
        {"  adding: src/b (stored 0%)", "src/b"},
        {"  adding: big.iso", "big.iso"}, // the method comes when the entry is done
        {"updating: src/f1 (stored 0%)", "src/f1"},
        {"freshening: x (deflated 1%)", "x"},
        {"deleting: src/f1", "src/f1"},
        {"  inflating: out/src/f1           ", "out/src/f1"},
        {" extracting: out/src/f2           ", "out/src/f2"},
        {"   creating: out/src/", "out/src/"},
        {"    linking: out/l  -> target ", "out/l  -> target"},
        {"  adding: name (with parens) (deflated 10%)", "name (with parens)"},
        {"  adding: odd (stored)", "odd (stored)"},
        {"Archive:  a.zip", nullptr},
        {"zip error: Interrupted (aborting)", nullptr},
        {"", nullptr},
    };
    for (const Case &c : cases) {
        const auto entry = archivers::entryOfLine(c.line, archivers::infoZipBackend().progressPrefixes);
        if (!c.entry) {
            EXPECT_FALSE(entry) << c.line;
        } else {
            EXPECT_EQ(entry.value_or("(none)"), c.entry) << c.line;
        }
    }
}

} // namespace
} // namespace archivers_tests
