// The Unix LHa table: the commands it builds, which table an archive gets,
// and the real lhasa and jlha on real files, in a fresh directory per test.
// jlha starts a Java machine for every run, so the end-to-end cases are
// grouped into few runs of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "archivers/backend.h"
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

Options addMode(int mode, bool move = false) {
    Options o;
    o.addMode = mode;
    o.move = move;
    return o;
}

Options extractMode(bool restoreDirs) {
    Options o;
    o.restoreDirs = restoreDirs;
    return o;
}

class LhaUnixCommandTest : public ::testing::Test {
protected:
    TempDir cwd; // typed patterns of files to add are expanded here
    ScopedCwd inCwd{cwd.path()};
    TestProfile profile; // no settings: the Linux defaults
    RecordingRunner runner;
    archivers::ArchiverContext ctx{profile.ini(), runner, cwd / "fv.cap", cwd / "fv.lst"};
};

TEST_F(LhaUnixCommandTest, CommandsAreTheUnixLhaSyntax) {
    writeFile(cwd / "-dash", "d");
    writeFile(cwd / "b.txt", "b");
    const FileList listed = FileList::literal({"-dash", "my notes.txt", "br[x]", " lead"});
    const struct {
        const char *what;
        std::function<archivers::OpResult()> op;
        const char *text;
        V argv;
    } cases[] = {
        {"list", [&] { return archivers::listArchive(ctx, "/x/a.lzh"); },
         "/C \"lhasa v /x/a.lzh > CAP\"", {"lhasa", "v", "/x/a.lzh"}},
        {"list quoted", [&] { return archivers::listArchive(ctx, "\"/my x/-a.lzh\""); },
         "/C \"lhasa v \"/my x/-a.lzh\" > CAP\"", {"lhasa", "v", "/my x/-a.lzh"}},
        {"list dash", [&] { return archivers::listArchive(ctx, "-a.lzh"); },
         "/C \"lhasa v -a.lzh > CAP\"", {"lhasa", "v", "./-a.lzh"}},
        {"add", [&] { return archivers::addFiles(ctx, "/x/a.lzh", FileList::typed("*"), addMode(0)); },
         "/C \"jlha a /x/a.lzh * > CAP\"", {"jlha", "a", "/x/a.lzh", "-dash", "b.txt"}},
        {"freshen", [&] { return archivers::addFiles(ctx, "/x/a.lzh", listed, addMode(1)); },
         "/C \"jlha u /x/a.lzh -dash \"my notes.txt\" br[x] \" lead\" > CAP\"",
         {"jlha", "u", "/x/a.lzh", "-dash", "my notes.txt", "br[x]", " lead"}},
        {"update", [&] { return archivers::addFiles(ctx, "/x/a.lzh", listed, addMode(2)); },
         "/C \"jlha u /x/a.lzh -dash \"my notes.txt\" br[x] \" lead\" > CAP\"",
         {"jlha", "u", "/x/a.lzh", "-dash", "my notes.txt", "br[x]", " lead"}},
        {"move", [&] { return archivers::addFiles(ctx, "/x/a.lzh", FileList::literal({"b.txt"}), addMode(0, true)); },
         "/C \"jlha ad /x/a.lzh b.txt > CAP\"", {"jlha", "ad", "/x/a.lzh", "b.txt"}},
        {"move newer", [&] { return archivers::addFiles(ctx, "/x/a.lzh", FileList::literal({"b.txt"}), addMode(2, true)); },
         "/C \"jlha ud /x/a.lzh b.txt > CAP\"", {"jlha", "ud", "/x/a.lzh", "b.txt"}},
        {"delete", [&] { return archivers::deleteFiles(ctx, "/x/a.lzh", listed); },
         "/C \"jlha d /x/a.lzh -dash \"my notes.txt\" br[x] \" lead\" > CAP\"",
         {"jlha", "d", "/x/a.lzh", "-dash", "my notes.txt", "br[x]", " lead"}},
        {"extract", [&] { return archivers::extractFiles(ctx, "/x/a.lzh", listed, "/my out", extractMode(true)); },
         "/C \"lhasa xfw=/my out /x/a.lzh -dash \"my notes.txt\" br[x] \" lead\" > CAP\"",
         {"lhasa", "xfw=/my out", "/x/a.lzh", "-dash", "my notes.txt", "br[x]", " lead"}},
        {"extract flat, all", [&] { return archivers::extractFiles(ctx, "/x/a.lzh", {}, "-out", extractMode(false)); },
         "/C \"lhasa xfiw=-out /x/a.lzh  > CAP\"", {"lhasa", "xfiw=-out", "/x/a.lzh"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        runner.calls.clear();
        // jlha names what it deleted; a delete proves itself by it.
        runner.output = std::string(c.what) == "delete"
                            ? "delete -dash\ndelete my notes.txt\ndelete br[x]\ndelete  lead\n"
                            : "";
        const archivers::OpResult r = c.op();
        EXPECT_TRUE(r.ok()) << r.detail;
        std::string text = c.text;
        text.replace(text.find("CAP"), 3, ctx.capturePath);
        EXPECT_EQ(r.command, text);
        ASSERT_EQ(runner.calls.size(), 1u);
        EXPECT_EQ(runner.calls[0].argv, c.argv);
    }
}

// The LHA archiver setting decides the table once for every LHA operation:
// a program of the Unix LHa family gets the Unix table with its lister,
// anything else the LH table with its slash switches.
TEST_F(LhaUnixCommandTest, TheArchiverSettingPicksTheTable) {
    const struct {
        std::optional<std::string> lhaer;
        V listArgv;
    } cases[] = {
        {std::nullopt, {"lhasa", "v", "/x/a.lzh"}},
        {"jlha", {"lhasa", "v", "/x/a.lzh"}},
        {" /usr/bin/jlha ", {"lhasa", "v", "/x/a.lzh"}},
        {"/usr/local/bin/LHA", {"lhasa", "v", "/x/a.lzh"}},
        {"lhasa", {"lhasa", "v", "/x/a.lzh"}},
        {"lh32", {"lh32", "L", "/x/a.lzh", "/vsio"}},
        {"LH.EXE", {"LH.EXE", "L", "/x/a.lzh", "/vsio"}},
        {"/opt/bin/jlha-wrapper", {"/opt/bin/jlha-wrapper", "L", "/x/a.lzh", "/vsio"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.lhaer.value_or("(absent)"));
        if (c.lhaer)
            profile.set("LHAer", *c.lhaer);
        else
            profile.remove("LHAer");
        runner.calls.clear();
        archivers::listArchive(ctx, "/x/a.lzh");
        ASSERT_EQ(runner.calls.size(), 1u);
        EXPECT_EQ(runner.calls[0].argv, c.listArgv);
    }
    profile.remove("LHAer");
    profile.set("LHALister", "/opt/lhasa/bin/lhasa");
    runner.calls.clear();
    archivers::extractFiles(ctx, "/x/a.lzh", {}, "/out", extractMode(true));
    ASSERT_EQ(runner.calls.size(), 1u);
    EXPECT_EQ(runner.calls[0].argv.front(), "/opt/lhasa/bin/lhasa");
}

// lhasa reads '*' and '?' in names as wildcards and has no escape: a
// listed name holding them goes on only while it matches no other entry.
TEST_F(LhaUnixCommandTest, WildcardNamesExtractOnlyTheirOwnEntry) {
    archivers_tests::setListed(ctx, "a*b*1995-01-02*4*4*100.0%\n"
                                    "axb*1995-01-02*4*4*100.0%\n"
                                    "q?*1995-01-02*3*3*100.0%\n"
                                    "dir/x*y*1995-01-02*3*3*100.0%\n"
                                    "br[x]*1995-01-02*6*6*100.0%\n"
                                    "brx*1995-01-02*6*6*100.0%\n");
    const struct {
        V names;
        const char *clash; // the other entry named in the refusal; nullptr: runs
    } cases[] = {
        {{"a*b"}, "axb"},
        {{"q?"}, nullptr},
        {{"br[x]", "dir/x*y"}, nullptr},
        {{"brx", "*"}, "a*b"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.names.front());
        runner.calls.clear();
        const archivers::OpResult r =
            archivers::extractFiles(ctx, "/x/a.lzh", FileList::literal(c.names), "/out", extractMode(true));
        if (!c.clash) {
            EXPECT_TRUE(r.ok()) << r.detail;
            EXPECT_EQ(runner.calls.size(), 1u);
            continue;
        }
        EXPECT_FALSE(r.ok());
        EXPECT_TRUE(runner.calls.empty());
        EXPECT_NE(r.detail.find("would also extract \"" + std::string(c.clash) + "\""), std::string::npos)
            << r.detail;
    }
    // A typed pattern keeps its meaning.
    runner.calls.clear();
    EXPECT_TRUE(archivers::extractFiles(ctx, "/x/a.lzh", FileList::typed("a*b"), "/out", {}).ok());
    EXPECT_EQ(runner.calls.size(), 1u);
}

TEST_F(LhaUnixCommandTest, MakeExeJoinsTheStubAndTheArchive) {
    writeFile(cwd / "stub.exe", "MZstub");
    writeFile(cwd / "my a.lzh", "-lh5-archive");
    profile.set("LHSEFile", cwd / "stub.exe");
    const archivers::OpResult r = archivers::makeExe(ctx, "\"" + (cwd / "my a.lzh") + "\"");
    EXPECT_TRUE(r.ok()) << r.detail;
    EXPECT_EQ(readFile(cwd / "my a.exe"), "MZstub-lh5-archive");
    EXPECT_TRUE(runner.calls.empty());
}

// ---- on the real programs ----

class LhaUnixTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(work.ok());
        fs::create_directories(src);
    }

    void file(const std::string &name, const std::string &content) {
        writeFile((fs::path(src) / name).string(), content);
    }

    // An archive made by jlha itself at a header level, not through the
    // code under test.
    void makeArchive(const V &names, int level = 2, const std::string &which = {}) {
        ScopedCwd cwd(src);
        V argv{"jlha", "a" + std::to_string(level), which.empty() ? archive : which};
        argv.insert(argv.end(), names.begin(), names.end());
        ASSERT_EQ(runTool(argv).status, 0);
    }

    V open(const std::string &which) { return listedNames(ctx, which); }

    TempDir dir;
    const std::string src = dir / "src";
    const std::string out = dir / "out";
    const std::string archive = dir / "a.lzh";
    platform::WorkDirectory work;
    TestProfile profile; // no settings: lhasa and jlha from the PATH
    archivers::ProcessRunner runner;
    archivers::ArchiverContext ctx{profile.ini(), runner, work.capturePath(), work.contentsListPath()};
};

TEST_F(LhaUnixTest, OpenListsWhatJlhaMadeAtEachHeaderLevel) {
    const V names{"a.txt", "my notes.txt", "-dash", "a*b", "br[x]", "  lead", "sub/deep/x.dat", "packed.log"};
    for (const auto &n : names)
        file(n, n == "packed.log" ? std::string(20000, 'p') : n + "\n");
    file("héllo.txt", "non-ASCII\n");
    for (int level : {0, 1, 2}) {
        SCOPED_TRACE(level);
        const std::string which = dir / ("h" + std::to_string(level) + ".lzh");
        V given = names;
        given.push_back("héllo.txt");
        makeArchive(given, level, which);
        V expected = names;
        expected.push_back("h?llo.txt"); // lhasa shows each byte outside ASCII as '?'
        EXPECT_EQ(open(which), expected);
        for (const auto &line : archivers::readContentsList(ctx.contentsListPath)) {
            const auto row = archivers::splitContentsLine(line);
            ASSERT_TRUE(row) << line;
            if (row->name == "h?llo.txt")
                continue;
            EXPECT_EQ(row->origSize, std::to_string(fs::file_size(fs::path(src) / row->name))) << line;
            EXPECT_EQ(row->date.size(), 10u) << line;
            if (row->name == "packed.log") {
                EXPECT_LT(std::stoul(row->size), 20000u);
            }
        }
    }
}

// Chosen by their full paths, a file is stored by its name and a folder
// under its own name with everything in it, each entry once (jlha always
// takes a folder whole).
TEST_F(LhaUnixTest, ChosenFilesAndFoldersAreStoredFromTheirFolderEachOnce) {
    file("picked/new note.txt", "n\n");
    file("picked/Holiday Photos/.hidden", "h\n");
    file("picked/Holiday Photos/Day 1/notes.txt", "d\n");
    const std::string picked = src + "/picked";
    const archivers::OpResult r = archivers::addFiles(
        ctx, archive, FileList::chosen({picked + "/new note.txt", picked + "/Holiday Photos"}), addMode(0));
    ASSERT_TRUE(r.ok()) << r.detail;
    // As lhasa itself lists them, each name at the end of its line.
    const std::string listing = runTool({"lhasa", "v", archive}).text;
    for (const std::string name : {"new note.txt", "Holiday Photos/.hidden", "Holiday Photos/Day 1/notes.txt"}) {
        const std::string line = " " + name + "\n";
        const auto first = listing.find(line);
        EXPECT_NE(first, std::string::npos) << name << "\n" << listing;
        EXPECT_EQ(listing.find(line, first + 1), std::string::npos) << name << " twice\n" << listing;
    }
    EXPECT_EQ(listing.find("picked"), std::string::npos) << listing;
}

// lhasa shows a folder's ratio as "******"; its row keeps its own name and
// no field holds the contents list's separator.
TEST_F(LhaUnixTest, AFolderRowKeepsItsName) {
    file("Holiday Photos/notes.txt", "d\n");
    {
        ScopedCwd cwd(src);
        ASSERT_TRUE(archivers::addFiles(ctx, archive, FileList::literal({"Holiday Photos"}), addMode(0)).ok());
    }
    EXPECT_EQ(sorted(open(archive)), sorted(V{"Holiday Photos/", "Holiday Photos/notes.txt"}));
    for (const auto &line : archivers::readContentsList(ctx.contentsListPath)) {
        const auto row = archivers::splitContentsLine(line);
        ASSERT_TRUE(row) << line;
        EXPECT_EQ(row->ratio.find('*'), std::string::npos) << line;
    }
}

TEST_F(LhaUnixTest, AddInEachModeMoveAndDelete) {
    file("a.txt", "old a\n");
    file("b.txt", "b\n");
    file("-dash", "dash\n");
    file("a*b", "star\n");
    file("axb", "axb\n");
    file("my notes.txt", "notes\n");
    {
        ScopedCwd cwd(src);
        ASSERT_TRUE(archivers::addFiles(ctx, archive, FileList::typed("*.txt a?b -dash"), addMode(0)).ok());
    }
    EXPECT_EQ(sorted(open(archive)), sorted(V{"a.txt", "b.txt", "my notes.txt", "a*b", "axb", "-dash"}));

    // jlha ends with status 0 when a file is not there; its words count.
    {
        ScopedCwd cwd(src);
        const archivers::OpResult r =
            archivers::addFiles(ctx, archive, FileList::literal({"not there.txt"}), addMode(0));
        EXPECT_FALSE(r.ok());
        EXPECT_NE(r.detail.find("LHa: Cannot access \"not there.txt\""), std::string::npos) << r.detail;
    }

    // Update takes the newer file and a new one; "freshen" is the same here.
    file("a.txt", "new a, longer\n");
    fs::last_write_time(fs::path(src) / "a.txt", fs::file_time_type::clock::now() + std::chrono::hours(1));
    file("c.txt", "c\n");
    {
        ScopedCwd cwd(src);
        ASSERT_TRUE(archivers::addFiles(ctx, archive, FileList::literal({"a.txt", "c.txt"}), addMode(2)).ok());
    }
    V names = open(archive);
    EXPECT_EQ(sorted(names), sorted(V{"a.txt", "b.txt", "my notes.txt", "a*b", "axb", "-dash", "c.txt"}));
    EXPECT_NE(runTool({"lhasa", "p", archive, "a.txt"}).text.find("new a, longer"), std::string::npos);

    // Move: the files go into the archive and leave the disk.
    file("m 1.txt", "m1\n");
    {
        ScopedCwd cwd(src);
        ASSERT_TRUE(archivers::addFiles(ctx, archive, FileList::literal({"m 1.txt"}), addMode(0, true)).ok());
    }
    EXPECT_FALSE(fs::exists(fs::path(src) / "m 1.txt"));

    // Delete listed names (literal: "a*b" is not "axb") and a typed one.
    ASSERT_TRUE(archivers::deleteFiles(ctx, archive, FileList::literal({"a*b", "-dash", "my notes.txt"})).ok());
    ASSERT_TRUE(archivers::deleteFiles(ctx, archive, FileList::typed("b.txt")).ok());
    EXPECT_EQ(sorted(open(archive)), sorted(V{"a.txt", "axb", "c.txt", "m 1.txt"}));
}

TEST_F(LhaUnixTest, ExtractSelectedAllAndIntoANewDirectory) {
    const V names{"a.txt", "my notes.txt", "-dash", "br[x]", "  lead", "sub/deep/x.dat", "q?", "qz"};
    for (const auto &n : names)
        file(n, n + "\n");
    makeArchive(names);
    ASSERT_EQ(open(archive).size(), names.size());

    const FileList picked = FileList::literal({"my notes.txt", "-dash", "br[x]", "  lead", "sub/deep/x.dat"});
    fs::create_directories(out);
    ASSERT_TRUE(archivers::extractFiles(ctx, archive, picked, out, extractMode(true)).ok());
    EXPECT_EQ(treeOf(out), sorted(V{"my notes.txt", "-dash", "br[x]", "  lead", "sub/", "sub/deep/",
                                    "sub/deep/x.dat"}));
    EXPECT_EQ(readFile(out + "/-dash"), "-dash\n");

    // "q?" would take "qz" along: refused, nothing written.
    const std::string flat = dir / "flat";
    fs::create_directories(flat);
    EXPECT_FALSE(archivers::extractFiles(ctx, archive, FileList::literal({"q?"}), flat, extractMode(false)).ok());
    EXPECT_EQ(treeOf(flat), V{});
    ASSERT_TRUE(
        archivers::extractFiles(ctx, archive, FileList::literal({"sub/deep/x.dat"}), flat, extractMode(false)).ok());
    EXPECT_EQ(treeOf(flat), V{"x.dat"});

    const std::string fresh = dir / "new dir/deeper";
    ASSERT_TRUE(archivers::extractFiles(ctx, archive, {}, fresh, extractMode(true)).ok());
    EXPECT_EQ(treeOf(fresh), sorted(V{"a.txt", "my notes.txt", "-dash", "br[x]", "  lead", "sub/", "sub/deep/",
                                      "sub/deep/x.dat", "q?", "qz"}));
}

// jlha ends well whether it deleted anything or not. An entry stored as
// "./-x.txt" (lhasa lists it as "-x.txt") is reached by its stored name;
// a name deleted under neither fails the delete, named, and nothing else
// of the archive goes.
TEST_F(LhaUnixTest, DeleteProvesEachNameWasDeleted) {
    file("-x.txt", "x\n");
    file("keep.txt", "k\n");
    file("plain.txt", "p\n");
    makeArchive({"./-x.txt", "keep.txt", "plain.txt"});
    ASSERT_EQ(open(archive), (V{"-x.txt", "keep.txt", "plain.txt"}));

    const archivers::OpResult r = archivers::deleteFiles(ctx, archive, FileList::literal({"-x.txt", "plain.txt"}));
    EXPECT_TRUE(r.ok()) << r.detail;
    EXPECT_EQ(open(archive), V{"keep.txt"});

    const archivers::OpResult missing =
        archivers::deleteFiles(ctx, archive, FileList::literal({"keep.txt", "not there.txt"}));
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.detail.find("These entries were not deleted:\n    not there.txt"), std::string::npos)
        << missing.detail;
    EXPECT_EQ(missing.detail.find("    keep.txt"), std::string::npos) << missing.detail;
    EXPECT_EQ(open(archive), V{}) << "the one that was there is gone";
}

// The Ratio column means the space saved for every format: one well
// packed file shows nearly the same figure in a ZIP and an LHA archive.
TEST_F(LhaUnixTest, RatioIsTheSpaceSavedAsForZip) {
    file("packed.log", std::string(40000, 'p'));
    makeArchive({"packed.log"});
    const std::string zip = dir / "a.zip";
    {
        ScopedCwd cwd(src);
        ASSERT_EQ(runTool({"zip", "-q", zip, "packed.log"}).status, 0);
    }
    const auto ratioOf = [&](const std::string &which) {
        open(which);
        const auto lines = archivers::readContentsList(ctx.contentsListPath);
        EXPECT_EQ(lines.size(), 1u);
        return lines.empty() ? std::string() : archivers::splitContentsLine(lines[0])->ratio;
    };
    const std::string lha = ratioOf(archive);
    const std::string zipped = ratioOf(zip);
    EXPECT_GT(std::stod(lha), 90.0) << lha;
    EXPECT_GT(std::stod(zipped), 90.0) << zipped;
}

// A file with an LHA name that is no archive, and an archive damaged in its
// middle: what can be read is listed, nothing is written over the file.
TEST_F(LhaUnixTest, DamagedArchivesAreListedAsFarAsTheyGoAndNotWrittenOver) {
    writeFile(archive, "this is not an archive at all\n");
    EXPECT_EQ(open(archive), V{});
    file("b.txt", "b\n");
    {
        ScopedCwd cwd(src);
        const archivers::OpResult r = archivers::addFiles(ctx, archive, FileList::literal({"b.txt"}), addMode(0));
        EXPECT_FALSE(r.ok());
        EXPECT_NE(r.detail.find("is not an LHA archive"), std::string::npos) << r.detail;
    }
    EXPECT_FALSE(archivers::deleteFiles(ctx, archive, FileList::literal({"b.txt"})).ok());
    EXPECT_EQ(readFile(archive), "this is not an archive at all\n");

    const std::string damaged = dir / "damaged.lzh";
    for (const char *n : {"one.txt", "two.txt", "three.txt"})
        file(n, std::string(n) + "\n");
    makeArchive({"one.txt", "two.txt", "three.txt"}, 1, damaged);
    std::string bytes = readFile(damaged);
    const auto second = bytes.find("two.txt");
    ASSERT_NE(second, std::string::npos);
    bytes.replace(second - 20, 20, std::string(20, 'X'));
    writeFile(damaged, bytes);
    EXPECT_EQ(open(damaged), V{"one.txt"});
    const std::string target = dir / "damaged-out";
    EXPECT_TRUE(archivers::extractFiles(ctx, damaged, {}, target, extractMode(true)).ok());
    EXPECT_EQ(treeOf(target), V{"one.txt"});
}

// Without the programs: a message that names the package, and nothing else.
TEST_F(LhaUnixTest, MissingProgramsNameTheirDebianPackage) {
    const std::string empty = dir / "empty-path";
    fs::create_directories(empty);
    file("b.txt", "b\n");
    makeArchive({"b.txt"});
    const std::string before = readFile(archive);
    ScopedEnv noPrograms("PATH", empty);
    const struct {
        const char *what;
        std::function<archivers::OpResult()> op;
        const char *package;
    } cases[] = {
        {"list", [&] { return archivers::listArchive(ctx, archive); }, "lhasa"},
        {"extract", [&] { return archivers::extractFiles(ctx, archive, {}, out, extractMode(true)); }, "lhasa"},
        {"add", [&] { return archivers::addFiles(ctx, archive, FileList::literal({src + "/b.txt"}), addMode(0)); },
         "jlha-utils"},
        {"delete", [&] { return archivers::deleteFiles(ctx, archive, FileList::literal({"b.txt"})); }, "jlha-utils"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const archivers::OpResult r = c.op();
        EXPECT_FALSE(r.ok());
        EXPECT_NE(r.detail.find("Debian package \"" + std::string(c.package) + "\""), std::string::npos)
            << r.detail;
    }
    EXPECT_EQ(readFile(archive), before);
    EXPECT_FALSE(fs::exists(out));
}

} // namespace
} // namespace archivers_tests
