// The private work directory of one running program.
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/work_dir.h"
#include "tests/core/core_test_support.h"

namespace {

namespace fs = std::filesystem;
using app_testing::ScopedEnv;
using testing_support::TempDir;
using testing_support::writeFile;

unsigned modeOf(const std::string &path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

class WorkDirTest : public ::testing::Test {
protected:
    TempDir runtime;
    TempDir tmp;
    TempDir cache;
    ScopedEnv runtimeEnv{"XDG_RUNTIME_DIR", runtime.path().string()};
    ScopedEnv tmpEnv{"TMPDIR", tmp.path().string()};
    ScopedEnv cacheEnv{"XDG_CACHE_HOME", cache.path().string()};
};

TEST_F(WorkDirTest, PrivateDirectoryHoldsTheWorkFiles) {
    platform::WorkDirectory work;
    ASSERT_TRUE(work.ok());
    EXPECT_EQ(fs::path(work.path()).parent_path(), runtime.path());
    EXPECT_TRUE(fs::is_directory(work.path()));
    EXPECT_EQ(modeOf(work.path()), 0700u);
    for (const std::string &file : {work.capturePath(), work.contentsListPath()})
        EXPECT_EQ(fs::path(file).parent_path(), work.path()) << file;
    // Extracted copies can be big: they go to the disk, not to the
    // memory-backed runtime directory.
    EXPECT_TRUE(fs::is_directory(work.extractDirectory()));
    EXPECT_EQ(fs::path(work.extractDirectory()).parent_path(), cache.path() / "pelzor");
    EXPECT_EQ(modeOf(work.extractDirectory()), 0700u);
    EXPECT_EQ(modeOf(cache / "pelzor"), 0700u);
    EXPECT_NE(work.capturePath(), work.contentsListPath());
}

TEST_F(WorkDirTest, TwoProgramsNeverShare) {
    platform::WorkDirectory first, second;
    ASSERT_TRUE(first.ok() && second.ok());
    EXPECT_NE(first.path(), second.path());
    EXPECT_NE(first.capturePath(), second.capturePath());
    EXPECT_NE(first.contentsListPath(), second.contentsListPath());
    EXPECT_NE(first.extractDirectory(), second.extractDirectory());
}

TEST_F(WorkDirTest, RemovedAtTheEndWithEverythingInIt) {
    std::string path, extract;
    {
        platform::WorkDirectory work;
        ASSERT_TRUE(work.ok());
        path = work.path();
        extract = work.extractDirectory();
        writeFile(work.capturePath(), "archiver output\n");
        writeFile(work.contentsListPath(), "a.txt*2024-01-01*1*1*0%\n");
        writeFile(work.extractDirectory() + "/sub dir/viewed.txt", "viewed\n");
        fs::create_directory(work.extractDirectory() + "/empty");
    }
    EXPECT_FALSE(fs::exists(path));
    EXPECT_FALSE(fs::exists(extract));
    EXPECT_TRUE(fs::is_empty(runtime.path()));
    EXPECT_TRUE(fs::is_empty(cache / "pelzor"));
}

// A process that has surely ended: a child that exited and was reaped.
pid_t endedProcess() {
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

// Directories a crashed program left behind are removed at the next start
// when their owner process is gone; a running program's, and anything not
// named as this program names its own, stay.
TEST_F(WorkDirTest, LeftoversOfEndedProgramsAreRemovedAtTheStart) {
    const std::string dead = std::to_string(endedProcess());
    const std::string alive = std::to_string(::getpid());
    fs::create_directories(cache / "pelzor");
    const struct {
        fs::path path;
        bool removed;
    } cases[] = {
        {runtime / ("pelzor-" + dead + "-a1B2c3"), true},
        {cache.path() / "pelzor" / ("extract-" + dead + "-a1B2c3"), true},
        {runtime / ("pelzor-" + alive + "-a1B2c3"), false},
        {cache.path() / "pelzor" / ("extract-" + alive + "-a1B2c3"), false},
        {runtime / "pelzor-a1B2c3", false},                         // no owner named
        {runtime / ("nolmex-" + dead + "-a1B2c3"), false},          // not a work directory
        {cache.path() / "pelzor" / ("kept-view-" + dead + "-a1B2c3"), false}, // handed to another program
        {cache.path() / "pelzor" / ("pelzor-" + dead + "-a1B2c3"), false},    // not where its kind lives
    };
    for (const auto &c : cases)
        writeFile((c.path / "sub/left.txt").string(), "left\n");
    platform::WorkDirectory work;
    ASSERT_TRUE(work.ok());
    for (const auto &c : cases)
        EXPECT_EQ(fs::exists(c.path), !c.removed) << c.path;
    // This program's own are named after it.
    EXPECT_TRUE(fs::path(work.path()).filename().string().starts_with("pelzor-" + alive + "-"));
    EXPECT_TRUE(fs::path(work.extractDirectory()).filename().string().starts_with("extract-" + alive + "-"));
}

// A copy that a new process goes on using leaves the extract directory and
// stays when this program ends.
TEST_F(WorkDirTest, AKeptCopyOutlivesTheProgram) {
    std::string kept;
    {
        platform::WorkDirectory work;
        ASSERT_TRUE(work.ok());
        const std::string view = work.extractDirectory() + "/view-1";
        writeFile(view + "/inner.zip", "PK");
        kept = work.keepBeyondThisProcess(view);
        EXPECT_NE(kept, view);
        EXPECT_FALSE(fs::exists(view));
        // Only what lies in the extract directory is moved.
        EXPECT_EQ(work.keepBeyondThisProcess(tmp.path().string()), tmp.path().string());
    }
    EXPECT_EQ(testing_support::readFile(kept + "/inner.zip"), "PK");
}

// The program the copy was handed to removes it at its end; nothing else.
TEST_F(WorkDirTest, OnlyAKeptCopyIsRemovedAtTheEndOfItsProgram) {
    platform::WorkDirectory work;
    ASSERT_TRUE(work.ok());
    const auto keep = [&](const std::string &name, const std::string &file) {
        writeFile(work.extractDirectory() + "/" + name + "/" + file, "PK");
        return work.keepBeyondThisProcess(work.extractDirectory() + "/" + name) + "/" + file;
    };
    for (const char *name : {"inner.zip", "caf\xe9.zip"}) {
        const std::string copy = keep(std::string("view-").append(name), name);
        ASSERT_TRUE(fs::exists(copy));
        EXPECT_TRUE(platform::removeKeptCopy(copy)) << name;
        EXPECT_FALSE(fs::exists(fs::path(copy).parent_path())) << "its directory goes with it";
    }

    // Something the user put beside the copy stays, and so does the directory.
    const std::string shared = keep("view-2", "other.zip");
    writeFile(fs::path(shared).parent_path() / "extracted.txt", "mine");
    EXPECT_TRUE(platform::removeKeptCopy(shared));
    EXPECT_FALSE(fs::exists(shared));
    EXPECT_TRUE(fs::exists(fs::path(shared).parent_path() / "extracted.txt"));

    // Files the user named are never removed: not kept copies.
    const std::string own = tmp.path().string() + "/kept-x/own.zip";
    writeFile(own, "PK");
    const std::string inCache = cache / "pelzor/own.zip";
    writeFile(inCache, "PK");
    const std::string inExtract = work.extractDirectory() + "/view-3/x.zip";
    writeFile(inExtract, "PK");
    const std::string linked = cache / "pelzor/kept-link";
    fs::create_directory_symlink(tmp.path() / "kept-x", linked);
    for (const std::string &path : {own, inCache, inExtract, linked + "/own.zip", std::string("relative/kept-1/a.zip"),
                                    (fs::path(shared).parent_path() / "extracted.txt").string() + "/.."}) {
        EXPECT_FALSE(platform::removeKeptCopy(path)) << path;
    }
    EXPECT_TRUE(fs::exists(own));
    EXPECT_TRUE(fs::exists(inCache));
    EXPECT_TRUE(fs::exists(inExtract));
}

TEST_F(WorkDirTest, EarlyRemovalLeavesNothingForTheEnd) {
    {
        platform::WorkDirectory work;
        ASSERT_TRUE(work.ok());
        const std::string path = work.path();
        work.remove();
        EXPECT_FALSE(fs::exists(path));
        EXPECT_FALSE(work.ok());
        // Something else now at that path is not the work directory's to remove.
        fs::create_directory(path);
        writeFile(path + "/keep", "keep");
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(runtime.path()), fs::directory_iterator()), 1);
}

// XDG_RUNTIME_DIR only when it is an absolute path to a directory of ours.
TEST_F(WorkDirTest, FallsBackToTheTemporaryDirectory) {
    writeFile(runtime / "a file", "not a directory");
    const std::optional<std::string> unusable[] = {
        std::nullopt, std::string(""), std::string("relative/run"), runtime / "a file", runtime / "missing"};
    for (const auto &value : unusable) {
        SCOPED_TRACE(value.value_or("(unset)"));
        ScopedEnv env("XDG_RUNTIME_DIR", value);
        platform::WorkDirectory work;
        ASSERT_TRUE(work.ok());
        EXPECT_EQ(fs::path(work.path()).parent_path(), tmp.path());
        EXPECT_EQ(modeOf(work.path()), 0700u);
    }
}

} // namespace
