// The window acts on exactly the rows the user picked and the archive it
// shows: names with blanks at their ends or in Latin-1 bytes go back to the
// archiver unchanged, a name that stands on several rows is asked about,
// a failed open leaves nothing stale behind, and a first start still lists
// the archive named on the command line.
#include <QAbstractItemModel>

#include "dialogs/extract_dialog.h"
#include "platform/file_helpers.h"
#include "support/zip_writer.h"
#include "tests/gui/gui_fixture.h"

namespace {

using namespace gui_testing;
using testing_support::writeFile;
using testing_support::writeZip;

class ExactNamesWindowTest : public MainWindowTest {
protected:
    void openAndWait(const std::string &archive, int expectedRows) {
        start({archive});
        ASSERT_TRUE(waitUntil([this, expectedRows] { return rows() == expectedRows && idle(); }));
    }
    int rowNamed(const std::string &name) {
        for (int r = 0; r < rows(); ++r) {
            ItemTextBuffer text;
            WinSendMsg(info().hList, LM_QUERYITEMTEXT, r, MPFROMP(&text));
            if (text.text.rfind(name + "*", 0) == 0)
                return r;
        }
        return -1;
    }
    void select(const std::string &name) {
        const int row = rowNamed(name);
        ASSERT_GE(row, 0) << name;
        WinSendMsg(info().hList, LM_SELECTITEM, row, 1);
    }
    void commandAndWait(ULONG id) {
        command(id);
        ASSERT_TRUE(waitUntil([this] { return idle(); }));
    }
    void extractSelectedTo(const std::string &target) {
        std::filesystem::create_directories(target);
        answerDialog([target](HWND d) {
            WinCheckButton(d, 4, true);
            WinCheckButton(d, 9, true);
            WinSetDlgItemText(d, 7, target);
            WinCheckButton(d, dialogs::extract_dialog::ID_OWN_FOLDER, false); // into the target itself
        });
        commandAndWait(204);
    }
    void deleteSelected() {
        answerDialog([](HWND d) { WinCheckButton(d, 4, true); });
        commandAndWait(202);
    }
};

const std::string kLatin1 = "caf\xe9 na\xefve.txt"; // "café naïve.txt" in Latin-1

// Names the way zip stores files of these names: blanks at the ends, and
// bytes that are not UTF-8, printed raw by unzip.
TEST_F(ExactNamesWindowTest, SelectedNamesReachTheArchiverByteForByte) {
    const std::string archive = work / "names.zip";
    {
        const std::filesystem::path src = work.path() / "src";
        std::filesystem::create_directories(src);
        for (const std::string &name : {std::string(" lead.txt"), std::string("lead.txt"), kLatin1})
            writeFile((src / name).string(), "[" + name + "]");
        testing_support::ScopedCwd cwd(src);
        ASSERT_EQ(std::system(("zip -q '" + archive + "' -nw -- ' lead.txt' lead.txt '" + kLatin1 + "'").c_str()), 0);
    }
    openAndWait(archive, 3);

    // Shown readably: Latin-1, not replacement marks.
    const int latin = rowNamed(kLatin1);
    ASSERT_GE(latin, 0);
    EXPECT_EQ(list()->model()->data(list()->model()->index(latin, 0)).toString(),
              QString::fromUtf8("caf\u00e9 na\u00efve.txt"));

    select(kLatin1);
    select(" lead.txt");
    const std::string target = work / "out";
    extractSelectedTo(target);
    for (const Box &b : boxes.shown)
        ADD_FAILURE() << b.text;
    EXPECT_EQ(testing_support::readFile(target + "/" + kLatin1), "[" + kLatin1 + "]");
    EXPECT_EQ(testing_support::readFile(target + "/ lead.txt"), "[ lead.txt]");
    EXPECT_FALSE(std::filesystem::exists(target + "/lead.txt"));

    WinSendMsg(info().hList, LM_SELECTITEM, rowNamed(kLatin1), 0);
    deleteSelected();
    EXPECT_EQ(entriesOf(archive), (std::set<std::string>{"lead.txt", kLatin1}));
    EXPECT_EQ(rows(), 2);
}

// Two entries of one name, and a line feed printed as "^J" next to a name
// really spelled so: the archiver cannot tell the rows apart, so the user
// is asked; No leaves the archive as it was.
TEST_F(ExactNamesWindowTest, ANameOnSeveralRowsIsAskedAbout) {
    const std::string archive = work / "dup.zip";
    writeZip(archive, {{"dup.txt", "one"}, {"dup.txt", "two"}, {"new\nline.txt", "lf"},
                       {"new^Jline.txt", "caret"}, {"other.txt", "o"}});
    const std::string before = testing_support::readFile(archive);
    openAndWait(archive, 5);

    boxes.yesNoAnswer = MBID_NO;
    WinSendMsg(info().hList, LM_SELECTITEM, 0, 1);
    deleteSelected();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text,
              "2 entries are listed as 'dup.txt'; the archiver can only act on all of them. Go on?");
    EXPECT_EQ(boxes.shown[0].style & 0x000f, static_cast<unsigned>(MB_YESNO));
    EXPECT_EQ(testing_support::readFile(archive), before);

    WinSendMsg(info().hList, LM_SELECTITEM, 0, 0);
    select("new^Jline.txt");
    boxes.shown.clear();
    deleteSelected();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].text.find("'new^Jline.txt'"), std::string::npos) << boxes.shown[0].text;
    EXPECT_EQ(testing_support::readFile(archive), before);

    // Every row of the name selected: nothing to ask, exactly those go.
    boxes.shown.clear();
    WinSendMsg(info().hList, LM_SELECTITEM, 2, 0);
    WinSendMsg(info().hList, LM_SELECTITEM, 0, 1);
    WinSendMsg(info().hList, LM_SELECTITEM, 1, 1);
    deleteSelected();
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front().text;
    EXPECT_EQ(rows(), 3);
    EXPECT_EQ(entriesOf(archive).count("dup.txt"), 0u);
}

// Select All and Extract: the whole archive in one command.
TEST_F(ExactNamesWindowTest, EveryRowSelectedExtractsTheWholeArchive) {
    const std::string archive = sampleCopy();
    openAndWait(archive, 4);
    command(206);
    const std::string target = work / "all";
    extractSelectedTo(target);
    for (const Box &b : boxes.shown)
        ADD_FAILURE() << b.text;
    for (const char *name : {"readme.txt", "docs/how to add.txt", "docs/numbers.txt"})
        EXPECT_TRUE(std::filesystem::exists(target + "/" + name)) << name;
}

// A link entry is not made unless the user allows it, and the window says
// which entries were left so; the other entries are extracted.
TEST_F(ExactNamesWindowTest, AnExtractSaysWhichLinksItDidNotMake) {
    const std::filesystem::path src = work.path() / "src";
    std::filesystem::create_directories(src);
    writeFile((src / "a.txt").string(), "a");
    std::filesystem::create_symlink("/etc/passwd", src / "passwd");
    const std::string archive = work / "links.zip";
    {
        testing_support::ScopedCwd cwd(src);
        ASSERT_EQ(std::system(("zip -q --symlinks '" + archive + "' a.txt passwd").c_str()), 0);
    }
    openAndWait(archive, 2);
    command(206);
    const std::string target = work / "out";
    extractSelectedTo(target);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "These entries are links and were not extracted as links (set ExtractLinks=1 in "
                                   "Pelzor.ini to allow it):\npasswd");
    EXPECT_EQ(testing_support::readFile(target + "/a.txt"), "a");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(target + "/passwd")));
}

// After a failed open, nothing of the previous archive is shown or acted on.
TEST_F(ExactNamesWindowTest, AFailedOpenLeavesNoOtherArchiveCurrent) {
    const std::string sample = sampleCopy();
    openAndWait(sample, 4);
    const std::string broken = work / "broken.zip";
    writeFile(broken, "this is not a zip archive\n");
    answers.push_back(broken);
    commandAndWait(102);
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(title(), "Pelzor");
    EXPECT_TRUE(info().szArchive.empty());
}

// New on a name that holds wildcard characters: the file of exactly that
// name is the archive, and it exists, so it is listed.
TEST_F(ExactNamesWindowTest, NewOnAnExistingNameWithBracketsListsThatArchive) {
    start({});
    const std::string named = work / "photos[1].zip";
    writeZip(named, {{"wanted.txt", "w"}});
    writeZip(work / "photos1.zip", {{"decoy.txt", "d"}});
    answerDialog([&named](HWND d) { WinSetDlgItemText(d, 9, named); });
    command(101);
    ASSERT_TRUE(waitUntil([this] { return rows() == 1 && idle(); }));
    EXPECT_EQ(rowNamed("wanted.txt"), 0);
}

// With no settings yet, the first-start dialogs come first; the archive
// named on the command line is listed afterwards, confirmed or cancelled.
TEST_F(ExactNamesWindowTest, FirstStartListsTheArchiveOfTheCommandLine) {
    for (const ULONG button : {DID_OK, DID_CANCEL}) {
        SCOPED_TRACE(button == DID_OK ? "confirmed" : "cancelled");
        firstStart = true;
        const std::string archive = work / (button == DID_OK ? "first.zip" : "second.zip");
        std::filesystem::copy_file(PELZOR_SAMPLE_ARCHIVE, archive);
        // The worker's ready report arrives while the dialog is up.
        answerDialog(
            [this](HWND d) {
                EXPECT_TRUE(waitUntil([this] { return info().fWorkerReady; }));
                WinSetDlgItemText(d, 3, work.path().string());
            },
            button);
        // Every archiver is on the PATH: no Archivers dialog follows.
        start({archive}, false);
        EXPECT_TRUE(waitUntil([this] { return rows() == 4 && idle(); }));
        EXPECT_EQ(title(), "Pelzor [" + archive + "]");
        app::tearDown(window, *program);
        program.reset();
        std::filesystem::remove(config.path() / "pelzor" / "Pelzor.ini");
    }
}

} // namespace
