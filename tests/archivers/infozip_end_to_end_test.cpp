// The Info-ZIP back-end on Debian's real zip and unzip, in a fresh
// directory per test. Every result is checked against what the archive
// (`unzip -Z1`) and the directory really hold afterwards.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "archivers/contents_list.h"
#include "archivers_test_support.h"
#include "platform/work_dir.h"

namespace archivers_tests {
namespace {

namespace fs = std::filesystem;
using archivers::FileList;
using archivers::Options;
using testing_support::readFile;
using testing_support::ScopedCwd;
using testing_support::writeFile;
using V = std::vector<std::string>;

class InfoZipTest : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running. Only src is made; out is left for the
    // extraction to create, and the archive for the test or the code under test.
    void SetUp() override {
        ASSERT_TRUE(work.ok());
        fs::create_directories(src);
        ASSERT_EQ(runTool({"zip", "-v"}).status, 0) << "Debian's zip is needed";
    }

    // A file under src, with its modification time `age` in the past.
    void file(const std::string &name, const std::string &content,
              std::chrono::hours age = std::chrono::hours(0)) {
        const fs::path path = fs::path(src) / name;
        writeFile(path.string(), content);
        // Set after the write, because writing would put the time back to now. Calling this again
        // for the same name replaces both content and time.
        fs::last_write_time(path, fs::file_time_type::clock::now() - age);
    }

    // An archive made by zip itself, not through the code under test.
    void makeArchive(const V &names) {
        // -nw turns off zip's own wildcards and -- ends its options, so names such as a*b or
        // -TTtouch pwned are taken as they are. The names are relative: the caller must have
        // changed into src first.
        V argv{"zip", "-q", archive, "-nw", "--"};
        argv.insert(argv.end(), names.begin(), names.end());
        ASSERT_EQ(runTool(argv).status, 0);
    }

    V open(const std::string &which) { return listedNames(ctx, which); }

    // "" when there is no such entry.
    std::string entryContent(const std::string &name) {
        // An entry with no content would also give "", so the tests that tell present from absent
        // by this use files that hold something.
        const ToolRun run = runTool({"unzip", "-p", archive, name});
        return run.status == 0 ? run.text : std::string();
    }

    // Members are initialised in the order of declaration: the paths below need dir, and ctx needs
    // profile, runner and work. Moving ctx above them would build it from objects that do not
    // exist yet.
    TempDir dir;
    const std::string src = dir / "src";
    const std::string out = dir / "out";
    const std::string archive = dir / "a.zip";
    platform::WorkDirectory work;
    TestProfile profile; // no settings: zip and unzip from the PATH, Info-ZIP
    archivers::ProcessRunner runner;
    archivers::ArchiverContext ctx{profile.ini(), runner, work.capturePath(),
                                   work.contentsListPath()};
};

constexpr auto kDay = std::chrono::hours(24);

Options addOptions(int addMode, bool storePaths = true) {
    Options o;
    o.addMode = addMode;
    o.storePaths = storePaths;
    return o;
}

TEST_F(InfoZipTest, OpenListsWhatTheArchiveHolds) {
    file("a.txt", "plain\n");
    file("my notes.txt", "with blanks\n");
    file("sub/deep/x.dat", "nested\n");
    file("packed.log", std::string(20000, 'p'));
    file("a*b", "star\n");
    file("-TTtouch pwned", "dash\n");
    // file() writes by full path and does not care about the current folder; zip does, since it
    // stores the names as they are given to it.
    ScopedCwd cwd(src);
    makeArchive({"a.txt", "my notes.txt", "sub/", "sub/deep/", "sub/deep/x.dat", "packed.log", "a*b",
                 "-TTtouch pwned"});

    const V names = open(archive);
    EXPECT_EQ(names, entriesOf(archive));
    for (const auto &line : archivers::readContentsList(ctx.contentsListPath)) {
        const auto row = archivers::splitContentsLine(line);
        ASSERT_TRUE(row) << line;
        SCOPED_TRACE(row->name);
        // Folder entries end in a slash and have no file size to compare with.
        if (row->name.back() == '/')
            continue;
        EXPECT_EQ(row->origSize, std::to_string(fs::file_size(fs::path(src) / row->name)));
        // 20000 equal letters shrink under deflate. The other files are a few bytes long, gain
        // nothing from it and are stored, so their two sizes must be equal.
        if (row->name == "packed.log") {
            EXPECT_LT(std::stoul(row->size), 20000u);
        } else {
            EXPECT_EQ(row->size, row->origSize);
        }
    }
}

// Debian's unzip ends the table with this rule; a name may hold it too.
TEST_F(InfoZipTest, OpenListsEntriesWhoseNamesHoldTheEndRule) {
    const std::string rule = "--------          -------  ---";
    // One name has the rule in its middle, one is nothing but the rule, and b.txt comes after
    // both. A reader that stopped at the first text looking like the rule would lose the entries
    // that follow.
    file("r" + rule + ".txt", "r\n");
    file(rule, "rule\n");
    file("b.txt", "b\n");
    ScopedCwd cwd(src);
    makeArchive({"r" + rule + ".txt", rule, "b.txt"});

    EXPECT_EQ(open(archive), (V{"r" + rule + ".txt", rule, "b.txt"}));
    EXPECT_EQ(open(archive), entriesOf(archive));
}

TEST_F(InfoZipTest, OpenOfAnArchiveWithoutEntriesGivesAnEmptyList) {
    // The smallest zip there is: only the end record, a 4-byte signature and 18 zero bytes, 22 in
    // all, with its entry counts at zero.
    writeFile(archive, std::string("PK\x05\x06", 4) + std::string(18, '\0'));
    // A row left over from another archive lies in the list file beforehand; opening must still
    // give an empty list, not this row.
    writeFile(ctx.contentsListPath, "stale*1995-01-02*1*1*0%\n");
    EXPECT_EQ(open(archive), V{});
}

struct AddModeCase {
    const char *name;
    int addMode;
    V entries;
    std::string a, b, c; // contents afterwards; "" for no entry

    // GoogleTest calls this to print the parameter, so a failure shows the case's name instead of
    // the raw bytes of the struct.
    friend void PrintTo(const AddModeCase &c, std::ostream *os) { *os << c.name; }
};

class InfoZipAddModeTest : public InfoZipTest, public ::testing::WithParamInterface<AddModeCase> {};

// The archive holds a.txt and c.txt; on disk a.txt is newer, c.txt older,
// and b.txt is new.
TEST_P(InfoZipAddModeTest, ChangesWhatTheModeSays) {
    const AddModeCase &c = GetParam();
    ScopedCwd cwd(src);
    file("a.txt", "old a", 2 * kDay);
    file("c.txt", "old c", kDay);
    // The archive takes the old contents and times now. The writes after this line change only the
    // disk, which is what makes the two sides differ, so the order matters.
    makeArchive({"a.txt", "c.txt"});
    file("a.txt", "new a");
    file("c.txt", "stale c", 3 * kDay);
    file("b.txt", "new b");

    const archivers::OpResult r =
        archivers::addFiles(ctx, archive, FileList::literal({"a.txt", "b.txt", "c.txt"}),
                            addOptions(c.addMode));
    ASSERT_TRUE(r.ok()) << r.detail;
    // Compared in sorted order, so the test does not depend on where zip puts a new entry; the
    // entries of each case must therefore be written sorted.
    EXPECT_EQ(sorted(entriesOf(archive)), c.entries);
    EXPECT_EQ(entryContent("a.txt"), c.a);
    EXPECT_EQ(entryContent("b.txt"), c.b);
    EXPECT_EQ(entryContent("c.txt"), c.c);
    EXPECT_EQ(sorted(open(archive)), c.entries);
}

// c.txt tells the modes apart: it is one day old in the archive and three days old on disk. Mode 0
// takes the disk's copy regardless, while 1 and 2 keep "old c". b.txt is not in the archive yet,
// so mode 1 leaves it out.
const AddModeCase kAddModeCases[] = {
    {"Add", 0, {"a.txt", "b.txt", "c.txt"}, "new a", "new b", "stale c"},
    {"FreshenOnlyChangesExistingEntries", 1, {"a.txt", "c.txt"}, "new a", "", "old c"},
    {"UpdateAddsNewAndReplacesOlder", 2, {"a.txt", "b.txt", "c.txt"}, "new a", "new b", "old c"},
};

INSTANTIATE_TEST_SUITE_P(Modes, InfoZipAddModeTest, ::testing::ValuesIn(kAddModeCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(InfoZipTest, MoveRemovesTheSourceFiles) {
    ScopedCwd cwd(src);
    file("a.txt", "a");
    file("b.txt", "b");
    file("stays.txt", "s");
    Options move = addOptions(0);
    move.move = true;
    const archivers::OpResult r =
        archivers::addFiles(ctx, archive, FileList::literal({"a.txt", "b.txt"}), move);
    ASSERT_TRUE(r.ok()) << r.detail;
    EXPECT_EQ(sorted(entriesOf(archive)), (V{"a.txt", "b.txt"}));
    // The archive lies beside src, not in it, so the one file that was not named is all that may
    // remain here.
    EXPECT_EQ(treeOf(src), V{"stays.txt"});
}

struct TreeCase {
    const char *name;
    FileList files;
    bool collect;
    bool storePaths;
    V entries;

    friend void PrintTo(const TreeCase &c, std::ostream *os) { *os << c.name; }
};

class InfoZipCollectTest : public InfoZipTest, public ::testing::WithParamInterface<TreeCase> {};

TEST_P(InfoZipCollectTest, StoresWhatCollectAndPathsSay) {
    const TreeCase &c = GetParam();
    ScopedCwd cwd(src);
    file("sub/x.txt", "x");
    file("sub/deep/y.txt", "y");
    file("top.txt", "t");
    // storePaths and collect are set apart from each other, so a case can ask for any pairing of
    // the two.
    Options o = addOptions(0, c.storePaths);
    o.collect = c.collect;
    const archivers::OpResult r = archivers::addFiles(ctx, archive, c.files, o);
    ASSERT_TRUE(r.ok()) << r.detail;
    EXPECT_EQ(sorted(entriesOf(archive)), c.entries);
}

// With paths the folders get entries of their own, such as sub/deep/. Without paths only the last
// part of a file's name is kept, sub/deep/y.txt becoming y.txt, and the folder entries are gone.
const TreeCase kTreeCases[] = {
    {"CollectWithPaths", FileList::typed("sub"), true, true,
     {"sub/", "sub/deep/", "sub/deep/y.txt", "sub/x.txt"}},
    {"CollectWithoutPaths", FileList::typed("sub"), true, false, {"x.txt", "y.txt"}},
    // A folder named brings what is in it: "collect" is for patterns.
    {"DirectoryWithoutCollect", FileList::typed("sub"), false, true,
     {"sub/", "sub/deep/", "sub/deep/y.txt", "sub/x.txt"}},
    {"PathKept", FileList::literal({"sub/deep/y.txt"}), false, true, {"sub/deep/y.txt"}},
    {"PathDropped", FileList::literal({"sub/deep/y.txt", "top.txt"}), false, false,
     {"top.txt", "y.txt"}},
};

INSTANTIATE_TEST_SUITE_P(Trees, InfoZipCollectTest, ::testing::ValuesIn(kTreeCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(InfoZipTest, SpeedOrSizeChoosesTheCompressionLevel) {
    ScopedCwd cwd(src);
    // Long runs of one letter make sure the entry is deflated. A stored entry would show no
    // deflate level in the listing.
    file("packed.log", std::string(50000, 'p'));
    for (const bool speed : {false, true}) {
        SCOPED_TRACE(speed ? "speed" : "size");
        // Each round starts without an archive, so the listing shows an entry made with this
        // round's option. In the first round there is nothing to remove, which is no error.
        fs::remove(archive);
        Options o = addOptions(0);
        o.speed = speed;
        ASSERT_TRUE(archivers::addFiles(ctx, archive, FileList::literal({"packed.log"}), o).ok());
        const std::string listing = runTool({"unzip", "-v", archive}).text;
        // unzip -v names the deflate level: N normal, X maximum.
        EXPECT_NE(listing.find(speed ? "Defl:N" : "Defl:X"), std::string::npos) << listing;
    }
}

TEST_F(InfoZipTest, DeleteRemovesOnlyTheSelectedEntries) {
    ScopedCwd cwd(src);
    for (const char *name : {"a.txt", "b.txt", "c.txt", "sub/x.txt"})
        file(name, name);
    makeArchive({"a.txt", "b.txt", "c.txt", "sub/x.txt"});
    const archivers::OpResult r =
        archivers::deleteFiles(ctx, archive, FileList::literal({"a.txt", "sub/x.txt"}));
    ASSERT_TRUE(r.ok()) << r.detail;
    // Not sorted on purpose: the entries that stay must also keep their order.
    EXPECT_EQ(entriesOf(archive), (V{"b.txt", "c.txt"}));
    EXPECT_EQ(open(archive), (V{"b.txt", "c.txt"}));
}

struct ExtractCase {
    const char *name;
    FileList files;
    bool restoreDirs;
    V tree;

    friend void PrintTo(const ExtractCase &c, std::ostream *os) { *os << c.name; }
};

class InfoZipExtractTest : public InfoZipTest, public ::testing::WithParamInterface<ExtractCase> {};

TEST_P(InfoZipExtractTest, WritesExactlyTheChosenEntries) {
    const ExtractCase &c = GetParam();
    {
        // The change of folder ends with this block, so the extraction below does not run in src,
        // where files of the same names lie.
        ScopedCwd cwd(src);
        file("a.txt", "a");
        file("b.txt", "b");
        file("sub/x.txt", "x");
        makeArchive({"a.txt", "b.txt", "sub/x.txt"});
    }
    Options o;
    o.restoreDirs = c.restoreDirs;
    const archivers::OpResult r = archivers::extractFiles(ctx, archive, c.files, out, o);
    ASSERT_TRUE(r.ok()) << r.detail;
    EXPECT_EQ(treeOf(out), c.tree);
    // Extracting must leave the archive's own entries as they were.
    EXPECT_EQ(entriesOf(archive), (V{"a.txt", "b.txt", "sub/x.txt"}));
}

const ExtractCase kExtractCases[] = {
    {"Named", FileList::literal({"a.txt", "sub/x.txt"}), true, {"a.txt", "sub/", "sub/x.txt"}},
    {"NamedFlat", FileList::literal({"sub/x.txt"}), false, {"x.txt"}},
    {"All", FileList(), true, {"a.txt", "b.txt", "sub/", "sub/x.txt"}},
    {"AllFlat", FileList(), false, {"a.txt", "b.txt", "x.txt"}},
};

INSTANTIATE_TEST_SUITE_P(Choices, InfoZipExtractTest, ::testing::ValuesIn(kExtractCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Only files already on disk, and only where the entry is newer.
TEST_F(InfoZipTest, ExtractNewerOnlyRefreshesOlderFilesOnDisk) {
    {
        ScopedCwd cwd(src);
        file("a.txt", "archived a", kDay);
        file("b.txt", "archived b", kDay);
        file("c.txt", "archived c", kDay);
        makeArchive({"a.txt", "b.txt", "c.txt"});
    }
    // a.txt is two days old on disk against one day in the archive, so it is replaced. b.txt was
    // written just now, so it is kept. c.txt is not on disk and must not appear.
    writeFile(out + "/a.txt", "disk a");
    fs::last_write_time(out + "/a.txt", fs::file_time_type::clock::now() - 2 * kDay);
    writeFile(out + "/b.txt", "disk b");

    Options o;
    o.newerOnly = true;
    o.restoreDirs = true;
    const archivers::OpResult r = archivers::extractFiles(ctx, archive, FileList(), out, o);
    ASSERT_TRUE(r.ok()) << r.detail;
    EXPECT_EQ(treeOf(out), (V{"a.txt", "b.txt"}));
    EXPECT_EQ(readFile(out + "/a.txt"), "archived a");
    EXPECT_EQ(readFile(out + "/b.txt"), "disk b");
}

// Names that read as options or patterns: a behaviour of the conformance
// table (ListedNamesTouchOnlyTheirOwnEntry), run there for zip too.

// What the user types keeps its wildcard meaning; no shell expands it, so
// the patterns of files to add are expanded by the program.
TEST_F(InfoZipTest, TypedPatternsKeepTheirMeaning) {
    ScopedCwd cwd(src);
    file("a.txt", "a");
    file("b.txt", "b");
    file("c.dat", "c");

    archivers::OpResult r = archivers::addFiles(ctx, archive, FileList::typed("*.txt"), addOptions(0));
    ASSERT_TRUE(r.ok()) << r.detail;
    EXPECT_EQ(sorted(entriesOf(archive)), (V{"a.txt", "b.txt"}));

    // Goes into the archive made above, so the patterns for extracting and deleting below have an
    // entry they must leave alone.
    r = archivers::addFiles(ctx, archive, FileList::typed("c.*"), addOptions(0));
    ASSERT_TRUE(r.ok()) << r.detail;

    Options restore;
    restore.restoreDirs = true;
    r = archivers::extractFiles(ctx, archive, FileList::typed("*.txt"), out, restore);
    ASSERT_TRUE(r.ok()) << r.detail;
    EXPECT_EQ(treeOf(out), (V{"a.txt", "b.txt"}));

    // The question mark stands for exactly one character: a.txt and b.txt match and go, while
    // c.dat has another ending and stays.
    r = archivers::deleteFiles(ctx, archive, FileList::typed("?.txt"));
    ASSERT_TRUE(r.ok()) << r.detail;
    EXPECT_EQ(entriesOf(archive), V{"c.dat"});
}

TEST_F(InfoZipTest, ArchivePathWithBlankHeldInQuotes) {
    const std::string spaced = dir / "my archives/new one.zip";
    fs::create_directories(dir.path() / "my archives");
    // The quotes are part of the string handed to the code under test, which has to take them off.
    // entriesOf gets the bare path, since unzip would look for a file with quotes in its name.
    const std::string held = "\"" + spaced + "\"";
    ScopedCwd cwd(src);
    file("a.txt", "a");
    archivers::OpResult r =
        archivers::addFiles(ctx, held, FileList::literal({"a.txt"}), addOptions(0));
    ASSERT_TRUE(r.ok()) << r.detail;
    EXPECT_EQ(entriesOf(spaced), V{"a.txt"});
    EXPECT_EQ(open(held), V{"a.txt"});

    const std::string target = dir / "my out";
    r = archivers::extractFiles(ctx, held, FileList(), "\"" + target + "\"", Options());
    ASSERT_TRUE(r.ok()) << r.detail;
    EXPECT_EQ(treeOf(target), V{"a.txt"});
}

// Two programs at once: each lists into its own private files.
TEST_F(InfoZipTest, TwoInstancesNeverShareWorkFiles) {
    ScopedCwd cwd(src);
    file("a.txt", "a");
    file("b.txt", "b");
    makeArchive({"a.txt"});
    const std::string other = dir / "b.zip";
    ASSERT_EQ(runTool({"zip", "-q", other, "b.txt"}).status, 0);

    platform::WorkDirectory otherWork;
    ASSERT_TRUE(otherWork.ok());
    EXPECT_NE(otherWork.path(), work.path());
    // The owner may read, write and enter, and nobody else has any right. The mask leaves out
    // special bits such as setgid, which a folder can inherit from its parent.
    EXPECT_EQ(fs::status(otherWork.path()).permissions() & fs::perms::all, fs::perms::owner_all);
    // Both contexts share the profile and the runner; what keeps them apart is the capture file
    // and the contents list.
    archivers::ArchiverContext otherCtx{profile.ini(), runner, otherWork.capturePath(),
                                        otherWork.contentsListPath()};
    // Both archives are listed before either listing is parsed. With one shared capture file the
    // second listing would replace the first, and the first context would then find b.txt instead
    // of a.txt.
    ASSERT_TRUE(archivers::listArchive(ctx, archive).ok());
    ASSERT_TRUE(archivers::listArchive(otherCtx, other).ok());
    ASSERT_TRUE(archivers::parseArchiveListing(ctx, archive));
    ASSERT_TRUE(archivers::parseArchiveListing(otherCtx, other));
    // The sizes are asserted first because the checks below read row 0, which an empty list does
    // not have.
    ASSERT_EQ(archivers::readContentsList(ctx.contentsListPath).size(), 1u);
    ASSERT_EQ(archivers::readContentsList(otherCtx.contentsListPath).size(), 1u);
    EXPECT_EQ(archivers::entryNameOf(archivers::readContentsList(ctx.contentsListPath)[0]), "a.txt");
    EXPECT_EQ(archivers::entryNameOf(archivers::readContentsList(otherCtx.contentsListPath)[0]),
              "b.txt");
}

} // namespace
} // namespace archivers_tests
