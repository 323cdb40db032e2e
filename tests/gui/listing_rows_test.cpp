// Rows on screen while the archiver still lists: a stand-in for tar prints
// half its listing, waits until the test lets it go on (a FIFO), then
// prints the rest. The rows it printed first are in the real window before
// it ends; what needs the whole listing waits for it; a Cancel keeps them.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QScrollBar>

#include "gui_fixture.h"
#include "platform/file_helpers.h"
#include "window/commands.h"
#include "window/contents_view.h"

namespace gui_testing {
namespace {

using testing_support::writeFile;

constexpr ULONG kFolderViewCommand = 209;
constexpr int kHalf = 40;

class ListingRowsTest : public MainWindowTest {
protected:
    // A real tar archive (its name and content make it one), listed by the
    // stand-in: "b/" entries first, then, once let go, "a/" entries.
    std::string standInListing() {
        fifo = work / "go";
        EXPECT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        const std::string lister = work / "lister.sh";
        std::string script = "#!/bin/sh\n";
        const auto lines = [&script](const char *folder) {
            script += "i=0; while [ $i -lt " + std::to_string(kHalf) + " ]; do printf '%s 0/0 %d 2024-01-02 03:04 \"" +
                      std::string(folder) + "/f%03d.txt\"\\n' -rw-r--r-- 5 $i; i=$((i+1)); done\n";
        };
        lines("b");
        script += "read go < '" + fifo + "'\n";
        lines("a");
        writeFile(lister, script);
        ::chmod(lister.c_str(), 0755);
        program->ini.write(kPelzorApp, "Tar", lister);
        writeFile(work / "x.txt", "x\n");
        testing_support::ScopedCwd inWork(work.path());
        EXPECT_EQ(std::system("tar -cf listed.tar x.txt"), 0);
        return work / "listed.tar";
    }

    // Lets the stand-in print the rest.
    void letGo() {
        const int fd = ::open(fifo.c_str(), O_WRONLY);
        ASSERT_GE(fd, 0);
        EXPECT_EQ(::write(fd, "go\n", 3), 3);
        ::close(fd);
    }

    bool firstHalfShown() {
        return rows() == kHalf && status() == "Listing: " + std::to_string(kHalf) + " entries so far";
    }

    QWidget *pane() { return dynamic_cast<QWidget *>(info().hWndClient)->findChild<QWidget *>("pelzorFolderView"); }
    ListBox *folderList() { return dynamic_cast<ListBox *>(pane()->findChild<QTreeView *>()); }
    std::vector<std::string> folderLines() {
        std::vector<std::string> names;
        for (int place = 0; place < folderList()->model()->rowCount(); ++place)
            names.push_back(folderList()->model()->index(place, 0).data().toString().toStdString());
        return names;
    }

    std::string fifo;
};

TEST_F(ListingRowsTest, RowsArriveBeforeTheListerEndsAndGrowInPlace) {
    start({});
    answers.push_back(standInListing());
    command(app::CMD_OPEN);
    ASSERT_TRUE(waitUntil([this] { return firstHalfShown(); })) << status();
    // The lister still runs: the rows are the user's already.
    EXPECT_EQ(info().iPending, 1);
    EXPECT_TRUE(WinIsWindowEnabled(window.client));
    EXPECT_EQ(app::entryNameOfRow(info(), 0), "b/f000.txt");

    // What the user does meanwhile stays: a row selected, the list sorted
    // by name, scrolled down.
    WinSendMsg(info().hList, LM_SELECTITEM, 5, 1);
    list()->clickColumn(0);
    list()->scrollToBottom();
    QApplication::processEvents();
    ASSERT_GT(list()->verticalScrollBar()->value(), 0);

    // What needs the whole listing waits for it, saying so.
    command(app::CMD_SELECT_ALL);
    EXPECT_EQ(selectedRows(), 1);
    command(app::CMD_EXTRACT);
    EXPECT_EQ(info().iPending, 1) << "no second request";
    EXPECT_NE(status().find("still being listed"), std::string::npos) << status();

    letGo();
    ASSERT_TRUE(waitUntil([this] { return idle(); }));
    EXPECT_EQ(rows(), 2 * kHalf);
    EXPECT_EQ(status(), "Ready");
    EXPECT_EQ(selectedRows(), 1);
    EXPECT_EQ(app::entryNameOfRow(info(), 5), "b/f005.txt");
    EXPECT_GT(list()->verticalScrollBar()->value(), 0);
    // Sorted once more at the end: the later "a/" rows come first.
    EXPECT_EQ(list()->model()->index(0, 0).data().toString().toStdString(), "a/f000.txt");

    // Now the whole listing is there, Select All does its work.
    command(app::CMD_SELECT_ALL);
    EXPECT_EQ(selectedRows(), 2 * kHalf);
}

TEST_F(ListingRowsTest, TheFolderViewGrowsInPlace) {
    start({});
    command(kFolderViewCommand);
    answers.push_back(standInListing());
    command(app::CMD_OPEN);
    ASSERT_TRUE(waitUntil([this] { return firstHalfShown(); })) << status();
    EXPECT_EQ(folderLines(), std::vector<std::string>{"b/"});
    folderList()->selectRow(0, true);
    letGo();
    ASSERT_TRUE(waitUntil([this] { return idle(); }));
    EXPECT_EQ(folderLines(), (std::vector<std::string>{"a/", "b/"}));
    const int selected = folderList()->nextSelected(-1);
    EXPECT_EQ(folderList()->rows()->placeOf(selected), 1) << "\"b/\" stays selected";
    EXPECT_EQ(folderList()->nextSelected(selected), LIT_NONE);
}

// The ZIP locks come from a second run, which here waits until let go: the
// rows are the user's meanwhile, and an extract asked for waits its turn.
TEST_F(ListingRowsTest, TheWindowIsTheUsersWhileZipEntriesAreMarked) {
    start({});
    fifo = work / "go";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string unzip = work / "unzip.sh";
    writeFile(unzip, "#!/bin/sh\n[ \"$1\" = -Z ] && read go < '" + fifo + "'\nexec unzip \"$@\"\n");
    ::chmod(unzip.c_str(), 0755);
    program->ini.write(kPelzorApp, "UnZipper", unzip);
    const std::string archive = sampleCopy();
    answers.push_back(archive);
    command(app::CMD_OPEN);
    ASSERT_TRUE(waitUntil([this] { return rows() > 0 && info().iPending == 0 && info().iBehind == 1; }));
    EXPECT_TRUE(WinIsWindowEnabled(window.client));
    EXPECT_EQ(status(), "Ready");
    command(app::CMD_SELECT_ALL);
    EXPECT_EQ(selectedRows(), rows());

    const std::string out = work / "out";
    std::filesystem::create_directory(out);
    answerDialog([&out](HWND d) { WinSetDlgItemText(d, 7, out); });
    command(app::CMD_EXTRACT);
    EXPECT_EQ(info().iPending, 1) << "the extract waits for the marks";
    letGo();
    ASSERT_TRUE(waitUntil([this] { return idle(); }));
    for (const Box &b : boxes.shown)
        ADD_FAILURE() << b.text;
    EXPECT_EQ(status().rfind("Extracted ", 0), 0u) << status();
    EXPECT_EQ(selectedRows(), rows()) << "the marks kept the selection";
}

TEST_F(ListingRowsTest, CancelKeepsTheRowsListedMarkedIncomplete) {
    start({});
    const std::string archive = standInListing();
    answers.push_back(archive);
    command(app::CMD_OPEN);
    ASSERT_TRUE(waitUntil([this] { return firstHalfShown(); })) << status();
    command(app::CMD_CANCEL);
    ASSERT_TRUE(waitUntil([this] { return idle(); }));
    EXPECT_EQ(rows(), kHalf);
    EXPECT_TRUE(info().fListedInPart);
    EXPECT_EQ(status(), "Cancelled: the list is incomplete, only " + std::to_string(kHalf) + " entries were listed");
    EXPECT_EQ(platform::unquoted(info().szArchive), archive);
    EXPECT_TRUE(boxes.shown.empty()) << "a cancel is no error";
}

} // namespace
} // namespace gui_testing
