// The PKZIP-style and LH back-ends end to end: Debian has neither program,
// so a stand-in plays them. It records the arguments it really received and
// prints a recorded listing, which then goes through the real parser.
#include <gtest/gtest.h>

#include <filesystem>

#include "archivers_test_support.h"

namespace archivers_tests {
namespace {

using archivers::FileList;
using testing_support::readFile;
using testing_support::readLines;
using testing_support::writeFile;

const std::string kStandin = PELZOR_STANDIN;

class StandinTest : public ::testing::Test {
protected:
    StandinTest() {
        profile.set("InfoZIP", "0");
        profile.set("Zipper", kStandin);
        profile.set("UnZipper", kStandin);
        profile.set("LHAer", kStandin);
    }

    // Every run of the stand-in, as the arguments it received.
    std::vector<std::vector<std::string>> runs() const {
        // The file holds one argument per line and "----" after each run, so an argument that
        // contains a line break, or is itself "----", could not be told apart. The lines "p",
        // "-d", "----" first give {{p, -d}, {}}.
        std::vector<std::vector<std::string>> all(1);
        for (const auto &line : readLines(argsFile)) {
            if (line == "----")
                all.emplace_back();
            else
                all.back().push_back(line);
        }
        // The last separator always opens a run that never came. Dropping it leaves {{p, -d}}, and
        // leaves nothing at all when no run was recorded.
        all.pop_back();
        return all;
    }

    // Declaration order matters here: ctx is built from profile, runner and dir, and recordArgs
    // from argsFile. Destruction goes the other way round, so the environment guards end before
    // the directory does.
    TempDir dir;
    TestProfile profile;
    archivers::ProcessRunner runner;
    archivers::ArchiverContext ctx{profile.ini(), runner, dir / "fv.cap", dir / "fv.lst"};
    const std::string argsFile = dir / "args.txt";
    ScopedEnv recordArgs{"PELZOR_STANDIN_ARGS", argsFile};
    // Each test starts with no listing and no exit status set, whatever environment the test
    // program was started in. A test that needs either one sets its own guard on top.
    ScopedEnv noListing{"PELZOR_STANDIN_LISTING", std::nullopt};
    ScopedEnv exitZero{"PELZOR_STANDIN_EXIT", std::nullopt};
};

struct OpenCase {
    const char *name;
    const char *archive; // inside the test's directory
    bool quoted;         // held in double quotes, as for a path with a blank
    const char *listing;
    const char *contents;
    std::vector<std::string> options; // what follows the program, archive marked by "@"

    // GoogleTest finds this function by the argument's type and shows the case name in messages
    // instead of the raw bytes of the struct.
    friend void PrintTo(const OpenCase &c, std::ostream *os) { *os << c.name; }
};

class StandinOpenTest : public StandinTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(StandinOpenTest, ListingIsParsedIntoTheContentsList) {
    const OpenCase &c = GetParam();
    const std::string path = dir / c.archive;
    // Only the form handed to the library carries the quotes. The expected arguments use the bare
    // path, so a path with a blank must arrive as one argument with its quotes taken off.
    const std::string archive = c.quoted ? "\"" + path + "\"" : path;
    ScopedEnv listing("PELZOR_STANDIN_LISTING", dataPath(c.listing));

    const archivers::OpResult r = archivers::listArchive(ctx, archive);
    ASSERT_TRUE(r.ok()) << r.detail;
    ASSERT_TRUE(archivers::parseArchiveListing(ctx, archive));

    std::vector<std::string> expected{kStandin};
    for (const auto &arg : c.options)
        expected.push_back(arg == "@" ? path : arg);
    // The outer list has a single element, so this also proves that parsing starts no second
    // program.
    EXPECT_EQ(runs(), (std::vector<std::vector<std::string>>{expected}));
    EXPECT_EQ(readFile(ctx.contentsListPath), readFile(dataPath(c.contents)));
}

const OpenCase kOpenCases[] = {
    {"Pkzip", "A.ZIP", false, "pkzip-vb.txt", "pkzip-vb.lst", {"-vb", "@"}},
    {"PkzipQuotedPathWithBlank", "my archives/A.ZIP", true, "pkzip-vb.txt", "pkzip-vb.lst",
     {"-vb", "@"}},
    {"Lh", "A.LZH", false, "lh-vsio.txt", "lh-vsio.lst", {"L", "@", "/vsio"}},
    {"LhQuotedPathWithBlank", "my archives/a.lzh", true, "lh-vsio.txt", "lh-vsio.lst",
     {"L", "@", "/vsio"}},
};

// The case name becomes part of the test's name, so it must be unique within the table and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Backends, StandinOpenTest, ::testing::ValuesIn(kOpenCases),
                         [](const auto &info) { return std::string(info.param.name); });

// No shell stands between Pelzor and the archiver: nothing in a name is
// expanded, split or run.
TEST_F(StandinTest, NamesArriveExactlyAsListed) {
    // Besides the characters a shell would act on, " lead " shows that outer blanks are kept,
    // while "mid-dash" and "at@end" show that '-' and '@' matter only at the front of a name.
    const std::vector<std::string> names{"my notes.txt", "dq\"x", "$HOME", "`touch pwned`", "semi;colon",
                                         " lead ", "mid-dash", "at@end"};
    const std::string zip = dir / "A.ZIP";
    const std::string lzh = dir / "A.LZH";
    const std::string out = dir / "out dir";
    ASSERT_TRUE(archivers::deleteFiles(ctx, zip, FileList::literal(names)).ok());
    archivers::Options restore;
    restore.restoreDirs = true;
    ASSERT_TRUE(archivers::extractFiles(ctx, lzh, FileList::literal(names), out, restore).ok());

    std::vector<std::string> del{kStandin, "-d", zip};
    del.insert(del.end(), names.begin(), names.end());
    // The LH order is command, archive, destination, names and then switches, whereas the
    // PKZIP-style call above puts its option before the archive. The destination has a blank too
    // and must stay one argument.
    std::vector<std::string> extract{kStandin, "X", lzh, out};
    extract.insert(extract.end(), names.begin(), names.end());
    extract.insert(extract.end(), {"/s", "/o", "/i"});
    EXPECT_EQ(runs(), (std::vector<std::vector<std::string>>{del, extract}));
    EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
}

// These programs read a leading '-' or '/' as an option, a leading '@' as a
// list file, and '*' and '?' as patterns, with no way to escape them. A
// listed entry so named is refused (nothing runs, the user is told); a file
// on disk so named is given as "./name", the same file.
TEST_F(StandinTest, NamesTheProgramWouldMisreadAreRefusedOrMadePaths) {
    const std::string zip = dir / "A.ZIP";
    const std::string lzh = dir / "A.LZH";
    for (const char *name : {"-x", "/abs", "@list", "a*b", "q?"}) {
        SCOPED_TRACE(name);
        // The harmless "ok.txt" goes along to show that one bad name refuses the whole request,
        // rather than being dropped while the rest runs.
        const FileList one = FileList::literal({"ok.txt", name});
        for (const archivers::OpResult &r :
             {archivers::deleteFiles(ctx, zip, one), archivers::extractFiles(ctx, zip, one, dir / "out", {}),
              archivers::deleteFiles(ctx, lzh, one), archivers::extractFiles(ctx, lzh, one, dir / "out", {})}) {
            EXPECT_FALSE(r.ok());
            EXPECT_NE(r.detail.find(std::string("\"") + name + "\""), std::string::npos) << r.detail;
        }
    }
    // This covers all twenty calls, five names with four operations each: every refusal came
    // before a program was started.
    EXPECT_TRUE(runs().empty());

    // "-x" and "@list" gain "./", but "/abs/f" must arrive unchanged, because a "./" in front
    // would make it a different file.
    ASSERT_TRUE(archivers::addFiles(ctx, zip, FileList::literal({"-x", "@list", "/abs/f"}), {}).ok());
    ASSERT_TRUE(archivers::addFiles(ctx, lzh, FileList::literal({"-x"}), {}).ok());
    // A "./" in front does not stop '*' from being a pattern, so even a file on disk is refused
    // here. The comparison below still finds only the two earlier runs.
    EXPECT_FALSE(archivers::addFiles(ctx, zip, FileList::literal({"a*b"}), {}).ok());
    EXPECT_EQ(runs(), (std::vector<std::vector<std::string>>{
                          {kStandin, "-ex", zip, "./-x", "./@list", "/abs/f"},
                          {kStandin, "A", lzh, "./-x", "/o", "/i"}}));

    // What a user types keeps its meaning.
    ASSERT_TRUE(archivers::deleteFiles(ctx, zip, FileList::typed("*.TXT")).ok());
    // Runs pile up in the same file through the whole test, so only the last is compared. The same
    // '*' that is refused in a literal list passes in a typed one.
    EXPECT_EQ(runs().back(), (std::vector<std::string>{kStandin, "-d", zip, "*.TXT"}));
}

struct FailureCase {
    const char *name;
    const char *archive;

    friend void PrintTo(const FailureCase &c, std::ostream *os) { *os << c.name; }
};

class StandinFailureTest : public StandinTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(StandinFailureTest, NonZeroExitFailsWithTheLastLinesOfOutput) {
    const std::string archive = dir / GetParam().archive;
    std::string output;
    for (int i = 1; i <= 9; ++i)
        output += "message line " + std::to_string(i) + "\n";
    // The extra line breaks leave blank lines at the end. They must not use up places among the
    // last lines quoted: of nine messages, exactly 4 to 9 are expected.
    writeFile(dir / "output.txt", output + "\n\n");
    {
        // Both guards live only in this inner block, so the listing and the exit status 3 are gone
        // again before the second request.
        ScopedEnv listing("PELZOR_STANDIN_LISTING", dir / "output.txt");
        ScopedEnv fails("PELZOR_STANDIN_EXIT", "3");
        const archivers::OpResult r =
            archivers::addFiles(ctx, archive, FileList::literal({"a.txt"}), {});
        EXPECT_EQ(r.rc, 3);
        EXPECT_NE(r.detail.find("exit status 3"), std::string::npos) << r.detail;
        EXPECT_NE(r.detail.find("message line 4\nmessage line 5\nmessage line 6\nmessage line 7\n"
                                "message line 8\nmessage line 9"),
                  std::string::npos)
            << r.detail;
        EXPECT_EQ(r.detail.find("message line 3"), std::string::npos) << r.detail;
    }
    // The next request does not inherit anything from the failed one.
    ScopedEnv listing("PELZOR_STANDIN_LISTING", dataPath("pkzip-vb.txt"));
    // The LH case is given the PKZIP listing as well, which does no harm because this test checks
    // only the result and never parses the output.
    const archivers::OpResult next = archivers::listArchive(ctx, archive);
    EXPECT_TRUE(next.ok()) << next.detail;
    EXPECT_EQ(next.detail, "");
}

const FailureCase kFailureCases[] = {{"Pkzip", "A.ZIP"}, {"Lh", "A.LZH"}};

INSTANTIATE_TEST_SUITE_P(Backends, StandinFailureTest, ::testing::ValuesIn(kFailureCases),
                         [](const auto &info) { return std::string(info.param.name); });

// zip2exe is not a setting: it is found on the PATH like any program.
TEST_F(StandinTest, PkzipMakeExeRunsZip2ExeOnThePath) {
    const std::filesystem::path bin = dir.path() / "bin";
    std::filesystem::create_directories(bin);
    std::filesystem::create_symlink(kStandin, bin / "zip2exe");
    const char *oldPath = std::getenv("PATH");
    // The test's folder comes first so that it wins over any zip2exe already installed. The string
    // is complete before the guard changes PATH, which matters because oldPath points into the
    // environment itself.
    ScopedEnv path("PATH", bin.string() + ":" + (oldPath ? oldPath : "/usr/bin:/bin"));
    const std::string archive = dir / "A.ZIP";

    const archivers::OpResult r = archivers::makeExe(ctx, archive);
    EXPECT_TRUE(r.ok()) << r.detail;
    EXPECT_EQ(runs(), (std::vector<std::vector<std::string>>{{"zip2exe", archive}}));

    ScopedEnv fails("PELZOR_STANDIN_EXIT", "1");
    EXPECT_FALSE(archivers::makeExe(ctx, archive).ok());
}

// The LH self-extractor is the stub with the archive behind it, written
// next to the archive under its name with ".exe".
class LhaMakeExeTest : public StandinTest {
protected:
    // The lengths are given because the bytes include zeros: without the 10, the string would end
    // after its first three bytes. Zero bytes and values above 127 would also show up a join that
    // treated the data as text.
    const std::string stubBytes = std::string("MZ\x90\0\x03\0stub", 10);
    const std::string archiveBytes = std::string("\x1f-lh5-\0\0archive bytes\xff", 22);
};

TEST_F(LhaMakeExeTest, JoinsStubAndArchive) {
    struct Row {
        const char *name;
        std::string archive;
        std::string exe;
        bool quoted;
    };
    const Row rows[] = {
        {"Plain", dir / "A.LZH", dir / "A.exe", false},
        {"QuotedPathWithBlank", dir / "my arc/b.lzh", dir / "my arc/b.exe", true},
    };
    writeFile(dir / "se.exe", stubBytes);
    profile.set("LHSEFile", dir / "se.exe");
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        writeFile(row.archive, archiveBytes);
        const std::string held = row.quoted ? "\"" + row.archive + "\"" : row.archive;
        const archivers::OpResult r = archivers::makeExe(ctx, held);
        EXPECT_TRUE(r.ok()) << r.detail;
        // The stub must come first and nothing may be put between or after: 10 bytes and 22 bytes
        // make 32.
        EXPECT_EQ(readFile(row.exe), stubBytes + archiveBytes);
        EXPECT_EQ(readFile(row.archive), archiveBytes);
    }
    EXPECT_FALSE(std::filesystem::exists(argsFile)); // no program ran
}

TEST_F(LhaMakeExeTest, FailsWithoutWritingAnything) {
    struct Row {
        const char *name;
        std::optional<std::string> stub; // nullopt: no setting
        bool archiveExists;
    };
    writeFile(dir / "se.exe", stubBytes);
    std::filesystem::create_directories(dir.path() / "stubdir");
    // The first four rows have an archive but no usable stub, and the last has a good stub but no
    // archive, so each row fails for one reason alone.
    const Row rows[] = {
        {"NoStubSetting", std::nullopt, true},
        {"EmptyStubSetting", std::string(), true},
        {"StubMissing", dir / "missing.exe", true},
        {"StubIsADirectory", dir / "stubdir", true},
        {"ArchiveMissing", dir / "se.exe", false},
    };
    const std::string archive = dir / "A.LZH";
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The archive and the profile outlast a row, so both are put into a known state each time.
        // Otherwise ArchiveMissing would find the file the row before it left behind.
        std::filesystem::remove(archive);
        if (row.archiveExists)
            writeFile(archive, archiveBytes);
        if (row.stub)
            profile.set("LHSEFile", *row.stub);
        else
            profile.remove("LHSEFile");

        const archivers::OpResult r = archivers::makeExe(ctx, archive);
        EXPECT_EQ(r.rc, 1);
        EXPECT_FALSE(r.detail.empty());
        EXPECT_FALSE(std::filesystem::exists(dir / "A.exe"));
        // A failure must leave neither the finished name nor a partly written file beside it.
        EXPECT_FALSE(std::filesystem::exists(dir / "A.exe.part"));
        if (row.archiveExists) {
            EXPECT_EQ(readFile(archive), archiveBytes);
        }
    }
    EXPECT_FALSE(std::filesystem::exists(argsFile));
}

} // namespace
} // namespace archivers_tests
