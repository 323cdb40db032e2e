// The archive lock: one holder per archive, whatever path names it; the
// lock file goes with its last holder and a waiter then takes a fresh one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/archive_lock.h"
#include "tests/core/core_test_support.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

TEST(ArchiveLock, OneHolderPerArchiveWhateverPathNamesIt) {
    TempDir dir;
    fs::create_directory(dir / "sub");
    fs::create_symlink(dir.path(), dir / "link");
    const std::string archive = dir / "a.zip";
    auto first = std::make_unique<platform::ArchiveLock>(archive);
    ASSERT_TRUE(first->usable());
    ASSERT_TRUE(first->tryTake());
    for (const std::string &other : {dir / "sub/../a.zip", dir / "link/a.zip"}) {
        platform::ArchiveLock second(other);
        EXPECT_FALSE(second.tryTake()) << other;
        EXPECT_EQ(second.error(), 0) << "held by another is no error";
    }
    platform::ArchiveLock elsewhere(dir / "b.zip");
    EXPECT_TRUE(elsewhere.tryTake()) << "another archive is not held";

    // A waiter that opened the lock file before its holder let go (and
    // removed it) takes a fresh one, and so excludes a newcomer.
    platform::ArchiveLock waiter(archive);
    EXPECT_FALSE(waiter.tryTake());
    const std::string lockFile = platform::archiveLockPath(archive);
    first.reset();
    EXPECT_FALSE(fs::exists(lockFile));
    EXPECT_TRUE(waiter.tryTake());
    platform::ArchiveLock newcomer(archive);
    EXPECT_FALSE(newcomer.tryTake());
}

// Two sessions (another login, a terminal under another runtime folder)
// change one archive: each Pelzor process has a runtime folder of its own,
// yet the second finds the lock held, and the lock file beside the archive
// goes with its holder.
TEST(ArchiveLock, TwoSessionsWithOtherRuntimeFoldersTakeTurns) {
    TempDir dir;
    const std::string archive = dir / "a.zip";
    fs::create_directories(dir / "run1");
    fs::create_directories(dir / "run2");
    int toParent[2], toChild[2];
    ASSERT_EQ(::pipe(toParent), 0);
    ASSERT_EQ(::pipe(toChild), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::setenv("XDG_RUNTIME_DIR", (dir / "run2").c_str(), 1);
        platform::ArchiveLock lock(archive);
        const char taken = lock.tryTake() ? 'y' : 'n';
        [[maybe_unused]] auto n = ::write(toParent[1], &taken, 1);
        char go = 0;
        n = ::read(toChild[0], &go, 1); // holds the lock until told
        ::_exit(0);
    }
    testing_support::ScopedEnv runtime("XDG_RUNTIME_DIR", dir / "run1");
    char taken = 0;
    ASSERT_EQ(::read(toParent[0], &taken, 1), 1);
    ASSERT_EQ(taken, 'y');
    {
        platform::ArchiveLock second(archive);
        EXPECT_FALSE(second.tryTake()) << "another session's change went on at once";
        EXPECT_EQ(second.error(), 0);
        const char go = 'g';
        ASSERT_EQ(::write(toChild[1], &go, 1), 1);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(second.tryTake()) << "free once the other session let go";
        EXPECT_TRUE(fs::exists(platform::archiveLockPath(archive)));
    }
    for (int fd : {toParent[0], toParent[1], toChild[0], toChild[1]})
        ::close(fd);
    EXPECT_EQ(fs::path(platform::archiveLockPath(archive)).parent_path(), fs::path(dir.path()));
    EXPECT_FALSE(fs::exists(platform::archiveLockPath(archive))) << "the lock file stayed beside the archive";
}

// Where no lock file can be made beside the archive (here a link stands in
// its place), the session's lock serves, and that one goes with its holder.
TEST(ArchiveLock, WithNoLockFileBesideTheArchiveTheSessionsServes) {
    TempDir dir;
    const std::string archive = dir / "a.zip";
    fs::create_symlink(dir / "elsewhere", platform::archiveLockPath(archive));
    {
        platform::ArchiveLock first(archive);
        ASSERT_TRUE(first.usable());
        ASSERT_TRUE(first.tryTake());
        platform::ArchiveLock second(archive);
        EXPECT_FALSE(second.tryTake());
        EXPECT_TRUE(fs::exists(platform::sessionLockPath(archive)));
    }
    EXPECT_FALSE(fs::exists(platform::sessionLockPath(archive)));
    EXPECT_FALSE(fs::exists(dir / "elsewhere")) << "written through the link";
}

} // namespace
