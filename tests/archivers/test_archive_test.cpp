// Test archive: each back-end's test output tallied (recorded outputs of
// whole and damaged archives), and the real programs on archives made and
// damaged here, whole and by entries where the program takes names.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "archivers/registry.h"
#include "archivers_test_support.h"
#include "platform/work_dir.h"

namespace archivers_tests {
namespace {

using archivers::Backend;
using archivers::FileList;
using testing_support::readFile;
using testing_support::writeFile;
using V = std::vector<std::string>;

struct RecordedTest {
    const char *file;
    const Backend &(*backend)();
    std::size_t checked;
    V bad;

    friend void PrintTo(const RecordedTest &c, std::ostream *os) { *os << c.file; }
};

class RecordedTestOutput : public ::testing::TestWithParam<RecordedTest> {};

TEST_P(RecordedTestOutput, CountsTheEntriesCheckedAndNamesEveryBadOne) {
    const RecordedTest &c = GetParam();
    const std::string output = readFile(dataPath(c.file));
    ASSERT_FALSE(output.empty());
    const archivers::TestTally tally = archivers::tallyTest(c.backend(), output);
    EXPECT_EQ(tally.checked, c.checked);
    EXPECT_EQ(tally.bad, c.bad);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, RecordedTestOutput,
    ::testing::Values(RecordedTest{"test-unzip-good.txt", archivers::infoZipBackend, 3, {}},
                      RecordedTest{"test-unzip-damaged.txt", archivers::infoZipBackend, 3, {"my notes.txt"}},
                      RecordedTest{"test-unzip-no-password.txt", archivers::infoZipBackend, 2, {"a.txt", "my notes.txt"}},
                      RecordedTest{"test-7z-good.txt", archivers::sevenZipBackend, 3, {}},
                      // Solid: the damage spoils every entry packed after it.
                      RecordedTest{"test-7z-damaged.txt", archivers::sevenZipBackend, 3, {"c.txt", "my notes.txt"}},
                      RecordedTest{"test-lhasa-damaged.txt", archivers::lhaUnixBackend, 3, {"my notes.txt"}},
                      RecordedTest{"test-lsar-damaged.txt", archivers::rarBackend, 3, {"my notes.txt"}},
                      RecordedTest{"test-lsar-unknown.txt", archivers::compressedFileBackend, 1, {}},
                      RecordedTest{"test-tar-good.txt", archivers::gnuTarBackend, 3, {}}),
    [](const auto &info) {
        std::string name;
        for (const char *c = info.param.file; *c && std::string_view(c) != ".txt"; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c)))
                name += *c;
        return name;
    });

// Letters no compressor can pack much: an entry's packed data is about as
// long as the entry, so the middle of an archive of three lies in the second.
std::string scrambled(std::uint32_t seed) {
    std::mt19937 random(seed);
    std::string text(120000, ' ');
    for (char &c : text)
        c = static_cast<char>('!' + random() % 90);
    return text;
}

struct RealTest {
    const char *suffix;
    std::vector<std::string> make; // the program that makes the archive, before its name and the files
    bool oneFile;                  // a compressed file: its one entry
    // Damaged, what the test names bad: the second entry; a solid stream
    // spoils what follows too, a compressed tar names none (its compressor
    // finds the damage), a compressed file its one entry.
    V bad;
    bool takesNames;

    friend void PrintTo(const RealTest &c, std::ostream *os) { *os << c.suffix; }
};

class RealTestRun : public ::testing::TestWithParam<RealTest> {
protected:
    void SetUp() override {
        ASSERT_TRUE(work.ok());
        for (const char *name : {"a.txt", "b.txt", "c.txt"})
            writeFile(dir / ("src/" + std::string(name)), scrambled(static_cast<std::uint32_t>(name[0])));
        const RealTest &c = GetParam();
        archive = dir / (std::string("it") + c.suffix);
        std::vector<std::string> argv = c.make;
        if (c.oneFile) {
            argv.push_back(dir / "src/a.txt");
            ASSERT_EQ(platform::runProcess(argv, archive).code, 0);
            return;
        }
        argv.push_back(archive);
        for (const char *name : {"a.txt", "b.txt", "c.txt"})
            argv.push_back(name);
        testing_support::ScopedCwd in(dir / "src");
        ASSERT_EQ(runTool(argv).status, 0) << runTool(argv).text;
    }

    void damageMiddle() {
        std::string bytes = readFile(archive);
        bytes.replace(bytes.size() / 2, 8, "XXXXXXXX");
        writeFile(archive, bytes);
    }

    TempDir dir;
    platform::WorkDirectory work;
    TestProfile profile;
    archivers::ProcessRunner runner;
    archivers::ArchiverContext ctx{profile.ini(), runner, work.capturePath(), work.contentsListPath()};
    std::string archive;
};

TEST_P(RealTestRun, AWholeArchivePassesWithEveryEntryCounted) {
    const V listed = listedNames(ctx, archive);
    const archivers::TestReport r = archivers::testArchive(ctx, archive);
    ASSERT_TRUE(r.result.ok()) << r.result.detail;
    EXPECT_EQ(r.checked, listed.size());
    EXPECT_EQ(r.bad, V{});
}

TEST_P(RealTestRun, ADamagedArchiveFailsNamingTheBadEntries) {
    const RealTest &c = GetParam();
    const V listed = listedNames(ctx, archive);
    damageMiddle();
    const archivers::TestReport r = archivers::testArchive(ctx, archive);
    EXPECT_FALSE(r.result.ok());
    EXPECT_EQ(r.bad, c.oneFile ? listed : c.bad) << r.result.detail;
    if (c.bad.empty() && !c.oneFile) { // the compressor's own words say what is wrong
        EXPECT_NE(r.result.detail.find("damaged"), std::string::npos) << r.result.detail;
    }
}

// Chosen entries: the program that takes names tests those alone (the good
// first entry of a damaged archive passes); another tests the whole
// archive and says so.
TEST_P(RealTestRun, ASelectionIsTestedAloneWhereTheProgramTakesNames) {
    const RealTest &c = GetParam();
    if (c.oneFile)
        GTEST_SKIP() << "one entry: a selection is the whole";
    listedNames(ctx, archive);
    damageMiddle();
    const archivers::TestReport r = archivers::testArchive(ctx, archive, FileList::literal({"a.txt"}));
    EXPECT_EQ(r.wholeForSelection, !c.takesNames);
    if (!c.takesNames) {
        EXPECT_FALSE(r.result.ok());
        return;
    }
    EXPECT_TRUE(r.result.ok()) << r.result.detail;
    EXPECT_EQ(r.checked, 1u);
    EXPECT_EQ(r.bad, V{});
}

const std::vector<std::string> kZip = {"zip", "-q"};
const std::vector<std::string> k7z = {"7z", "a", "-bd", "--"};

INSTANTIATE_TEST_SUITE_P(
    Backends, RealTestRun,
    ::testing::Values(RealTest{".zip", kZip, false, {"b.txt"}, true},
                      RealTest{".7z", k7z, false, {"b.txt", "c.txt"}, true},
                      RealTest{".lzh", {"jlha", "a"}, false, {"b.txt"}, false},
                      // tar names no bad entry: a plain tar has no checksums of data, a
                      // compressed one fails in its compressor's words.
                      RealTest{".tar.gz", {"tar", "-czf"}, false, {}, false},
                      RealTest{".tar.xz", {"tar", "-cJf"}, false, {}, false},
                      RealTest{".gz", {"gzip", "-c", "--"}, true, {}, false},
                      RealTest{".bz2", {"bzip2", "-c", "--"}, true, {}, false},
                      RealTest{".xz", {"xz", "-c", "--"}, true, {}, false},
                      RealTest{".zst", {"zstd", "-q", "-c", "--"}, true, {}, false},
                      RealTest{".lzma", {"xz", "--format=lzma", "-c", "--"}, true, {}, false}),
    [](const auto &info) {
        std::string name;
        for (char ch : std::string(info.param.suffix))
            if (std::isalnum(static_cast<unsigned char>(ch)))
                name += ch;
        return name;
    });

// A tar archive cut short: tar reads every block, so the cut is found even
// where a listing would seek past it.
TEST(TarTest, ACutPlainTarFails) {
    TempDir dir;
    platform::WorkDirectory work;
    ASSERT_TRUE(work.ok());
    TestProfile profile;
    archivers::ProcessRunner runner;
    archivers::ArchiverContext ctx{profile.ini(), runner, work.capturePath(), work.contentsListPath()};
    writeFile(dir / "src/a.txt", scrambled(1));
    writeFile(dir / "src/b.txt", scrambled(2));
    const std::string archive = dir / "cut.tar";
    {
        testing_support::ScopedCwd in(dir / "src");
        ASSERT_EQ(runTool({"tar", "-cf", archive, "a.txt", "b.txt"}).status, 0);
    }
    listedNames(ctx, archive);
    const std::string whole = readFile(archive);
    writeFile(archive, whole.substr(0, 150000));
    const archivers::TestReport r = archivers::testArchive(ctx, archive);
    EXPECT_FALSE(r.result.ok());
    EXPECT_NE(r.result.detail.find("Unexpected EOF"), std::string::npos) << r.result.detail;
}

} // namespace
} // namespace archivers_tests
