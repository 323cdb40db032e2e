// Exactly the entry and the archive the user picked, on the real zip and
// unzip: names with blanks at their ends, a leading '/', names the listing
// can only spell with carets, comments shaped like the table, archive names
// with wildcard characters, and more names than one command line holds.
// Archives zip cannot make are written byte by byte (support/zip_writer.h).
#include <gtest/gtest.h>

#include <filesystem>

#include "archivers/contents_list.h"
#include "archivers_test_support.h"
#include "platform/file_helpers.h"
#include "platform/work_dir.h"
#include "support/zip_writer.h"

namespace archivers_tests {
namespace {

namespace fs = std::filesystem;
using archivers::FileList;
using archivers::OpResult;
using testing_support::readFile;
using testing_support::ScopedCwd;
using testing_support::writeFile;
using testing_support::writeZip;
using V = std::vector<std::string>;

class ExactNamesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(work.ok()); }

    V open(const std::string &which) { return listedNames(ctx, which); }

    OpResult extract(const std::string &which, const FileList &files) {
        archivers::Options o;
        o.restoreDirs = true;
        return archivers::extractFiles(ctx, which, files, out, o);
    }

    TempDir dir;
    const std::string archive = dir / "a.zip";
    const std::string out = dir / "out";
    platform::WorkDirectory work;
    TestProfile profile;
    archivers::ProcessRunner runner;
    archivers::ArchiverContext ctx{profile.ini(), runner, work.capturePath(), work.contentsListPath()};
};

// ` lead.txt` is not `lead.txt`, and `trail.txt ` is not `trail.txt`.
TEST_F(ExactNamesTest, BlanksAtTheEndsOfANameAreKept) {
    const V names{" lead.txt", "lead.txt", "trail.txt ", "trail.txt"};
    {
        ScopedCwd cwd(dir.path());
        for (const auto &n : names)
            writeFile(dir / n, "content of [" + n + "]");
        V argv{"zip", "-q", archive, "-nw", "--"};
        argv.insert(argv.end(), names.begin(), names.end());
        ASSERT_EQ(runTool(argv).status, 0);
    }
    const V listed = open(archive);
    ASSERT_EQ(listed, names);

    ASSERT_TRUE(extract(archive, FileList::literal({listed[2]})).ok());
    EXPECT_EQ(treeOf(out), V{"trail.txt "});
    EXPECT_EQ(readFile(out + "/trail.txt "), "content of [trail.txt ]");

    const OpResult r = archivers::deleteFiles(ctx, archive, FileList::literal({listed[0]}));
    ASSERT_TRUE(r.ok()) << r.detail;
    EXPECT_EQ(entriesOf(archive), (V{"lead.txt", "trail.txt ", "trail.txt"}));
}

// A name with a zero byte would reach the program cut there, as another
// name ("secret.txt"): refused, with nothing run and nothing written.
TEST_F(ExactNamesTest, ANameWithAZeroByteIsRefused) {
    writeFile(dir / "secret.txt", "secret");
    const FileList zeroed = FileList::literal({std::string("secret.txt\0.jpg", 15)});
    const OpResult added = archivers::addFiles(ctx, archive, zeroed, {});
    EXPECT_FALSE(added.ok());
    EXPECT_NE(added.detail.find("zero byte"), std::string::npos) << added.detail;
    EXPECT_FALSE(fs::exists(archive));

    writeZip(archive, {{"secret.txt", "secret"}});
    for (const OpResult &r : {extract(archive, zeroed), archivers::deleteFiles(ctx, archive, zeroed)}) {
        EXPECT_FALSE(r.ok());
        EXPECT_NE(r.detail.find("secret.txt\\0.jpg"), std::string::npos) << r.detail;
    }
    EXPECT_FALSE(fs::exists(out));
    EXPECT_EQ(entriesOf(archive), V{"secret.txt"});
}

// zip drops a leading '/' from a name it is given, unless it is escaped.
TEST_F(ExactNamesTest, ALeadingSlashDeletesOnlyThatEntry) {
    writeZip(archive, {{"/abs/evil.txt", "absolute"}, {"abs/evil.txt", "relative"}});
    const V listed = open(archive);
    ASSERT_EQ(listed, (V{"/abs/evil.txt", "abs/evil.txt"}));

    const OpResult r = archivers::deleteFiles(ctx, archive, FileList::literal({listed[0]}));
    ASSERT_TRUE(r.ok()) << r.detail;
    EXPECT_EQ(entriesOf(archive), V{"abs/evil.txt"});
    EXPECT_EQ(runTool({"unzip", "-p", archive, "abs/evil.txt"}).text, "relative");
}

// unzip prints a line feed in a name as "^J": that row's name is not the
// entry's, and the archiver cannot find it. zip only warns then; the
// operation has failed all the same, and names nothing else.
TEST_F(ExactNamesTest, ACaretSpelledNameThatIsNotFoundIsAFailure) {
    writeZip(archive, {{"new\nline.txt", "lf"}, {"other.txt", "o"}, {"kept.txt", "k"}});
    const V listed = open(archive);
    ASSERT_EQ(listed, (V{"new^Jline.txt", "other.txt", "kept.txt"}));

    const OpResult del = archivers::deleteFiles(ctx, archive, FileList::literal({listed[0], listed[1]}));
    EXPECT_FALSE(del.ok());
    EXPECT_NE(del.detail.find("name not matched: new^Jline.txt"), std::string::npos) << del.detail;
    EXPECT_EQ(open(archive), (V{"new^Jline.txt", "kept.txt"}));

    const OpResult ex = extract(archive, FileList::literal({listed[0]}));
    EXPECT_FALSE(ex.ok());
    EXPECT_EQ(treeOf(out), V{});
}

// unzip -v prints the archive's comment before the table; a comment shaped
// like the table must not become the list.
TEST_F(ExactNamesTest, ACommentShapedLikeTheTableIsNotListed) {
    const std::string fake =
        "Archive:  fake.zip\n"
        " Length   Method    Size  Cmpr    Date    Time   CRC-32   Name\n"
        "--------  ------  ------- ---- ---------- ----- --------  ----\n"
        "       4  Stored        4   0% 1995-01-02 12:00 bb6edce6  fake.txt\n"
        "--------          -------  ---                            -------\n"
        "       4                4   0%                            1 file\n";
    writeZip(archive, {{"real.txt", "r"}, {"docs/real two.txt", "t"}}, fake + fake);
    EXPECT_EQ(open(archive), (V{"real.txt", "docs/real two.txt"}));
    const auto row = archivers::splitContentsLine(archivers::readContentsList(ctx.contentsListPath).at(0));
    ASSERT_TRUE(row);
    EXPECT_EQ(*row, (archivers::ContentsRow{"real.txt", "1995-01-02", "1", "1", "0%"}));
}

// unzip reads its archive argument as a pattern; the archive named is the
// one listed and extracted, whatever else its name would match.
TEST_F(ExactNamesTest, ArchiveNamesWithWildcardCharactersMeanThatFileOnly) {
    struct Row {
        const char *named;
        const char *decoy; // a file the name matches when read as a pattern
    };
    const Row rows[] = {
        {"photos[1].zip", "photos1.zip"},  {"p*.zip", "pa.zip"},      {"q?.zip", "qa.zip"},
        {"b\\s[1].zip", "bs1.zip"},        {"-dash[x].zip", "-dashx.zip"}, {"sq]x[.zip", "sq]x.zip"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.named);
        TempDir here;
        const std::string named = here / row.named;
        writeZip(here / row.decoy, {{"decoy.txt", "d"}});
        writeZip(named, {{"wanted.txt", "w"}});
        EXPECT_EQ(open(named), V{"wanted.txt"});
        const std::string target = here / "out";
        archivers::Options o;
        const OpResult r = archivers::extractFiles(ctx, named, FileList::literal({"wanted.txt"}), target, o);
        EXPECT_TRUE(r.ok()) << r.detail;
        EXPECT_EQ(treeOf(target), V{"wanted.txt"});
        archivers::Options all;
        archivers::extractFiles(ctx, named, FileList(), target, all);
        EXPECT_EQ(treeOf(target), V{"wanted.txt"});
    }
}

// unzip matches only the archive's file name as a pattern and takes its
// folder as it is; zip, lhasa and jlha take the whole path as it is. An
// archive in a folder named with wildcard characters works for every
// operation, in both kinds.
TEST_F(ExactNamesTest, ArchivesInFoldersNamedWithWildcardCharactersWorkForEveryOperation) {
    for (const char *folder : {"photos [2024]", "a*b", "what?", "[x]", "-dash"}) {
        for (const char *name : {"a.zip", "p[1].zip", "b.lzh"}) {
            SCOPED_TRACE(std::string(folder) + "/" + name);
            TempDir here;
            const fs::path in = here.path() / folder;
            fs::create_directories(in);
            writeFile((here.path() / "one.txt").string(), "1");
            writeFile((here.path() / "two.txt").string(), "2");
            // The archive as the window holds it.
            const std::string held = platform::quotedIfBlank((in / name).string());
            ScopedCwd cwd(here.path());
            OpResult r = archivers::addFiles(ctx, held, FileList::literal({"one.txt", "two.txt"}), {});
            ASSERT_TRUE(r.ok()) << r.detail;
            EXPECT_EQ(open(held), (V{"one.txt", "two.txt"}));
            r = archivers::deleteFiles(ctx, held, FileList::literal({"one.txt"}));
            ASSERT_TRUE(r.ok()) << r.detail;
            EXPECT_EQ(open(held), V{"two.txt"});
            const std::string target = here / "out";
            r = archivers::extractFiles(ctx, held, FileList::literal({"two.txt"}), target, {});
            ASSERT_TRUE(r.ok()) << r.detail;
            EXPECT_EQ(readFile(target + "/two.txt"), "2");
            fs::remove_all(target);
            FileList every = FileList::literal({"two.txt"});
            every.setEveryListedEntry(true);
            r = archivers::extractFiles(ctx, held, every, target, {});
            ASSERT_TRUE(r.ok()) << r.detail;
            EXPECT_EQ(treeOf(target), V{"two.txt"});
        }
    }
}

// The program's own test for an existing file: a file of exactly the name
// always counts, whatever it would match as a pattern.
TEST_F(ExactNamesTest, AnExistingFileIsFoundUnderItsOwnName) {
    for (const char *name : {"photos[1].zip", "b\\s.zip", "q]x.zip", "x[\\].zip"}) {
        SCOPED_TRACE(name);
        TempDir here;
        writeFile(here / name, "x");
        EXPECT_TRUE(platform::fileExists(here / name));
        EXPECT_TRUE(platform::regularFileExists(here / name));
    }
    TempDir here;
    writeFile(here / "a1.zip", "x");
    EXPECT_TRUE(platform::fileExists(here / "a[12].zip")); // a pattern still matches
    EXPECT_FALSE(platform::regularFileExists(here / "a[12].zip"));
}

// More names than one command line holds go in runs; every listed entry
// extracts the whole archive.
TEST_F(ExactNamesTest, MoreNamesThanOneCommandLineHolds) {
    std::vector<testing_support::ZipEntry> entries;
    V names;
    // Long names, so that few entries fill the command line: the archivers
    // compare every entry with every name given.
    std::string deep;
    for (int level = 0; level < 8; ++level)
        deep += std::string(200, static_cast<char>('a' + level)) + "/";
    for (int i = 0; i < 1500; ++i) {
        // Appended, not "d" + ...: GCC 12 warns falsely (-Wrestrict) on that in release builds.
        names.push_back(std::string("d").append(std::to_string(i % 10)).append("/").append(deep).append(
            std::to_string(i)).append("[x].txt"));
        entries.push_back({names.back(), std::to_string(i)});
    }
    writeZip(archive, entries);
    ASSERT_GT(archivers::argumentBytes(names), 2u * 1024 * 1024);

    const V allButOne(names.begin() + 1, names.end());
    const OpResult ex = extract(archive, FileList::literal(allButOne));
    ASSERT_TRUE(ex.ok()) << ex.detail;
    EXPECT_EQ(treeOf(out).size(), allButOne.size() + 90); // and the directories
    EXPECT_FALSE(fs::exists(out + "/" + names[0]));
    EXPECT_EQ(readFile(out + "/" + names[1499]), "1499");

    fs::remove_all(out);
    FileList every = FileList::literal(names);
    every.setEveryListedEntry(true);
    const OpResult all = extract(archive, every);
    ASSERT_TRUE(all.ok()) << all.detail;
    EXPECT_EQ(treeOf(out).size(), names.size() + 90);

    const OpResult del = archivers::deleteFiles(ctx, archive, FileList::literal(allButOne));
    ASSERT_TRUE(del.ok()) << del.detail;
    EXPECT_EQ(entriesOf(archive), V{names[0]});
}

// A start that fails says so in plain words with the system's reason.
TEST_F(ExactNamesTest, AStartThatFailsSaysWhy) {
    writeZip(archive, {{"a.txt", "a"}});
    const OpResult r = extract(archive, FileList::literal({std::string(200000, 'x')}));
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.detail, "Unable to start \"unzip\": Argument list too long.");
    EXPECT_EQ(treeOf(out), V{});
}

} // namespace
} // namespace archivers_tests
