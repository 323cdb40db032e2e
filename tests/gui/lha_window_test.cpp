// A .lzh archive made on this machine, through the real window with the
// settings a fresh installation has: Debian's lhasa lists and extracts,
// jlha adds and deletes.
#include <algorithm>

#include "dialogs/extract_dialog.h"
#include "archivers/contents_list.h"
#include "platform/process.h"

#include "tests/gui/gui_fixture.h"

namespace {

using namespace gui_testing;
using testing_support::writeFile;

// Works on the rows through the list's own messages and runs commands to their end. Each test
// builds its archive with jlha before the window starts, and sets up the answer to a dialog before
// it sends the command that opens it.
class LhaWindowTest : public MainWindowTest {
protected:
    std::vector<std::string> rowNames() {
        // The names are sorted, so a comparison doesn't depend on where the archive puts an added
        // entry. "-dash" comes first, as '-' sorts before letters.
        std::vector<std::string> names;
        for (int i = 0; i < rows(); ++i) {
            ItemTextBuffer row;
            WinSendMsg(info().hList, LM_QUERYITEMTEXT, i, MPFROMP(&row));
            names.push_back(archivers::entryNameOf(row.text));
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    void selectOnly(const std::string &name) {
        // LIT_NONE takes the selection off every row first; the later messages add to a selection
        // and would keep what an earlier step chose.
        WinSendMsg(info().hList, LM_SELECTITEM, LIT_NONE, 0);
        for (int i = 0; i < rows(); ++i) {
            ItemTextBuffer row;
            WinSendMsg(info().hList, LM_QUERYITEMTEXT, i, MPFROMP(&row));
            if (archivers::entryNameOf(row.text) == name)
                WinSendMsg(info().hList, LM_SELECTITEM, i, 1);
        }
    }
    void commandAndWait(ULONG id) {
        command(id);
        // A failed ASSERT leaves only this helper, and the test that called it goes on.
        ASSERT_TRUE(waitUntil([this] { return idle(); }));
        // A message box counts as a failure here, so a command that is meant to ask must be sent
        // with command() instead. The boxes are then cleared, so that the next command doesn't
        // report them again.
        for (const Box &b : boxes.shown)
            ADD_FAILURE() << b.title << ": " << b.text;
        boxes.shown.clear();
    }
};

TEST_F(LhaWindowTest, OpensTakesAddedFilesLosesDeletedOnesAndExtracts) {
    const std::string src = work / "src";
    writeFile(src + "/a.txt", "a\n");
    writeFile(src + "/my notes.txt", "notes\n");
    // The names are awkward on purpose: one holds a space, and this one could be taken for a
    // switch on a command line.
    writeFile(src + "/-dash", "dash\n");
    const std::string archive = work / "made here.lzh";
    // jlha gets bare names from inside the folder, so the entries carry no path.
    std::filesystem::current_path(src);
    ASSERT_EQ(platform::runProcess({"jlha", "a", archive, "a.txt", "my notes.txt", "-dash"}, work / "jlha.out")
                  .code,
              0);

    start({archive});
    ASSERT_TRUE(waitUntil([this] { return rows() == 3 && idle(); }));
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"-dash", "a.txt", "my notes.txt"}));

    writeFile(work / "new one.txt", "new\n");
    answerDialog([](HWND d) { WinSetDlgItemText(d, 3, "\"new one.txt\""); });
    commandAndWait(201);
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"-dash", "a.txt", "my notes.txt", "new one.txt"}));

    selectOnly("-dash");
    // The selection alone doesn't limit the deletion; the dialog is told through this button, and
    // just "-dash" is gone afterwards.
    answerDialog([](HWND d) { WinCheckButton(d, 4, true); });
    commandAndWait(202);
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"a.txt", "my notes.txt", "new one.txt"}));

    const std::string target = work / "out";
    std::filesystem::create_directories(target);
    selectOnly("my notes.txt");
    answerDialog([&target](HWND d) {
        WinCheckButton(d, 4, true);
        WinSetDlgItemText(d, 7, target);
        WinCheckButton(d, dialogs::extract_dialog::ID_OWN_FOLDER, false); // into the target itself
    });
    commandAndWait(204);
    EXPECT_EQ(testing_support::readFile(target + "/my notes.txt"), "notes\n");
    // Counts what lies in the target: one entry means that neither the unselected files nor a
    // folder came along.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(target), {}), 1);
}

// lhasa has no switch that keeps existing files: the ones the user skips
// are left out of the extract by name, the rest are extracted.
TEST_F(LhaWindowTest, SkippedFilesAreLeftOutByName) {
    const std::string src = work / "src";
    writeFile(src + "/a.txt", "a\n");
    writeFile(src + "/b.txt", "b\n");
    writeFile(src + "/c.txt", "c\n");
    const std::string archive = work / "three.lzh";
    std::filesystem::current_path(src);
    ASSERT_EQ(platform::runProcess({"jlha", "a", archive, "a.txt", "b.txt", "c.txt"}, work / "jlha.out").code, 0);
    start({archive});
    ASSERT_TRUE(waitUntil([this] { return rows() == 3 && idle(); }));
    const std::string target = work / "out";
    // The files in place differ from the archived ones, so the contents tell later which were
    // replaced.
    writeFile(target + "/a.txt", "mine a\n");
    writeFile(target + "/b.txt", "mine b\n");
    boxes.choices = {1 /* Skip */, 0 /* Replace */};
    answerDialog([&target](HWND d) {
        WinCheckButton(d, 6, true);
        WinSetDlgItemText(d, 7, target);
        WinCheckButton(d, dialogs::extract_dialog::ID_OWN_FOLDER, false); // into the target itself
    });
    command(204);
    ASSERT_TRUE(waitUntil([this] { return idle(); }));
    // The answers are used in order: a.txt is skipped, b.txt replaced. Nothing is in the way of
    // c.txt, so there are two questions and not three.
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(testing_support::readFile(target + "/a.txt"), "mine a\n");
    EXPECT_EQ(testing_support::readFile(target + "/b.txt"), "b\n");
    EXPECT_EQ(testing_support::readFile(target + "/c.txt"), "c\n");
}

} // namespace
