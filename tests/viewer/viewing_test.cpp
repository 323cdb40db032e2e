// The rules of viewing and the extraction for a view, on real archives made
// with zip; opening through the desktop with a stand-in xdg-open.
#include <filesystem>
#include <sys/stat.h>

#include "core/viewing.h"
#include "platform/process.h"
#include "platform/shell.h"
#include "platform/view_files.h"
#include "tests/viewer/viewer_fixture.h"

namespace {

using namespace viewer_testing;
using testing_support::ScopedCwd;
using testing_support::ScopedEnv;
using testing_support::writeFile;
namespace fs = std::filesystem;

// Checks the steps between choosing an entry and seeing it: whether a file counts as a program,
// which way it is opened, how its copy gets out of the archive, and how another program is started
// on it. The first two are asked about single names and small files; extraction runs on archives
// zipped on the spot from a temporary tree. The shell tests put small scripts in place of the
// programs to be started and wait for what these leave behind.
struct ProgramCase {
    const char *name;
    std::string file;
    std::string content;
    fs::perms perms;
    bool program;
    friend void PrintTo(const ProgramCase &c, std::ostream *os) { *os << c.name; }
};

class ProgramFileTest : public ::testing::TestWithParam<ProgramCase> {};

TEST_P(ProgramFileTest, KnowsWhatWouldRun) {
    TempDir dir;
    const ProgramCase &c = GetParam();
    const std::string path = dir / c.file;
    writeFile(path, c.content);
    // Sets the exact permissions after writing, so the result does not depend on the defaults for
    // new files.
    fs::permissions(path, c.perms);
    EXPECT_EQ(app::isProgramFile(path), c.program);
}

constexpr fs::perms kPlain = fs::perms::owner_read | fs::perms::owner_write;
// Differs from kPlain by the execute bit alone, which is what makes "tool" a program, as its name
// has no suffix.
constexpr fs::perms kExec = kPlain | fs::perms::owner_exec;

// Several signs are enough by themselves: the suffix, in any mix of capitals and even on an empty
// file, the execute bit, or a first line starting with "#!". The ELF literal is in two parts
// because E is a hex digit and would be taken into the escape before it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramFileTest,
    ::testing::Values(ProgramCase{"Exe", "SETUP.EXE", "MZ", kPlain, true},
                      ProgramCase{"LowerCom", "x.com", "", kPlain, true},
                      ProgramCase{"Cmd", "run.Cmd", "", kPlain, true},
                      // The suffix counts with its dot only.
                      ProgramCase{"BatWithoutDot", "COMBAT", "", kPlain, false},
                      ProgramCase{"ComWithoutDot", "sitcom", "", kPlain, false},
                      ProgramCase{"ExeWithoutDot", "notes-exe", "", kPlain, false},
                      ProgramCase{"DotBat", "Setup.BAT", "", kPlain, true},
                      ProgramCase{"ExecuteBit", "tool", "\x7f" "ELF", kExec, true},
                      ProgramCase{"Desktop", "app.desktop", "[Desktop Entry]\n", kPlain, true},
                      ProgramCase{"Script", "install", "#!/bin/sh\necho hi\n", kPlain, true},
                      ProgramCase{"Text", "readme.txt", "hello\n", kPlain, false},
                      ProgramCase{"Archive", "inner.zip", "PK", kPlain, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ProgramFile, ADirectoryNeverIs) {
    TempDir dir;
    // The name and the execute bits would both make a file a program here, so the answer has to
    // come from its being a directory.
    fs::create_directories(dir / "tools.exe");
    fs::permissions(dir / "tools.exe", fs::perms::owner_all);
    EXPECT_FALSE(app::isProgramFile(dir / "tools.exe"));
    EXPECT_FALSE(app::isProgramFile(dir / "missing.txt"));
}

TEST(ViewWay, ArchivesGoToANewPelzorTheRestByTheSetting) {
    // The second argument is the setting: 0 for the internal viewer, 1 for the desktop. Archives
    // ignore it, and their suffix is recognized in capitals too.
    EXPECT_EQ(app::viewWayOf("/x/INNER.ZIP", 0), app::ViewWay::NewPelzor);
    EXPECT_EQ(app::viewWayOf("/x/old.lzh", 1), app::ViewWay::NewPelzor);
    EXPECT_EQ(app::viewWayOf("/x/read me.txt", 0), app::ViewWay::Viewer);
    EXPECT_EQ(app::viewWayOf("/x/read me.txt", 1), app::ViewWay::Desktop);
    EXPECT_EQ(app::bareName("docs/read me.txt"), "read me.txt");
    // A backslash separates directories as well as a slash does, so the copy's name never contains
    // one from the entry's path.
    EXPECT_EQ(app::bareName("a\\b.txt"), "b.txt");
    EXPECT_EQ(app::bareName("plain"), "plain");
}

// The internal viewer is for text: a copy that holds anything else, by
// its MIME type from its name and its first bytes, goes to the desktop's
// program whatever the setting.
TEST(ViewWay, WhatIsNotTextGoesToTheDesktopWhateverTheSetting) {
    TempDir dir;
    // The length is given because the data holds zero bytes, at the first of which a plain literal
    // would end.
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\x02\0\0\0", 29);
    const struct {
        const char *file;
        std::string content;
        app::ViewWay way; // with the internal viewer chosen
    } cases[] = {
        {"notes.txt", "hello\n", app::ViewWay::Viewer},
        {"README", "plain words\n", app::ViewWay::Viewer},
        {"empty", "", app::ViewWay::Viewer},
        {"run.sh", "#!/bin/sh\necho hi\n", app::ViewWay::Viewer},
        {"picture.png", png, app::ViewWay::Desktop},
        {"picture", png, app::ViewWay::Desktop}, // by its first bytes
        {"empty.png", "", app::ViewWay::Desktop}, // by its name
        {"data", std::string("\x01\x02\0\0\xff\xfe binary\0", 15), app::ViewWay::Desktop},
        {"report.pdf", "%PDF-1.4\n", app::ViewWay::Desktop},
    };
    for (const auto &c : cases) {
        // Names the file in any failure below, as all cases share the same two checks.
        SCOPED_TRACE(c.file);
        writeFile(dir / c.file, c.content);
        EXPECT_EQ(app::viewWayOf(dir / c.file, 0), c.way);
        // None of the cases is an archive, so with this setting even plain text goes to the
        // desktop.
        EXPECT_EQ(app::viewWayOf(dir / c.file, 1), app::ViewWay::Desktop);
    }
}

// Sets up an archive and the context for extracting from it, each part in a temporary directory of
// its own. A test fills src, zips it, builds a job from items and looks at the state each item
// ends in.
class ExtractForViewTest : public ::testing::Test {
protected:
    // Zips the tree under src (as it is: links stay links) into the archive.
    void zipTree() {
        // Zipping from inside src stores names relative to it, such as "a/readme.txt", which is
        // how the items name their entries.
        ScopedCwd cwd(src.path());
        ASSERT_EQ(platform::runProcess({"zip", "-q", "-r", "-y", archive, "."}, "").code, 0);
    }
    app::ViewItem item(const std::string &entry) {
        // A new directory for every item, made before the extraction; entries with equal bare
        // names depend on this. A failure is only noted here, because a function that returns a
        // value cannot use the fatal checks.
        auto dir = platform::makePrivateDirectory(extract.path().string(), "view-");
        EXPECT_TRUE(dir.has_value());
        return {entry, dir.value_or(""), {}, {}, {}};
    }

    TempDir src, extract, work, config;
    // The blank in the name is deliberate work for the extraction: the path has to reach the
    // archiver in one piece.
    std::string archive = work / "test archive.zip";
    platform::Profile ini{config / "Pelzor.ini"};
    archivers::ProcessRunner runner;
    // Built from the members above it, and members are initialized in the order they are declared,
    // so it has to stay last.
    archivers::ArchiverContext ctx{ini, runner, work / "fv.cap", work / "fv.lst"};
};

// Two entries of the same bare name land in their own directories: neither
// overwrites the other.
TEST_F(ExtractForViewTest, EachEntryInADirectoryOfItsOwn) {
    writeFile(src / "a/readme.txt", "from a\n");
    writeFile(src / "b/readme.txt", "from b\n");
    writeFile(src / "docs/read me.txt", "blank\n");
    zipTree();
    app::ViewJob job{archive, {item("a/readme.txt"), item("b/readme.txt"), item("docs/read me.txt")}};
    app::extractForView(ctx, job);
    for (const app::ViewItem &i : job.items)
        ASSERT_EQ(i.state, app::ViewItem::State::Ready) << i.entry << ": " << i.detail;
    // The two contents differ, so a shared directory would show: the second copy would have
    // replaced the first and both would read the same.
    EXPECT_EQ(testing_support::readFile(job.items[0].copy), "from a\n");
    EXPECT_EQ(testing_support::readFile(job.items[1].copy), "from b\n");
    EXPECT_EQ(fs::path(job.items[2].copy).filename(), "read me.txt");
    // The copy lies directly in its directory; "docs" from the entry's name is not created again
    // below it.
    EXPECT_EQ(fs::path(job.items[2].copy).parent_path(), job.items[2].directory);
}

TEST_F(ExtractForViewTest, LinksAndDirectoriesAreNoCopies) {
    writeFile(src / "target.txt", "t\n");
    // The target is relative and exists in the tree, so the link is refused for being a link and
    // not for leading nowhere.
    fs::create_symlink("target.txt", src / "link.txt");
    fs::create_directories(src / "empty");
    zipTree();
    app::ViewJob job{archive, {item("link.txt"), item("empty/"), item("target.txt")}};
    app::extractForView(ctx, job);
    // The link was extracted but is no regular file, while the directory entry yields no file at
    // all. Neither counts as a failure that ends the job, so the third item is still done.
    EXPECT_EQ(job.items[0].state, app::ViewItem::State::NotAFile);
    EXPECT_EQ(job.items[1].state, app::ViewItem::State::NoFile);
    EXPECT_EQ(job.items[2].state, app::ViewItem::State::Ready) << "later entries still go on";
}

TEST_F(ExtractForViewTest, StopsAtTheFirstFailure) {
    writeFile(src / "one.txt", "1\n");
    writeFile(src / "two.txt", "2\n");
    zipTree();
    app::ViewJob job{archive, {item("one.txt"), item("not there.txt"), item("two.txt")}};
    app::extractForView(ctx, job);
    EXPECT_EQ(job.items[0].state, app::ViewItem::State::Ready);
    // Unlike a link or a directory, an extraction that fails ends the job: the item keeps a detail
    // that says why, and the one after it stays Pending although its entry exists.
    EXPECT_EQ(job.items[1].state, app::ViewItem::State::ExtractFailed);
    EXPECT_FALSE(job.items[1].detail.empty());
    EXPECT_EQ(job.items[2].state, app::ViewItem::State::Pending);
}

// The one test with an xdg-open of our own: it fails, and the failure comes
// back with the path after open() has returned.
TEST(DesktopShell, AFailingXdgOpenIsReported) {
    TempDir bin;
    writeFile(bin / "xdg-open", "#!/bin/sh\nexit 4\n");
    fs::permissions(bin / "xdg-open", kExec);
    // The test's own directory comes first in the search path, so its script is found before an
    // installed xdg-open.
    ScopedEnv path("PATH", bin.path().string() + ":/usr/bin:/bin");
    std::vector<std::string> failed;
    platform::DesktopShell shell([&failed](const std::string &p) { failed.push_back(p); });
    // True only means that the program was started. Its exit code 4 comes later and reaches the
    // callback with the path, hence the wait.
    EXPECT_TRUE(shell.open("/some where/file.odt"));
    ASSERT_TRUE(waitUntil([&] { return !failed.empty(); }));
    EXPECT_EQ(failed, std::vector<std::string>{"/some where/file.odt"});
}

// A nested archive's copy may have a name that is not UTF-8; the new
// program must get its bytes, or it opens (and later removes) nothing.
TEST(DesktopShell, AStartedProgramGetsTheBytesOfItsArguments) {
    TempDir bin;
    const std::string program = bin / "second program";
    const std::string seen = bin / "seen";
    // Writes both arguments to a side file and then renames it, so that "seen" appears complete;
    // the test waits for its existence and reads it right away.
    writeFile(program, "#!/bin/sh\nprintf '%s|%s' \"$1\" \"$2\" > \"$0.part\" && mv \"$0.part\" '" + seen + "'\n");
    fs::permissions(program, kExec);
    // A single \xe9 is not valid UTF-8, so turning the argument into text and back would change
    // it. The path does not exist, as only its bytes matter.
    const std::string copy = "/cache/kept-view-1/caf\xe9.zip";
    platform::DesktopShell shell;
    ASSERT_TRUE(shell.start(program, {copy, "gr\xc3\xbc\xc3\x9f"}));
    ASSERT_TRUE(waitUntil([&] { return fs::exists(seen); }));
    EXPECT_EQ(testing_support::readFile(seen), copy + "|gr\xc3\xbc\xc3\x9f");
    // A program that does not exist is reported by the return value at once.
    EXPECT_FALSE(shell.start(bin / "no such program", {copy}));
}

TEST(DesktopShell, NoXdgOpenAtAllFailsAtOnce) {
    TempDir empty;
    // The search path holds one empty directory, so there is nothing to start and open returns
    // false itself, where the failing script above gave true and a later callback.
    ScopedEnv path("PATH", empty.path().string());
    platform::DesktopShell shell;
    EXPECT_FALSE(shell.open("/tmp"));
}

} // namespace
