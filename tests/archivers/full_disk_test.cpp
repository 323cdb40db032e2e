// Extracting onto a disk that fills: the entry being written is removed (as
// a cancel removes it), the entries written before it stay whole, and the
// message names every entry that was not extracted. The disk is a small
// file system the test mounts; where it cannot, a file-size limit on the
// archiver makes its writes fail the same way.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "archivers/extract_failure.h"
#include "archivers/progress.h"
#include "archivers_test_support.h"
#include "platform/work_dir.h"
#include "support/small_disk.h"

namespace archivers_tests {
namespace {

namespace fs = std::filesystem;
using archivers::FileList;
using archivers::OpResult;
using testing_support::ScopedCwd;
using V = std::vector<std::string>;

struct Entry {
    const char *name;
    std::size_t bytes;
};
// The second does not fit: on the 1 MiB disk, and past the 600,000 bytes a
// file may have under the limit.
constexpr Entry kEntries[] = {{"one.bin", 300000}, {"two.bin", 900000}, {"three.bin", 300000}};
constexpr std::uint64_t kDiskBytes = 1024 * 1024;
constexpr std::uint64_t kFileLimit = 600000;

class NoCancel : public archivers::RunControl {
public:
    bool cancelRequested() override { return false; }
    void entry(std::string_view) override {}
};

struct Case {
    const char *name;
    bool everyEntry;
};

class FullDiskTest : public ::testing::TestWithParam<Case> {};

TEST_P(FullDiskTest, RemovesTheEntryBeingWrittenAndNamesThoseNotExtracted) {
    TempDir dir;
    platform::WorkDirectory work;
    TestProfile profile;
    archivers::ProcessRunner runner;
    NoCancel control;
    ASSERT_TRUE(work.ok());
    std::mt19937_64 random(7);
    V names;
    for (const Entry &e : kEntries) {
        std::string bytes(e.bytes, '\0');
        for (auto &b : bytes)
            b = static_cast<char>(random()); // stored as it is: the archive stays small
        testing_support::writeFile(dir / e.name, bytes);
        names.emplace_back(e.name);
    }
    const std::string archive = dir / "a.zip";
    {
        ScopedCwd cwd(dir.path());
        V argv{"zip", "-q", "-0", archive};
        argv.insert(argv.end(), names.begin(), names.end());
        ASSERT_EQ(runTool(argv).status, 0);
    }

    testing_support::SmallDisk disk(kDiskBytes);
    archivers::ArchiverContext ctx{profile.ini(), runner, work.capturePath(), work.contentsListPath(), &control};
    std::string target = disk / "out";
    if (!disk.mounted()) {
        std::cout << "[ NOTE     ] " << disk.whyNot() << "; a file-size limit stands in for the full disk\n";
        target = dir / "out";
        ctx.limits.maxFileBytes = kFileLimit;
    }
    ASSERT_EQ(listedNames(ctx, archive), names);
    FileList files = FileList::literal(names);
    files.setEveryListedEntry(GetParam().everyEntry);
    const OpResult r = archivers::extractFiles(ctx, archive, files, target, archivers::Options{});

    EXPECT_FALSE(r.ok());
    EXPECT_FALSE(r.cancelled);
    EXPECT_EQ(testing_support::readFile(target + "/one.bin"), testing_support::readFile(dir / "one.bin"));
    EXPECT_FALSE(fs::exists(target + "/two.bin")) << "the half-written entry stays";
    EXPECT_FALSE(fs::exists(target + "/three.bin"));
    const bool said = r.detail.find("two.bin could not be written whole") != std::string::npos ||
                      r.detail.find("two.bin grew past") != std::string::npos;
    EXPECT_TRUE(said) << r.detail;
    EXPECT_NE(r.detail.find("Not extracted:\n  two.bin\n  three.bin"), std::string::npos) << r.detail;
    EXPECT_EQ(r.detail.find("  one.bin"), std::string::npos) << r.detail;
}

INSTANTIATE_TEST_SUITE_P(Extracts, FullDiskTest,
                         ::testing::Values(Case{"EveryEntry", true}, Case{"ListedEntries", false}),
                         [](const auto &info) { return std::string(info.param.name); });

// Every other back-end onto a disk that fills: after the entries that fit,
// the one being written does not (tar and 7z would keep its first part,
// tar also an empty file for the one after it). What is left is whole.
struct FormatCase {
    const char *name;
    const char *suffix;
    const char *make; // a shell command run in the sources' folder, "$0" the archive
};

class FullDiskFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FullDiskFormatTest, LeavesOnlyWholeEntries) {
    TempDir dir;
    platform::WorkDirectory work;
    TestProfile profile;
    archivers::ProcessRunner runner;
    NoCancel control;
    ASSERT_TRUE(work.ok());
    testing_support::SmallDisk disk(kDiskBytes);
    if (!disk.mounted())
        GTEST_SKIP() << disk.whyNot() << ": only a full disk shows what each archiver leaves";
    std::uint32_t seed = 99;
    const Entry entries[] = {{"one.bin", 200000}, {"two.bin", 1500000}, {"three.bin", 1000}};
    for (const Entry &e : entries)
        testing_support::writeFile(dir / ("src/" + std::string(e.name)), testing_support::incompressible(e.bytes, seed));
    // Stored times of their own, so that no whole file looks new.
    ASSERT_EQ(runTool({"sh", "-c", "cd \"$0\" && touch -d 2001-01-01 one.bin two.bin three.bin", dir / "src"}).status, 0);
    const std::string archive = dir / ("a" + std::string(GetParam().suffix));
    ASSERT_EQ(runTool({"sh", "-c", std::string("cd \"$1\" && ") + GetParam().make, archive, dir / "src"}).status, 0);

    archivers::ArchiverContext ctx{profile.ini(), runner, work.capturePath(), work.contentsListPath(), &control};
    ASSERT_EQ(listedNames(ctx, archive).size(), 3u);
    FileList every;
    every.setEveryListedEntry(true);
    archivers::Options options;
    options.restoreDirs = true;
    const std::string target = disk / "out";
    const OpResult r = archivers::extractFiles(ctx, archive, every, target, options);

    EXPECT_FALSE(r.ok());
    EXPECT_FALSE(r.cancelled);
    for (const Entry &e : entries) {
        SCOPED_TRACE(e.name);
        const std::string path = target + "/" + e.name;
        if (fs::exists(path)) {
            EXPECT_EQ(testing_support::readFile(path), testing_support::readFile(dir / ("src/" + std::string(e.name))))
                << "a part of an entry stays";
        }
    }
    EXPECT_FALSE(fs::exists(target + "/two.bin"));
    EXPECT_NE(r.detail.find("two.bin"), std::string::npos) << r.detail;
}

INSTANTIATE_TEST_SUITE_P(
    Formats, FullDiskFormatTest,
    ::testing::Values(FormatCase{"TarGz", ".tar.gz", "tar -czf \"$0\" one.bin two.bin three.bin"},
                      FormatCase{"TarZst", ".tar.zst", "tar --zstd -cf \"$0\" one.bin two.bin three.bin"},
                      FormatCase{"SevenZip", ".7z", "7z a -bd \"$0\" one.bin two.bin three.bin >/dev/null"},
                      FormatCase{"Lha", ".lzh", "jlha a \"$0\" one.bin two.bin three.bin >/dev/null"}),
    [](const auto &info) { return std::string(info.param.name); });

// A file compressed on its own, much bigger than the disk it is extracted
// into, with no line end in it: the error says what happened in the
// program's words or Pelzor's, short, without the data; nothing is left
// in the target. The sizes of bzip2, a gzip of two members and a zstd
// stream are not known or not to be trusted.
class FullDiskSingleFileTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FullDiskSingleFileTest, TheErrorHoldsWordsNotDataAndNoPartStays) {
    TempDir dir;
    platform::WorkDirectory work;
    TestProfile profile;
    archivers::ProcessRunner runner;
    NoCancel control;
    ASSERT_TRUE(work.ok());
    testing_support::SmallDisk disk(4 * kDiskBytes);
    if (!disk.mounted())
        GTEST_SKIP() << disk.whyNot() << ": a file-size limit would fail the program otherwise than a full disk";
    std::string data;
    for (int i = 0; i < 3 * 1024 * 1024; ++i)
        data += "DATA";
    testing_support::writeFile(dir / "x.bin", data);
    const std::string archive = dir / ("x.bin" + std::string(GetParam().suffix));
    ASSERT_EQ(runTool({"sh", "-c", std::string("cd \"$1\" && ") + GetParam().make, archive, dir.path()}).status, 0);

    archivers::ArchiverContext ctx{profile.ini(), runner, work.capturePath(), work.contentsListPath(), &control};
    ASSERT_EQ(listedNames(ctx, archive), V{"x.bin"});
    const std::string target = disk / "out";
    const OpResult r = archivers::extractFiles(ctx, archive, FileList::literal({"x.bin"}), target, {});

    EXPECT_FALSE(r.ok());
    EXPECT_FALSE(r.cancelled);
    EXPECT_LT(r.detail.size(), 4096u) << r.detail.substr(0, 200);
    EXPECT_EQ(r.detail.find("DATADATA"), std::string::npos) << r.detail.substr(0, 200);
    EXPECT_FALSE(r.detail.empty());
    EXPECT_EQ(treeOf(target), V{});
}

INSTANTIATE_TEST_SUITE_P(
    Programs, FullDiskSingleFileTest,
    ::testing::Values(FormatCase{"Gzip", ".gz", "gzip -c x.bin > \"$0\""},
                      FormatCase{"GzipMembers", ".gz",
                                 "head -c 100 x.bin | gzip -c > \"$0\" && gzip -c x.bin >> \"$0\""},
                      FormatCase{"Bzip2", ".bz2", "bzip2 -c x.bin > \"$0\""},
                      FormatCase{"Xz", ".xz", "xz -c x.bin > \"$0\""},
                      FormatCase{"Zstd", ".zst", "zstd -q -c x.bin > \"$0\""},
                      FormatCase{"ZstdStream", ".zst", "cat x.bin | zstd -q -c > \"$0\""}),
    [](const auto &info) { return std::string(info.param.name); });

// The failed file is the one unzip names in its own words, never one whose
// entry line merely spells them; done entries are read from the output,
// under their bare names when extracted without paths.
TEST(FailedWrite, UnzipsOwnWordsNameTheFileAndTheOutputWhatIsDone) {
    struct Case {
        const char *name;
        const char *output;
        const char *failed;
        V asked;
        bool flat;
        V notDone;
    };
    const Case cases[] = {
        {"DiskFull",
         "Archive:  a.zip\n extracting: o/d/r1     \n extracting: o/d/r2     \n"
         "o/d/r2:  write error (disk full?).  Continue? (y/n/^C) \nwarning:  o/d/r2 is probably truncated\n",
         "o/d/r2", {"d/r1", "d/r2", "d/r3"}, false, {"d/r2", "d/r3"}},
        {"FlatNames", "Archive:  a.zip\n  inflating: o/r1     \no/r2:  write error (disk full?).  Continue? (y/n/^C) \n",
         "o/r2", {"a/r1", "b/r2"}, true, {"b/r2"}},
        {"NameSpellsTheWords",
         "Archive:  a.zip\n  inflating: o/x:  write error (disk full?).  Continue? (y/n/^C) \n", "", {}, false, {}},
        {"NoWriteError", "Archive:  a.zip\n  inflating: o/a\n", "", {}, false, {}},
    };
    TempDir dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::writeFile(dir / "cap", c.output);
        const archivers::Backend &unzip = archivers::infoZipBackend();
        const std::string failed = archivers::failedWriteOf(unzip, dir / "cap");
        EXPECT_EQ(failed, c.failed);
        EXPECT_EQ(archivers::entriesNotDone(unzip, dir / "cap", c.asked, c.flat, V{failed}), c.notDone);
    }
}

} // namespace
} // namespace archivers_tests
