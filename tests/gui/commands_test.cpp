// The operations a user runs from the dialogs, end to end on real archives:
// each checked against what the archive and the directories really hold.
#include <QThread>
#include <set>

#include "dialogs/extract_dialog.h"
#include "archivers/contents_list.h"
#include "platform/file_helpers.h"

#include "tests/gui/gui_fixture.h"
#include "support/small_disk.h"

namespace {

using namespace gui_testing;
using testing_support::readFile;
using testing_support::writeFile;

// Runs the window's commands by number, answers their dialogs through callbacks, and then compares
// the archive, the disk, the list, the status line and the recorded message boxes with what the
// command should leave. The fixture holds the steps the tests share: open the sample, select rows,
// run a command and wait until the window is idle. An answer is arranged before the command that
// opens its dialog. The parameterized suites put a table of cases through one test body, so a new
// case is mostly a new table row.
class CommandsTest : public MainWindowTest {
protected:
    // Four rows show that the sample's listing has arrived, and idle that the work behind it has
    // ended; a command is sent only after both.
    void openSample() {
        start({sampleCopy()});
        ASSERT_TRUE(waitUntil([this] { return rows() == 4 && idle(); }));
    }
    // Rows count from 0 in list order: 0 is readme.txt, 3 is docs/numbers.txt, and 1 and 2 are
    // docs/ and docs/how to add.txt.
    void selectRows(std::initializer_list<int> rowsToSelect) {
        for (int row : rowsToSelect)
            WinSendMsg(info().hList, LM_SELECTITEM, row, 1);
    }
    // The work goes on after command() returns, so results are looked at only once the window is
    // idle again.
    void commandAndWait(ULONG id) {
        command(id);
        ASSERT_TRUE(waitUntil([this] { return idle(); }));
    }
    // The window's record may hold the name in quotes; they are taken off so that the result works
    // as a path.
    std::string archive() { return platform::unquoted(info().szArchive); }
};

struct AddCase {
    const char *name;
    // Sets the dialog's check boxes for this case, after the names have been filled in.
    std::function<void(HWND)> options;
    // Only what the add brings; the sample's own four entries are joined to it in the test.
    std::set<std::string> entries;
    // Whether "new one.txt" is still on the disk afterwards; false for a move.
    bool sourcesRemain;
};

class AddFilesTest : public CommandsTest, public ::testing::WithParamInterface<AddCase> {};

// Adds a file with a blank in its name and a folder in one go, so each case covers both quoting
// and descending into folders.
TEST_P(AddFilesTest, AddsWithItsOptions) {
    openSample();
    const std::string dir = std::filesystem::path(archive()).parent_path();
    writeFile(dir + "/new one.txt", "n\n");
    writeFile(dir + "/sub/deep.txt", "d\n");
    const AddCase &c = GetParam();
    answerDialog([&c](HWND dlg) {
        // The inner quotes keep "new one.txt" one name; without them the blank would split it in
        // two.
        WinSetDlgItemText(dlg, 3, "\"new one.txt\" sub");
        c.options(dlg);
    });
    commandAndWait(201);
    // No box is expected in any of these cases, so the text of one that did appear is reported as
    // the failure.
    for (const Box &b : boxes.shown)
        ADD_FAILURE() << b.text;
    // Sets are compared, so the order of the entries in the archive does not matter, but an entry
    // too many or too few does.
    std::set<std::string> expected = {"readme.txt", "docs/", "docs/how to add.txt", "docs/numbers.txt"};
    expected.insert(c.entries.begin(), c.entries.end());
    EXPECT_EQ(entriesOf(archive()), expected);
    EXPECT_EQ(std::filesystem::exists(dir + "/new one.txt"), c.sourcesRemain);
    EXPECT_EQ(rows(), static_cast<int>(expected.size())) << "the list shows the new contents";
}

// Box 7 moves, 8 collects and 9 stores paths. With 9 off, sub/deep.txt is stored as deep.txt and
// sub/ gets no entry, so that case ends with 4 + 2 = 6 rows where the others have 4 + 3 = 7. The
// case names become test names, so they must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Options, AddFilesTest,
    ::testing::Values(
        // Paths are stored unless the user says otherwise; a folder named
        // brings what is in it.
        AddCase{"PlainAdd", [](HWND) {}, {"new one.txt", "sub/", "sub/deep.txt"}, true},
        AddCase{"CollectAndStorePaths", [](HWND d) { WinCheckButton(d, 8, true); WinCheckButton(d, 9, true); },
                {"new one.txt", "sub/", "sub/deep.txt"}, true},
        AddCase{"CollectWithoutPaths", [](HWND d) { WinCheckButton(d, 8, true); WinCheckButton(d, 9, false); },
                {"new one.txt", "deep.txt"}, true},
        AddCase{"Move", [](HWND d) { WinCheckButton(d, 7, true); WinCheckButton(d, 8, true); WinCheckButton(d, 9, true); },
                {"new one.txt", "sub/", "sub/deep.txt"}, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CommandsTest, FreshenOnlyReplacesWhatIsThere) {
    openSample();
    const std::string dir = std::filesystem::path(archive()).parent_path();
    writeFile(dir + "/readme.txt", "a newer readme that is longer than before\n");
    writeFile(dir + "/stranger.txt", "s\n");
    answerDialog([](HWND d) {
        // stranger.txt is named on purpose although the archive has no such entry: box 5, freshen,
        // must leave it out.
        WinSetDlgItemText(d, 3, "readme.txt stranger.txt");
        WinCheckButton(d, 5, true);
    });
    commandAndWait(201);
    EXPECT_EQ(entriesOf(archive()).count("stranger.txt"), 0u);
    ItemTextBuffer row;
    WinSendMsg(info().hList, LM_QUERYITEMTEXT, 0, MPFROMP(&row));
    // The new text is 42 bytes long with its line feed, so this size in row 0 shows that the list
    // was read again after the freshen.
    EXPECT_EQ(archivers::splitContentsLine(row.text)->origSize, "42");
}

TEST_F(CommandsTest, ExtractsSelectedRowsIntoADirectoryCreatedOnRequest) {
    openSample();
    const std::string target = work / "new dir";
    selectRows({0, 3});
    answerDialog([&target](HWND d) {
        // Box 4 limits the extract to the selected rows.
        WinCheckButton(d, 4, true);
        WinCheckButton(d, 9, true);
        WinSetDlgItemText(d, 7, target);
        WinCheckButton(d, dialogs::extract_dialog::ID_OWN_FOLDER, false); // into the target itself
    });
    commandAndWait(204);
    ASSERT_FALSE(boxes.shown.empty());
    // The first box is about the missing target; the files checked next exist only if the
    // directory was then made.
    EXPECT_EQ(boxes.shown[0].title, "Directory not found") << boxes.shown[0].text;
    EXPECT_TRUE(std::filesystem::exists(target + "/readme.txt"));
    EXPECT_TRUE(std::filesystem::exists(target + "/docs/numbers.txt"));
    // This file was not selected but lies in the same folder as one that was, so docs/ must not be
    // extracted whole.
    EXPECT_FALSE(std::filesystem::exists(target + "/docs/how to add.txt"));
    // The folder is shown afterwards, in the file manager, with what came.
    const RecordingDesktop::Shown shown{target, {target + "/readme.txt", target + "/docs"}};
    // The whole record is compared: one folder shown, once, with docs standing for the numbers.txt
    // inside it.
    EXPECT_EQ(desktop.shown, std::vector<RecordingDesktop::Shown>{shown});
    EXPECT_TRUE(shell.opened.empty());
    EXPECT_EQ(status(), "Extracted 2 files (715 bytes) to " + target);
}

// An archive with more than one entry at its top goes into a folder named
// after it (proposed, made only now, unique beside what is there), not
// over the target; a target two levels deep is made whole (after Yes).
TEST_F(CommandsTest, SeveralEntriesAtTheTopGoIntoAFolderNamedAfterTheArchive) {
    openSample();
    const std::string target = work / "out/two levels";
    // The first round makes "sample"; the second finds it in the way and must make "sample (2)",
    // leaving the first as it is.
    for (const std::string &folder : {target + "/sample", target + "/sample (2)"}) {
        answerDialog([&target](HWND d) {
            // The box is only read here, not set: the dialog itself must propose the folder.
            EXPECT_TRUE(WinQueryButtonCheckstate(d, dialogs::extract_dialog::ID_OWN_FOLDER));
            WinCheckButton(d, dialogs::extract_dialog::ID_ALL, true);
            WinSetDlgItemText(d, dialogs::extract_dialog::ID_TARGET, target);
        });
        commandAndWait(204);
        EXPECT_TRUE(std::filesystem::exists(folder + "/readme.txt")) << folder;
        EXPECT_TRUE(std::filesystem::exists(folder + "/docs/numbers.txt")) << folder;
        ASSERT_FALSE(desktop.shown.empty()) << "the folder is shown afterwards";
        EXPECT_EQ(desktop.shown.back().folder, folder);
    }
    EXPECT_FALSE(std::filesystem::exists(target + "/readme.txt"));
}

// Extracting over files that exist asks first, file by file in list
// order; the answers decide what is written over and what is kept.
enum ReplaceAnswer { REPLACE, SKIP, REPLACE_ALL, SKIP_ALL, CANCEL };

struct ReplaceCase {
    const char *name;
    // One answer for each question, in the order asked; an empty list means that a question, if
    // one comes, is closed unanswered.
    std::vector<int> answers;
    bool ask;              // the setting
    // Not the number of files in the way: REPLACE_ALL settles both with 1 question, while SKIP
    // then REPLACE_ALL takes 2.
    std::size_t questions; // asked
    bool readmeReplaced;
    bool numbersReplaced;
    bool restExtracted;    // the entry that had no file in the way
};

class ReplaceQuestionTest : public CommandsTest, public ::testing::WithParamInterface<ReplaceCase> {};

// Two of the archive's three files already exist in the target with other text and the third does
// not, so one extract shows what an answer does to both kinds.
TEST_P(ReplaceQuestionTest, AnswersDecideWhatIsWrittenOver) {
    const ReplaceCase &c = GetParam();
    start({sampleCopy()});
    ASSERT_TRUE(waitUntil([this] { return rows() == 4 && idle(); }));
    // Must be set before the command, which decides by it whether to ask.
    app::writeSetting(program->ini, app::settings::kAskBeforeReplacing, c.ask ? 1 : 0);
    const std::string target = work / "out";
    // The text is 8 bytes with its line feed, the size the question must name below.
    writeFile(target + "/readme.txt", "my edit\n");
    writeFile(target + "/docs/numbers.txt", "my numbers\n");
    boxes.choices.assign(c.answers.begin(), c.answers.end());
    answerDialog([&target](HWND d) {
        WinCheckButton(d, 6, true);
        WinCheckButton(d, 9, true);
        WinSetDlgItemText(d, 7, target);
        WinCheckButton(d, dialogs::extract_dialog::ID_OWN_FOLDER, false); // into the target itself
    });
    commandAndWait(204);
    ASSERT_EQ(boxes.shown.size(), c.questions);
    if (c.questions > 0) {
        // The buttons stand in the order of the ReplaceAnswer values, REPLACE as 0 to CANCEL as 4;
        // a change to one order needs the same change to the other.
        EXPECT_EQ(boxes.offered, (std::vector<std::string>{"Replace", "Skip", "Replace all", "Skip all", "Cancel"}));
        const std::string &first = boxes.shown[0].text;
        // The first file, with both sizes and dates.
        EXPECT_NE(first.find(target + "/readme.txt\nalready exists (8 bytes, modified "), std::string::npos) << first;
        ItemTextBuffer row;
        WinSendMsg(info().hList, LM_QUERYITEMTEXT, 0, MPFROMP(&row));
        const auto listed = archivers::splitContentsLine(row.text);
        // Size and date are taken from the list's own row, so the question must agree with what
        // the user sees there.
        EXPECT_NE(first.find("readme.txt\nfrom the archive (" + listed->origSize + " bytes, dated " + listed->date + ")"),
                  std::string::npos)
            << first;
        // Of the two files in the way readme.txt is asked about first, which leaves numbers.txt as
        // the 1 more.
        EXPECT_NE(first.find("1 more file to be extracted already exist"), std::string::npos) << first;
    }
    // Replaced means that the text planted above is gone.
    EXPECT_EQ(readFile(target + "/readme.txt") != "my edit\n", c.readmeReplaced);
    EXPECT_EQ(readFile(target + "/docs/numbers.txt") != "my numbers\n", c.numbersReplaced);
    EXPECT_EQ(std::filesystem::exists(target + "/docs/how to add.txt"), c.restExtracted);
}

// Closing the question counts as Cancel, and both also hold back the entry that had nothing in its
// way. With the setting off nothing is asked and both files are replaced.
INSTANTIATE_TEST_SUITE_P(
    Answers, ReplaceQuestionTest,
    ::testing::Values(ReplaceCase{"ReplaceAll", {REPLACE_ALL}, true, 1, true, true, true},
                      ReplaceCase{"SkipAll", {SKIP_ALL}, true, 1, false, false, true},
                      ReplaceCase{"ReplaceThenSkip", {REPLACE, SKIP}, true, 2, true, false, true},
                      ReplaceCase{"SkipThenReplace", {SKIP, REPLACE}, true, 2, false, true, true},
                      ReplaceCase{"SkipThenReplaceAll", {SKIP, REPLACE_ALL}, true, 2, false, true, true},
                      ReplaceCase{"Cancel", {CANCEL}, true, 1, false, false, false},
                      ReplaceCase{"ClosedWithoutAnswer", {}, true, 1, false, false, false},
                      ReplaceCase{"SettingOff", {}, false, 0, true, true, true}),
    [](const auto &info) { return std::string(info.param.name); });

// Before an extract, the listed sizes of what it will write are held
// against the free space of the target's disk: when they do not fit the
// user is asked, and No extracts nothing.
struct SpaceCase {
    const char *name;
    int answer;
    // Whether small.txt, which fits, is written; big.bin must be absent in every case.
    bool extracts;
    bool switchForm; // started as `pelzor -extract ARCHIVE DIRECTORY`
};

class ExtractSpaceTest : public CommandsTest, public ::testing::WithParamInterface<SpaceCase> {};

TEST_P(ExtractSpaceTest, AsksWhenTheEntriesDoNotFit) {
    testing_support::SmallDisk disk(1024 * 1024);
    // Where the small disk cannot be mounted the case is skipped with the reason, not failed.
    if (!disk.mounted())
        GTEST_SKIP() << disk.whyNot();
    // Zeros pack so well that the archive itself would fit on the 1 MiB disk; only a check of the
    // unpacked sizes asks the question.
    writeFile(work / "big.bin", std::string(2 * 1024 * 1024, '\0')); // 2 MiB listed, a few KiB stored
    writeFile(work / "small.txt", "small\n");
    const std::string zip = work / "space.zip";
    // With -j zip drops the directories, so both entries lie at the top, small.txt first: it can
    // be written before big.bin fills the disk.
    ASSERT_EQ(platform::runProcess({"zip", "-q", "-j", zip, work / "small.txt", work / "big.bin"}, "").code, 0);
    const std::string target = disk / "out";
    std::filesystem::create_directory(target);
    boxes.yesNoAnswer = GetParam().answer;
    if (GetParam().switchForm) {
        start({"-extract", zip, target}, false);
        // This form closes its window by itself, so the test waits for the worker thread to finish
        // and not for an idle window.
        auto *worker = static_cast<QThread *>(info().tidObject);
        ASSERT_TRUE(waitUntil([worker] { return worker->isFinished(); })) << "No closes the window";
    } else {
        start({zip});
        ASSERT_TRUE(waitUntil([this] { return rows() == 2 && idle(); }));
        answerDialog([&target](HWND d) {
            WinCheckButton(d, 6, true); // all files
            WinSetDlgItemText(d, 7, target);
            WinCheckButton(d, dialogs::extract_dialog::ID_OWN_FOLDER, false); // into the target itself
        });
        commandAndWait(204);
    }
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.shown[0].title, "Not enough free space");
    // The listed sizes add up to 2097152 + 6 = 2097158 bytes, which shows as 2.0 MiB.
    EXPECT_NE(boxes.shown[0].text.find("2.0 MiB"), std::string::npos) << boxes.shown[0].text;
    EXPECT_EQ(std::filesystem::exists(target + "/small.txt"), GetParam().extracts);
    EXPECT_FALSE(std::filesystem::exists(target + "/big.bin")) << "a half-written entry stays";
}

INSTANTIATE_TEST_SUITE_P(Answers, ExtractSpaceTest,
                         ::testing::Values(SpaceCase{"NoExtractsNothing", MBID_NO, false, false},
                                           SpaceCase{"YesExtractsWhatFits", MBID_YES, true, false},
                                           SpaceCase{"SwitchFormNoExtractsNothing", MBID_NO, false, true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(CommandsTest, DeletesTheSelectedRows) {
    openSample();
    selectRows({1, 2});
    answerDialog([](HWND d) { WinCheckButton(d, 4, true); });
    commandAndWait(202);
    // docs/ was among the deleted rows, yet docs/numbers.txt stays: a folder's row stands for its
    // own entry, not for what lies below it.
    EXPECT_EQ(entriesOf(archive()), (std::set<std::string>{"readme.txt", "docs/numbers.txt"}));
    EXPECT_EQ(rows(), 2);
}

// The whole archive goes to the user's trash, whole and restorable; only
// where no trash can be made is it deleted, and the user is told which.
class DeleteWholeArchiveTest : public CommandsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DeleteWholeArchiveTest, GoesToTheTrashAfterConfirming) {
    const bool trashUsable = GetParam();
    const TempDir home;
    // The data directory lies below a regular file where there is no trash.
    writeFile(home / "blocked", "a file, not a directory\n");
    // Both variables point into the temporary directory, so the test does not touch the trash of
    // the user running it.
    const testing_support::ScopedEnv homeEnv("HOME", home.path().string());
    const testing_support::ScopedEnv dataEnv(
        "XDG_DATA_HOME", trashUsable ? (home / "data") : (home / "blocked/data"));
    const std::string path = (home / "doomed.zip");
    std::filesystem::copy_file(PELZOR_SAMPLE_ARCHIVE, path);
    // Read before the delete, to compare with the copy in the trash.
    const std::string bytes = testing_support::readFile(path);
    start({path});
    ASSERT_TRUE(waitUntil([this] { return rows() == 4 && idle(); }));
    answerDialog([](HWND d) { WinCheckButton(d, 6, true); });
    commandAndWait(202);
    ASSERT_FALSE(boxes.shown.empty());
    // The low four bits of the style name the set of buttons; the mask leaves out the others, such
    // as the icon.
    EXPECT_EQ(boxes.shown[0].style & 0x000f, static_cast<unsigned>(MB_YESNO)) << "asked first";
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(title(), "Pelzor");
    const std::string trashed = (home / "data/Trash/files/doomed.zip");
    if (trashUsable) {
        EXPECT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(testing_support::readFile(trashed), bytes);
        // The trash keeps a file's original place in this second file, without which it could not
        // be restored.
        EXPECT_TRUE(std::filesystem::exists(home / "data/Trash/info/doomed.zip.trashinfo"));
        EXPECT_EQ(status(), "Moved " + path + " to the trash.");
    } else {
        // The confirmation comes first, then the notice that the archive was deleted and not
        // moved.
        ASSERT_EQ(boxes.shown.size(), 2u);
        EXPECT_EQ(boxes.shown[1].text, path + " was deleted for good: there is no trash for it.");
        EXPECT_FALSE(std::filesystem::exists(trashed));
    }
}

INSTANTIATE_TEST_SUITE_P(Trash, DeleteWholeArchiveTest, ::testing::Bool(),
                         [](const auto &info) { return std::string(info.param ? "TrashUsable" : "NoTrash"); });

TEST_F(CommandsTest, NoSelectionNoOperation) {
    openSample();
    answerDialog([](HWND d) { WinCheckButton(d, 4, true); });
    // Plain command() is enough, as without a selection no work is started that would have to be
    // waited for.
    command(202);
    EXPECT_EQ(entriesOf(archive()).size(), 4u);
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.shown.back().text, "No files selected.");
}

TEST_F(CommandsTest, NewArchiveComesIntoBeingWithTheFirstAdd) {
    start({});
    const std::string fresh = work / "fresh.zip";
    writeFile(work / "first.txt", "1\n");
    // first.txt is given to the add without a directory, so the current directory must be the one
    // that holds it.
    std::filesystem::current_path(work.path());
    answerDialog([&fresh](HWND d) { WinSetDlgItemText(d, 9, fresh); });
    // This only names the archive: the title changes, but no file exists until the add below.
    command(101);
    EXPECT_EQ(title(), "Pelzor [" + fresh + "]");
    EXPECT_EQ(rows(), 0);
    EXPECT_FALSE(std::filesystem::exists(fresh));
    answerDialog([](HWND d) { WinSetDlgItemText(d, 3, "first.txt"); });
    commandAndWait(201);
    EXPECT_EQ(entriesOf(fresh), std::set<std::string>{"first.txt"});
    EXPECT_EQ(rows(), 1);
}

TEST_F(CommandsTest, SettingsSwitchesTheListToExtendedSelectionAtOnce) {
    start({});
    EXPECT_EQ(list()->selectionMode(), QAbstractItemView::MultiSelection);
    answerDialog([this](HWND d) {
        WinSetDlgItemText(d, 3, work.path().string());
        WinCheckButton(d, 9, true);
    });
    command(301);
    EXPECT_EQ(list()->selectionMode(), QAbstractItemView::ExtendedSelection);
    // The folder view's list too.
    auto *client = dynamic_cast<QWidget *>(info().hWndClient);
    auto *folderList = client->findChild<QWidget *>("pelzorFolderView")->findChild<QTreeView *>();
    ASSERT_NE(folderList, nullptr);
    EXPECT_EQ(folderList->selectionMode(), QAbstractItemView::ExtendedSelection);
    // The default of -1 tells a setting never written from one stored as 0.
    EXPECT_EQ(program->ini.readInt(kPelzorApp, "ExSel", -1), 1);
}

// With a program the back-ends run missing from the PATH.
TEST_F(CommandsTest, FirstStartAsksForSettingsThenArchivers) {
    ::setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
    // A program name that cannot be found gives the Archivers dialog a reason to appear.
    writeFile(config / "pelzor/Pelzor.ini", "[Pelzor]\nZstd=no-such-zstd\n");
    firstStart = true;
    dialogsAnswered = 0;
    answerDialog([this](HWND d) { WinSetDlgItemText(d, 3, work.path().string()); });
    // The Archivers dialog follows once Settings is confirmed.
    QTimer::singleShot(50, [] { answerDialog(nullptr, DID_CANCEL); });
    // Both dialogs run before start() returns, so both answers have to be arranged ahead of it.
    start({});
    EXPECT_EQ(dialogsAnswered, 2);
    EXPECT_EQ(program->ini.read(kPelzorApp, "OpenDir"), work.path().string());
}

TEST_F(CommandsTest, FirstStartCancelledSkipsArchivers) {
    firstStart = true;
    dialogsAnswered = 0;
    answerDialog(nullptr, DID_CANCEL);
    start({});
    // Gives a wrongly opened second dialog the chance to appear before the count is checked.
    QApplication::processEvents();
    EXPECT_EQ(dialogsAnswered, 1);
    // Cancel must leave the setting absent, not stored with some default.
    EXPECT_FALSE(program->ini.read(kPelzorApp, "OpenDir").has_value());
}

} // namespace
