// The archive lock: one holder per archive, whatever path names it; the
// lock file goes with its last holder and a waiter then takes a fresh one.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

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

} // namespace
