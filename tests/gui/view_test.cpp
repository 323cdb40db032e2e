// The View command end to end: real archives, the real unzip behind the
// worker, real viewer windows; the desktop and new processes recorded.
#include <QPointer>
#include <filesystem>

#include "window/contents_view.h"
#include "core/viewing.h"
#include "platform/frame.h"
#include "platform/process.h"
#include "platform/text_view.h"
#include "viewer/viewer.h"

#include "tests/gui/gui_fixture.h"
#include "tests/gui/viewer_windows.h"

namespace {

using namespace gui_testing;
using testing_support::ScopedCwd;
using testing_support::writeFile;
namespace fs = std::filesystem;

// Builds small archives with zip, runs the View command on selected rows and checks where each
// entry ends up: in a viewer window, on the recorded desktop or in a newly started process. A test
// goes through openArchive, select and view in that order; view returns once the window is idle,
// and only then are the viewers, boxes, shell records and status read. useDesktop comes after
// openArchive, because it writes to the settings of the program already running. The parameterized
// classes repeat one scenario for several answers or points of failure.
class ViewTest : public MainWindowTest {
protected:
    void TearDown() override {
        // viewerTexts goes through all top-level widgets of the application, so a viewer left open
        // would be counted in the next test too.
        closeViewers();
        MainWindowTest::TearDown();
    }
    // An archive of these files (name -> content), opened and listed.
    void openArchive(const std::vector<std::pair<std::string, std::string>> &files) {
        const std::string src = work / "src";
        for (const auto &[name, content] : files)
            writeFile(src + "/" + name, content);
        const std::string archive = work / "test.zip";
        {
            // Run from src on ".", zip stores names relative to it, such as a/readme.txt. With -r
            // it also stores the folders, which is where the "d/" entry of a later test comes
            // from.
            ScopedCwd cwd(src);
            ASSERT_EQ(platform::runProcess({"zip", "-q", "-r", archive, "."}, "").code, 0);
        }
        start({archive});
        // Both conditions are needed: the window may be idle before the listing starts, and rows
        // may be there before it ends.
        ASSERT_TRUE(waitUntil([this] { return rows() > 0 && idle(); }));
    }
    void select(std::initializer_list<const char *> names) {
        // Each name gets a message of its own, so a row selected earlier has to stay selected when
        // the next one is added.
        for (const char *name : names)
            WinSendMsg(info().hList, LM_SELECTITEM, rowOf(name), 1);
    }
    void view() {
        command(203);
        ASSERT_TRUE(waitUntil([this] { return idle(); }));
    }
    void useDesktop() { app::writeSetting(program->ini, app::settings::kExtProgram, 1); }
};

TEST_F(ViewTest, NothingOpenDoesNothing) {
    start({});
    // Sent directly, not through view(), so that a request started by mistake is still seen in
    // iPending.
    command(203);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(info().iPending, 0);
}

TEST_F(ViewTest, NothingSelectedDoesNothing) {
    openArchive({{"a.txt", "a\n"}});
    // A marker text: had the command written any status of its own, this would be gone.
    setStatus(info(), "unchanged");
    command(203);
    EXPECT_EQ(info().iPending, 0);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(status(), "unchanged");
}

TEST_F(ViewTest, EachSelectedEntryInAViewerOfItsOwn) {
    // Two entries share the file name readme.txt, so copies put side by side without their folders
    // would overwrite each other and one text would show twice.
    openArchive({{"a/readme.txt", "from a\n"}, {"b/readme.txt", "from b\n"}, {"docs/read me.txt", "blank\n"}});
    select({"a/readme.txt", "b/readme.txt", "docs/read me.txt"});
    view();
    for (const Box &b : boxes.shown)
        ADD_FAILURE() << b.text;
    // viewerTexts sorts, so "blank" comes first although its entry was selected last; the order of
    // opening is not tested here.
    EXPECT_EQ(viewerTexts(), (std::vector<std::string>{"blank\n", "from a\n", "from b\n"}));
    EXPECT_EQ(status(), "Ready");
}

// A name ending in a blank is its own entry, not the one without it.
TEST_F(ViewTest, ANameEndingInABlankViewsThatEntry) {
    // Both names are in the archive, so a lookup that dropped the blank would still succeed, but
    // show "plain".
    openArchive({{"notes.txt", "plain\n"}, {"notes.txt ", "with the blank\n"}});
    select({"notes.txt "});
    view();
    for (const Box &b : boxes.shown)
        ADD_FAILURE() << b.text;
    EXPECT_EQ(viewerTexts(), (std::vector<std::string>{"with the blank\n"}));
}

// Through the desktop the order is recorded: list order.
TEST_F(ViewTest, ThroughTheDesktopInListOrder) {
    openArchive({{"x/one.txt", "1"}, {"y/two.txt", "2"}, {"z/three.txt", "3"}});
    useDesktop();
    // Selected out of order on purpose, so that opening in order of selection would fail.
    select({"z/three.txt", "x/one.txt", "y/two.txt"});
    std::vector<std::pair<int, std::string>> listed;
    for (const char *name : {"x/one.txt", "y/two.txt", "z/three.txt"})
        listed.emplace_back(rowOf(name), fs::path(name).filename().string());
    // The expected order comes from the rows themselves. Pairs sort by row first: rows 5, 2 and 8
    // for one, two and three would give two, one, three.
    std::sort(listed.begin(), listed.end());
    view();
    ASSERT_EQ(shell.opened.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(fs::path(shell.opened[i]).filename(), listed[i].second) << "place " << i;
}

// With the internal viewer chosen (the default), a picture still opens in
// the desktop's program for it; the text beside it in the viewer.
TEST_F(ViewTest, WhatIsNotTextOpensOnTheDesktopWithTheViewerChosen) {
    // The length is given because the data holds NUL bytes; without it the string would end at the
    // first one, after 8 of the 29 bytes.
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\x02\0\0\0", 29);
    openArchive({{"picture.png", png}, {"notes.txt", "a note\n"}});
    select({"picture.png", "notes.txt"});
    view();
    for (const Box &b : boxes.shown)
        ADD_FAILURE() << b.text;
    EXPECT_EQ(viewerTexts(), (std::vector<std::string>{"a note\n"}));
    ASSERT_EQ(shell.opened.size(), 1u);
    EXPECT_EQ(fs::path(shell.opened[0]).filename(), "picture.png");
    // Read after the command has ended, so the copy must still be there for the desktop's program,
    // with every byte intact.
    EXPECT_EQ(testing_support::readFile(shell.opened[0]), png);
}

TEST_F(ViewTest, ANestedArchiveOpensInANewPelzor) {
    const std::string inner = work / "inner.zip";
    writeFile(work / "in.txt", "inside\n");
    // With -j only the file name is stored, not the path of the work directory.
    ASSERT_EQ(platform::runProcess({"zip", "-q", "-j", inner, work / "in.txt"}, "").code, 0);
    openArchive({{"nested/INNER.ZIP", testing_support::readFile(inner)}});
    select({"nested/INNER.ZIP"});
    view();
    for (const Box &b : boxes.shown)
        ADD_FAILURE() << b.text;
    // The record holds the program first and its arguments after it, so two elements mean one
    // start with one argument.
    ASSERT_EQ(shell.started.size(), 2u);
    EXPECT_EQ(shell.started[0], "/usr/bin/pelzor");
    const std::string copy = shell.started[1];
    EXPECT_EQ(fs::path(copy).filename(), "INNER.ZIP");
    EXPECT_EQ(testing_support::readFile(copy), testing_support::readFile(inner));
    // The copy is not in the extract directory, which goes when this program ends.
    EXPECT_NE(fs::path(copy).parent_path().parent_path(), fs::path(program->work.extractDirectory()));
    // From here the end of the program is played, to see what becomes of the copy.
    app::tearDown(window, *program);
    program.reset();
    EXPECT_TRUE(fs::exists(copy)) << "it outlives this program";
    // The copy outlived the program, so the test removes it, together with the directory it lies
    // in.
    fs::remove_all(fs::path(copy).parent_path());
}

struct ProgramAnswer {
    const char *name;
    int answer;
    bool opened;
};

class ViewProgramTest : public ViewTest, public ::testing::WithParamInterface<ProgramAnswer> {
    friend void PrintTo(const ProgramAnswer &a, std::ostream *os) { *os << a.name; }
};

TEST_P(ViewProgramTest, AProgramIsRunOnlyAfterYes) {
    openArchive({{"SETUP.EXE", "MZ"}});
    useDesktop();
    // Set before view(), because the question is answered while the command runs.
    boxes.yesNoAnswer = GetParam().answer;
    select({"SETUP.EXE"});
    view();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "Whoa!");
    EXPECT_NE(boxes.shown[0].text.find("SETUP.EXE is a program. Are you sure you want to just run it?"), std::string::npos);
    // One box was shown in both cases; only after Yes does the entry reach the desktop.
    EXPECT_EQ(shell.opened.size(), GetParam().opened ? 1u : 0u);
    EXPECT_EQ(status(), "Ready");
}

// The name becomes the end of the test's name, as in
// Answers/ViewProgramTest.AProgramIsRunOnlyAfterYes/Yes.
INSTANTIATE_TEST_SUITE_P(Answers, ViewProgramTest,
                         ::testing::Values(ProgramAnswer{"Yes", MBID_YES, true}, ProgramAnswer{"No", MBID_NO, false}),
                         [](const auto &i) { return std::string(i.param.name); });

struct FailureCase {
    const char *name;
    // Counted from 1: with 2, the first entry opens and the second fails.
    int failAt;
    bool copyKept;
};

class ViewFailureTest : public ViewTest, public ::testing::WithParamInterface<FailureCase> {
    friend void PrintTo(const FailureCase &c, std::ostream *os) { *os << c.name; }
};

// A failure ends the command; the first entry's copy goes at once, a later
// one's stays (until the end).
TEST_P(ViewFailureTest, DesktopFailureStopsTheCommand) {
    openArchive({{"1.txt", "1"}, {"2.txt", "2"}, {"3.txt", "3"}});
    useDesktop();
    shell.failOpenAt = GetParam().failAt;
    select({"1.txt", "2.txt", "3.txt"});
    view();
    // The failed attempt is recorded as well, so the count equals failAt. With three entries there
    // is always one left that must not be tried.
    ASSERT_EQ(shell.opened.size(), static_cast<std::size_t>(GetParam().failAt));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Unable to view/edit " + shell.opened.back() + ".");
    EXPECT_EQ(fs::exists(shell.opened.back()), GetParam().copyKept);
}

INSTANTIATE_TEST_SUITE_P(Failures, ViewFailureTest,
                         ::testing::Values(FailureCase{"First", 1, false}, FailureCase{"Second", 2, true}),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(ViewTest, AnExtractDirectoryRemovedMeanwhileIsMadeAgainAfterAsking) {
    openArchive({{"a.txt", "a\n"}});
    // The directory goes after the listing, so it is missing only when View needs it to extract.
    fs::remove_all(program->work.extractDirectory());
    select({"a.txt"});
    view();
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.shown[0].title, "Directory not found");
    EXPECT_EQ(boxes.shown[0].text, "Specified extract directory not found. Create it?");
    EXPECT_EQ(viewerTexts(), std::vector<std::string>{"a\n"});
}

TEST_F(ViewTest, ADirectoryEntryIsNotViewedAndSaysSo) {
    openArchive({{"d/inside.txt", "i"}, {"top.txt", "t"}});
    select({"d/", "top.txt"});
    view();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "d/ is a directory and is not viewed.");
    // The notice about the directory does not end the command, as a desktop failure does: the
    // other entry is still viewed.
    EXPECT_EQ(viewerTexts(), std::vector<std::string>{"t"});
}

TEST_F(ViewTest, RefusedWhileARequestIsPending) {
    openArchive({{"a.txt", "a\n"}});
    select({"a.txt"});
    // Raised by hand to stand for a request under way, and lowered again below so that the count
    // is right when the window is torn down.
    ++info().iPending;
    command(203);
    QApplication::processEvents();
    EXPECT_TRUE(viewerTexts().empty());
    --info().iPending;
}

TEST_F(ViewTest, DoubleClickViewsTheEntry) {
    openArchive({{"a.txt", "double\n"}});
    select({"a.txt"});
    // Sends the client the notification for a double click on the list, without any mouse event.
    WinSendMsg(window.client, WM_CONTROL, MPFROM2SHORT(app::ID_LIST, LN_ENTER), 0);
    // Waiting for a viewer too keeps an idle moment before the work starts from ending the wait.
    ASSERT_TRUE(waitUntil([this] { return idle() && !viewerTexts().empty(); }));
    EXPECT_EQ(viewerTexts(), std::vector<std::string>{"double\n"});
}

} // namespace
