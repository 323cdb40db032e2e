// Searching in the viewer: the Search dialog, Search and Again.
#include <QPointer>

#include "tests/viewer/viewer_fixture.h"

namespace {

using namespace viewer_testing;

// Drives the viewer's search through its own commands: 102 opens the Search dialog, 103 repeats
// the last search and 101 copies. A test opens a file, lets a prepared answer fill in the dialog,
// then reads the cursor, the selection and the status line. A match leaves the cursor at its end,
// so each expected number is where the found text stops, in bytes of the shown text.
class SearchTest : public ViewerTest {
protected:
    FrameWindow *openText(const std::string &content) {
        FrameWindow *frame = open(write("s.txt", content));
        EXPECT_NE(frame, nullptr);
        return frame;
    }
    // Search through the dialog, answered with this text and case choice.
    void search(FrameWindow *frame, const std::string &what, bool matchCase = false) {
        // The answer must be prepared before the command is sent: the dialog is modal, and the
        // command does not return until it has ended.
        answerDialog([what, matchCase](HWND d) {
            WinSetDlgItemText(d, 3, what);
            WinCheckButton(d, 4, matchCase);
        });
        command(frame, 102);
    }
    // Zero can stand for "not found" in these tests, because a match of at least one byte ends at
    // 1 or later.
    static std::int64_t cursor(FrameWindow *frame) { return viewSelection(text(frame)).cursor; }
};

TEST_F(SearchTest, FindsFromTheTopThenAgainUntilNotFound) {
    // The matches with the right case end at 3, 15 and 21; the ABC at 6 to 9 must be passed over,
    // as the search asks for matching case.
    FrameWindow *frame = openText("abc x ABC y abc z abc\n");
    search(frame, "abc", true);
    EXPECT_EQ(cursor(frame), 3);
    EXPECT_EQ(selectedViewText(text(frame)), "abc");
    command(frame, 103);
    EXPECT_EQ(cursor(frame), 15);
    command(frame, 103);
    EXPECT_EQ(cursor(frame), 21);
    command(frame, 103);
    EXPECT_EQ(status(frame), "Search text'abc'not found.");
    EXPECT_EQ(cursor(frame), 21) << "the last match stays selected";
    EXPECT_EQ(selectedViewText(text(frame)), "abc");
    // Copy puts the cursor at the top: Again starts over.
    command(frame, 101);
    command(frame, 103);
    EXPECT_EQ(cursor(frame), 3);
}

// One search in a fresh viewer. Offsets count what is shown, not what the file holds: in
// CrLfIsOneLineEnd the text becomes "a\nb\nneedle", so the match ends at 4 + 6 = 10, where the raw
// bytes would give 12.
struct CaseRow {
    const char *name;
    std::string content;
    std::string what;
    bool matchCase;
    std::int64_t cursorAfter; // 0: not found
    // Found by googletest when it prints the parameter, so a failure shows the row's name instead
    // of the bytes of the struct.
    friend void PrintTo(const CaseRow &c, std::ostream *os) { *os << c.name; }
};

class SearchCaseTest : public SearchTest, public ::testing::WithParamInterface<CaseRow> {};

TEST_P(SearchCaseTest, CaseCountsOnlyWhenAskedTo) {
    const CaseRow &row = GetParam();
    FrameWindow *frame = openText(row.content);
    search(frame, row.what, row.matchCase);
    EXPECT_EQ(cursor(frame), row.cursorAfter);
    // A search that finds something leaves the status line empty; one that fails puts the text, as
    // it was typed, into the message.
    EXPECT_EQ(status(frame), row.cursorAfter ? "" : "Search text'" + row.what + "'not found.");
}

// Positions are in the shown UTF-8 text: "GR\xc3\x9cN" ends 8 bytes in.
INSTANTIATE_TEST_SUITE_P(
    Cases, SearchCaseTest,
    ::testing::Values(CaseRow{"WithoutMatchCase", "xx ABC yy", "abc", false, 6},
                      CaseRow{"WithMatchCase", "xx ABC yy", "abc", true, 0},
                      CaseRow{"AtTheVeryEnd", "xx abc", "ABC", false, 6},
                      CaseRow{"NotAcrossALineEnd", "xx ab\nc", "abc", false, 0},
                      CaseRow{"OtherLettersWithoutMatchCase", "xx GR\xc3\x9cN yy", "gr\xc3\xbcn", false, 8},
                      CaseRow{"OtherLettersWithMatchCase", "xx GR\xc3\x9cN yy", "gr\xc3\xbcn", true, 0},
                      // A Latin-1 file is searched as the text it shows.
                      CaseRow{"InALatin1Text", "xx gr\xfcn yy", "GR\xc3\x9cN", false, 8},
                      CaseRow{"CrLfIsOneLineEnd", "a\r\nb\r\nneedle", "needle", true, 10}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SearchTest, AgainBeforeAnySearchOnlyBeeps) {
    FrameWindow *frame = openText("abc");
    // With no earlier search, Again must neither report "not found" nor touch the cursor or the
    // selection.
    command(frame, 103);
    EXPECT_EQ(status(frame), "");
    EXPECT_EQ(cursor(frame), 0);
    EXPECT_TRUE(selectedViewText(text(frame)).empty());
}

TEST_F(SearchTest, CancelSearchesNothing) {
    FrameWindow *frame = openText("abc");
    // Text is typed before the Cancel, so the test shows that typed text is dropped and not merely
    // that nothing was entered.
    answerDialog([](HWND d) { WinSetDlgItemText(d, 3, "abc"); }, DID_CANCEL);
    command(frame, 102);
    EXPECT_EQ(cursor(frame), 0);
    EXPECT_EQ(record(frame).szSearchText, "");
    command(frame, 103);
    EXPECT_EQ(cursor(frame), 0) << "nothing to search again";
}

TEST_F(SearchTest, AnEmptyTextKeepsTheDialogOpen) {
    FrameWindow *frame = openText("abc");
    QPointer<PmDialog> seen;
    bool secondAnswer = false;
    // The first OK is refused with a message; Cancel then ends it.
    auto *timer = new QTimer;
    // The dialog runs its own event loop inside the command below, so a timer is what can act on
    // it. A tick that comes before the dialog is up does nothing.
    QObject::connect(timer, &QTimer::timeout, [&] {
        auto *dialog = dynamic_cast<PmDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // First tick with the dialog up: empty its text and press OK. The refusal goes to the
        // recorded boxes, which return at once, so the dialog is still the active modal widget on
        // the next tick.
        if (!seen) {
            seen = dialog;
            WinSetDlgItemText(dialog, 3, "");
            WinSendMsg(dialog, WM_COMMAND, MPFROMLONG(DID_OK), 0);
            return;
        }
        // Stop first, so that no further tick can act while the dialog is being cancelled.
        timer->stop();
        secondAnswer = dialog == seen.data();
        WinSendMsg(dialog, WM_COMMAND, MPFROMLONG(DID_CANCEL), 0);
    });
    timer->start(5);
    command(frame, 102);
    // The timer's function refers to local variables of this test, so the timer goes before they
    // do.
    delete timer;
    EXPECT_TRUE(secondAnswer) << "the same dialog stayed open";
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "Error");
    EXPECT_EQ(boxes.shown[0].text, "No search string specified.");
}

TEST_F(SearchTest, TheDialogRemembersPerViewer) {
    // What the Search dialog shows when the viewer's Search command opens it.
    const auto shownBy = [this](FrameWindow *viewer) {
        std::pair<std::string, bool> shown;
        // Reads the fields without changing them and cancels, so looking does not alter what the
        // viewer remembers.
        answerDialog([&](HWND d) { shown = {WinQueryDlgItemText(d, 3), WinQueryButtonCheckstate(d, 4)}; },
                     DID_CANCEL);
        command(viewer, 102);
        return shown;
    };
    FrameWindow *first = openText("Needle");
    search(first, "Needle", true);
    EXPECT_EQ(shownBy(first), std::make_pair(std::string("Needle"), true));

    // The first viewer is still open here, so an empty field and a clear check box show that the
    // memory belongs to a viewer, not to the program.
    FrameWindow *second = open(write("other.txt", "Needle"));
    EXPECT_EQ(shownBy(second), std::make_pair(std::string(), false));
}

TEST_F(SearchTest, OnlyTheFirst99CharactersAreSearchedFor) {
    const std::string hundred = std::string(99, 'q') + "Z";
    // The text has "!" where the search string has "Z": all 100 characters would find nothing, so
    // a cursor at 99 proves that the last one was dropped.
    FrameWindow *frame = openText(std::string(99, 'q') + "!");
    search(frame, hundred);
    EXPECT_EQ(record(frame).szSearchText, std::string(99, 'q'));
    EXPECT_EQ(cursor(frame), 99);
}

} // namespace
