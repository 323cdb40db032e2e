// The operations a user runs from the dialogs, end to end on real archives:
// each checked against what the archive and the directories really hold.
#include <set>

#include "archivers/contents_list.h"
#include "platform/file_helpers.h"

#include "tests/gui/gui_fixture.h"

namespace {

using namespace gui_testing;
using testing_support::writeFile;

class CommandsTest : public MainWindowTest {
protected:
    void openSample() {
        start({sampleCopy()});
        ASSERT_TRUE(waitUntil([this] { return rows() == 4 && idle(); }));
    }
    void selectRows(std::initializer_list<int> rowsToSelect) {
        for (int row : rowsToSelect)
            WinSendMsg(info().hList, LM_SELECTITEM, row, 1);
    }
    void commandAndWait(ULONG id) {
        command(id);
        ASSERT_TRUE(waitUntil([this] { return idle(); }));
    }
    std::string archive() { return platform::unquoted(info().szArchive); }
};

struct AddCase {
    const char *name;
    std::function<void(HWND)> options;
    std::set<std::string> entries;
    bool sourcesRemain;
};

class AddFilesTest : public CommandsTest, public ::testing::WithParamInterface<AddCase> {};

TEST_P(AddFilesTest, AddsWithItsOptions) {
    openSample();
    const std::string dir = std::filesystem::path(archive()).parent_path();
    writeFile(dir + "/new one.txt", "n\n");
    writeFile(dir + "/sub/deep.txt", "d\n");
    const AddCase &c = GetParam();
    answerDialog([&c](HWND dlg) {
        WinSetDlgItemText(dlg, 3, "\"new one.txt\" sub");
        c.options(dlg);
    });
    commandAndWait(201);
    for (const Box &b : boxes.shown)
        ADD_FAILURE() << b.text;
    std::set<std::string> expected = {"readme.txt", "docs/", "docs/how to add.txt", "docs/numbers.txt"};
    expected.insert(c.entries.begin(), c.entries.end());
    EXPECT_EQ(entriesOf(archive()), expected);
    EXPECT_EQ(std::filesystem::exists(dir + "/new one.txt"), c.sourcesRemain);
    EXPECT_EQ(rows(), static_cast<int>(expected.size())) << "the list shows the new contents";
}

INSTANTIATE_TEST_SUITE_P(
    Options, AddFilesTest,
    ::testing::Values(
        // Paths are stored unless the user says otherwise.
        AddCase{"PlainAdd", [](HWND) {}, {"new one.txt", "sub/"}, true},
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
        WinSetDlgItemText(d, 3, "readme.txt stranger.txt");
        WinCheckButton(d, 5, true);
    });
    commandAndWait(201);
    EXPECT_EQ(entriesOf(archive()).count("stranger.txt"), 0u);
    ItemTextBuffer row;
    WinSendMsg(info().hList, LM_QUERYITEMTEXT, 0, MPFROMP(&row));
    EXPECT_EQ(archivers::splitContentsLine(row.text)->origSize, "42");
}

TEST_F(CommandsTest, ExtractsSelectedRowsIntoADirectoryCreatedOnRequest) {
    openSample();
    const std::string target = work / "new dir";
    selectRows({0, 3});
    answerDialog([&target](HWND d) {
        WinCheckButton(d, 4, true);
        WinCheckButton(d, 9, true);
        WinSetDlgItemText(d, 7, target);
    });
    commandAndWait(204);
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.shown[0].title, "Directory not found") << boxes.shown[0].text;
    EXPECT_TRUE(std::filesystem::exists(target + "/readme.txt"));
    EXPECT_TRUE(std::filesystem::exists(target + "/docs/numbers.txt"));
    EXPECT_FALSE(std::filesystem::exists(target + "/docs/how to add.txt"));
    EXPECT_EQ(shell.opened, std::vector<std::string>{target}) << "the folder is shown afterwards";
}

TEST_F(CommandsTest, DeletesTheSelectedRows) {
    openSample();
    selectRows({1, 2});
    answerDialog([](HWND d) { WinCheckButton(d, 4, true); });
    commandAndWait(202);
    EXPECT_EQ(entriesOf(archive()), (std::set<std::string>{"readme.txt", "docs/numbers.txt"}));
    EXPECT_EQ(rows(), 2);
}

TEST_F(CommandsTest, DeletesTheWholeArchiveAfterConfirming) {
    openSample();
    const std::string path = archive();
    answerDialog([](HWND d) { WinCheckButton(d, 6, true); });
    commandAndWait(202);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].style & 0x000f, static_cast<unsigned>(MB_YESNO)) << "asked first";
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(title(), "Pelzor");
}

TEST_F(CommandsTest, NoSelectionNoOperation) {
    openSample();
    answerDialog([](HWND d) { WinCheckButton(d, 4, true); });
    command(202);
    EXPECT_EQ(entriesOf(archive()).size(), 4u);
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.shown.back().text, "No files selected.");
}

TEST_F(CommandsTest, NewArchiveComesIntoBeingWithTheFirstAdd) {
    start({});
    const std::string fresh = work / "fresh.zip";
    writeFile(work / "first.txt", "1\n");
    std::filesystem::current_path(work.path());
    answerDialog([&fresh](HWND d) { WinSetDlgItemText(d, 9, fresh); });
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
    EXPECT_EQ(program->ini.readInt(kPelzorApp, "ExSel", -1), 1);
}

TEST_F(CommandsTest, FirstStartAsksForSettingsThenArchivers) {
    firstStart = true;
    dialogsAnswered = 0;
    answerDialog([this](HWND d) { WinSetDlgItemText(d, 3, work.path().string()); });
    // The Archivers dialog follows once Settings is confirmed.
    QTimer::singleShot(50, [] { answerDialog(nullptr, DID_CANCEL); });
    start({});
    EXPECT_EQ(dialogsAnswered, 2);
    EXPECT_EQ(program->ini.read(kPelzorApp, "OpenDir"), work.path().string());
}

TEST_F(CommandsTest, FirstStartCancelledSkipsArchivers) {
    firstStart = true;
    dialogsAnswered = 0;
    answerDialog(nullptr, DID_CANCEL);
    start({});
    QApplication::processEvents();
    EXPECT_EQ(dialogsAnswered, 1);
    EXPECT_FALSE(program->ini.read(kPelzorApp, "OpenDir").has_value());
}

} // namespace
