// The viewer window: loading, what it shows, copying, its keys, its stored
// positions and its closing.
#include <QAbstractScrollArea>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPointer>
#include <QScrollBar>
#include <filesystem>

#include "tests/viewer/viewer_fixture.h"

namespace {

using namespace viewer_testing;
namespace fs = std::filesystem;

// Runs whole viewers through commands, keys and mouse, and checks the shown text, selection,
// status line, clipboard and stored profile. What a sent message does directly is checked at once;
// closing, scrolling and menu keys work through the event loop, so those tests wait for them.
// After a viewer is told to exit, its guarded pointer in frames is watched, since the plain frame
// pointer dangles once the window is gone.
TEST_F(ViewerTest, ShowsTheFileAndDeletesIt) {
    const std::string path = write("read me.txt", "first line\nsecond line\n");
    FrameWindow *frame = open(path);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(viewText(text(frame)), "first line\nsecond line\n");
    EXPECT_FALSE(fs::exists(path)) << "the copy is gone once it is read";
    EXPECT_EQ(frame->windowTitle().toStdString(), path);
    EXPECT_EQ(viewSelection(text(frame)).cursor, 0) << "the cursor starts at the top";
    // First use: the default place and size.
    EXPECT_EQ(frame->size(), QSize(600, 400));
    EXPECT_EQ(status(frame), "");
}

TEST_F(ViewerTest, TwoViewersAreIndependentWindows) {
    FrameWindow *a = open(write("a.txt", "A"));
    FrameWindow *b = open(write("b.txt", "B"));
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(viewText(text(a)), "A");
    EXPECT_EQ(viewText(text(b)), "B");
    command(a, 104);
    // Asks the guarded pointer and not a, which must not be used once the window is deleted. The
    // second viewer then has to have kept its text.
    ASSERT_TRUE(waitUntil([&] { return frames[0].isNull(); }));
    EXPECT_EQ(viewText(text(b)), "B");
}

// A file's bytes and the UTF-8 text the viewer must make of them. One byte that is not valid UTF-8
// turns the whole file into Latin-1: \xfc becomes \xc3\xbc and \xa9 becomes \xc2\xa9.
struct TextCase {
    const char *name;
    std::string bytes;
    std::string shown;
    // Rows that leave this out expect an empty status line, so a message that should not be there
    // fails them too.
    std::string status = {}; // what the status line says
    friend void PrintTo(const TextCase &c, std::ostream *os) { *os << c.name; }
};

class ViewerTextTest : public ViewerTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(ViewerTextTest, ShowsTheBytesAsText) {
    FrameWindow *frame = open(write("t.txt", GetParam().bytes));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(viewText(text(frame)), GetParam().shown);
    EXPECT_EQ(status(frame), GetParam().status);
}

// The zero-byte row gives its length, 6 + 1 + 5 = 12, because a string made from the bare literal
// would end at the zero and never hold "after".
INSTANTIATE_TEST_SUITE_P(
    Cases, ViewerTextTest,
    ::testing::Values(TextCase{"Utf8", "gr\xc3\xbc\xc3\x9f dich \xe2\x82\xac", "gr\xc3\xbc\xc3\x9f dich \xe2\x82\xac"},
                      // Not UTF-8: every byte is its Latin-1 character, no replacement marks.
                      TextCase{"Latin1", "gr\xfc\xdf \xa9", "gr\xc3\xbc\xc3\x9f \xc2\xa9"},
                      TextCase{"CrLfLineEnds", "one\r\ntwo\r\n", "one\ntwo\n"},
                      TextCase{"StopsAtAZeroByte", std::string("before\0after", 12), "before",
                               "The file holds a zero byte at offset 6; only the text before it is shown."},
                      TextCase{"Empty", "", ""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ViewerTest, ShowsAtMostTheFirst16MiBAndSaysSo) {
    constexpr std::size_t kLimit = 16u * 1024 * 1024;
    // 4096 bytes more than the viewer shows, so there is a rest to leave out.
    std::string big(kLimit + 4096, 'x');
    // A line end at 99, 199 and so on keeps the lines short, so this test is about the size of the
    // file and not about long lines.
    for (std::size_t i = 99; i < big.size(); i += 100)
        big[i] = '\n';
    // A UTF-8 character cut in two by the limit must not turn the text into Latin-1.
    big.replace(kLimit - 1, 2, "\xc3\xa4");
    // A whole character near the start, right after the first line end, shows which reading was
    // chosen: as Latin-1 its two bytes would each become a character of their own, and the two
    // bytes compared below would differ.
    big.replace(100, 2, "\xc3\xa4");
    FrameWindow *frame = open(write("big.log", big));
    ASSERT_NE(frame, nullptr);
    const std::string shown = viewText(text(frame));
    // The cut character has its first byte at kLimit - 1, the last place inside the limit, and its
    // second byte outside. The half is dropped, which leaves 16777215 bytes.
    EXPECT_EQ(shown.size(), kLimit - 1);
    EXPECT_EQ(shown.substr(100, 2), "\xc3\xa4");
    EXPECT_NE(status(frame).find("16 MiB"), std::string::npos) << status(frame);
}

// A long line is one line of the text, however long: nothing is cut.
TEST_F(ViewerTest, AVeryLongLineIsShownWhole) {
    // 1228810 bytes without a line end.
    std::string line(4096 * 300 + 10, 'a');
    line[4096] = 'b';
    // Bytes 5119 and 5120 lie on both sides of 5 * 1024, so a piece ended at a fixed length would
    // split this character.
    line.replace(5119, 2, "\xc3\xa4"); // where a laid-out piece of 1024 bytes would end
    FrameWindow *frame = open(write("long.txt", "short\n" + line + "\nend"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(viewText(text(frame)), "short\n" + line + "\nend");
    EXPECT_EQ(status(frame), "");
    // The end of the long line can be reached and selected.
    const std::int64_t end = 6 + static_cast<std::int64_t>(line.size());
    setViewSelection(text(frame), end - 3, end);
    EXPECT_EQ(selectedViewText(text(frame)), "aaa");
    auto *area = dynamic_cast<QAbstractScrollArea *>(text(frame));
    // Scrolling to a selection happens later than the call that sets it, hence the wait.
    EXPECT_TRUE(waitUntil([&] { return area->horizontalScrollBar()->value() > 0; }, 2)) << "scrolled to the selection";
}

// The cursor moves and selects by the keys, a character being all its
// bytes; a found text far down is scrolled into view.
TEST_F(ViewerTest, KeysMoveTheCursorAndSelect) {
    // The literal is in two parts because a hex escape takes every hex digit that follows:
    // "\xa4bc" would be read as one escape. The lines start at bytes 0, 5 and 12.
    FrameWindow *frame = open(write("keys.txt", "\xc3\xa4" "bc\nsecond\nthird"));
    ASSERT_NE(frame, nullptr);
    auto *view = dynamic_cast<QWidget *>(text(frame));
    // One key press has to take both bytes of the first character; half of it would not be valid
    // text.
    QTest::keyClick(view, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(selectedViewText(text(frame)), "\xc3\xa4");
    QTest::keyClick(view, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(selectedViewText(text(frame)), "\xc3\xa4" "bc");
    // Without Shift the move also drops the selection.
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(selectedViewText(text(frame)), "");
    QTest::keyClick(view, Qt::Key_Home);
    // From the start of the second line at 5 to the start of the third at 12, so the line end
    // belongs to the selection.
    QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(selectedViewText(text(frame)), "second\n");
    QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(viewSelection(text(frame)).cursor, viewTextLength(text(frame)));
    // The anchor stays at the end of the text, where the last key put it, so going to the top
    // selects everything.
    QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(selectedViewText(text(frame)), viewText(text(frame)));
}

TEST_F(ViewerTest, AClickPlacesTheCursorAndADragSelects) {
    FrameWindow *frame = open(write("mouse.txt", "first line\nsecond line\n"));
    ASSERT_NE(frame, nullptr);
    auto *area = dynamic_cast<QAbstractScrollArea *>(text(frame));
    // A scroll area gets its mouse events through its viewport, so the clicks have to be sent
    // there.
    QWidget *port = area->viewport();
    const int row = area->fontMetrics().lineSpacing();
    // One and a half rows down is the middle of the second line, and x = 1 is left of its first
    // letter's middle. "first line\n" has 11 bytes, which gives the offset below.
    QTest::mouseClick(port, Qt::LeftButton, {}, QPoint(1, row + row / 2));
    EXPECT_EQ(viewSelection(text(frame)).cursor, 11) << "the start of the second line";
    // Lands inside "second", behind its first three letters, and the double click takes the whole
    // word.
    QTest::mouseDClick(port, Qt::LeftButton, {}, QPoint(4 + area->fontMetrics().horizontalAdvance("sec"), row + row / 2));
    EXPECT_EQ(selectedViewText(text(frame)), "second");
}

TEST_F(ViewerTest, AFoundTextFarDownIsScrolledIntoView) {
    std::string lines;
    for (int i = 0; i < 2000; ++i)
        lines += (i == 1500 ? "needle " : "hay ") + std::to_string(i) + "\n";
    FrameWindow *frame = open(write("far.txt", lines));
    ASSERT_NE(frame, nullptr);
    auto *area = dynamic_cast<QAbstractScrollArea *>(text(frame));
    EXPECT_EQ(area->verticalScrollBar()->value(), 0);
    // Capitals and no case matching, so the lower-case word in the file still has to be found.
    ASSERT_TRUE(findInView(text(frame), "NEEDLE", false));
    // Shown at the end of the frame, when changes come quickly.
    ASSERT_TRUE(waitUntil([&] { return area->verticalScrollBar()->value() > 0; }, 2));
    const int top = area->verticalScrollBar()->value();
    EXPECT_LE(top, 1500);
    EXPECT_GT(top + area->verticalScrollBar()->pageStep(), 1500);
}

TEST_F(ViewerTest, ASymbolicLinkIsNotFollowed) {
    const std::string target = write("secret.txt", "not for the viewer");
    // The link points to a readable file, so an empty view can only come from refusing the link
    // itself.
    const std::string link = dir / "link.txt";
    fs::create_symlink(target, link);
    FrameWindow *frame = open(link);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(viewText(text(frame)), "");
    // Searching backwards from position 0 tests for a beginning: the message has to start like
    // this, while the number after it is left open.
    EXPECT_EQ(status(frame).rfind("Unable to open \n" + link + "., rc == ", 0), 0u) << status(frame);
    EXPECT_TRUE(fs::exists(target));
}

TEST_F(ViewerTest, AMissingFileLeavesAnEmptyWindowThatSaysWhy) {
    FrameWindow *frame = open(dir / "gone.txt");
    ASSERT_NE(frame, nullptr);
    // Here the number is checked too: 2 is the system's error for a file that does not exist.
    EXPECT_EQ(status(frame), "Unable to open \n" + (dir / "gone.txt") + "., rc == 2");
}

TEST_F(ViewerTest, AQuotedPathWithBlanksIsOpenedWithoutItsQuotes) {
    const std::string path = write("with blank.txt", "quoted");
    FrameWindow *frame = open("\"" + path + "\"");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(viewText(text(frame)), "quoted");
    // The quotes are removed for opening only; the title shows the path as it was given.
    EXPECT_EQ(frame->windowTitle().toStdString(), "\"" + path + "\"");
}

TEST_F(ViewerTest, CopyTakesTheSelectionOrElseEverythingAndGoesToTheTop) {
    FrameWindow *frame = open(write("c.txt", "alpha beta gamma"));
    ASSERT_NE(frame, nullptr);
    // Bytes 6 to 10 are "beta". Copy then sets anchor and cursor to 0, so nothing is selected any
    // more, and the second Copy takes the whole text.
    setViewSelection(text(frame), 6, 10);
    command(frame, 101);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "beta");
    EXPECT_EQ(viewSelection(text(frame)).anchor, 0);
    EXPECT_EQ(viewSelection(text(frame)).cursor, 0);
    command(frame, 101);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "alpha beta gamma");
}

// The text control would take Ctrl+C and Ctrl+A for itself; here they are
// the viewer's Copy and Again, also with the focus in the text.
TEST_F(ViewerTest, CtrlCAndCtrlAAreTheViewersCommandsInTheText) {
    FrameWindow *frame = open(write("k.txt", "one two one two"));
    ASSERT_NE(frame, nullptr);
    // Keys act as menu shortcuts only in the active window, so the frame is made active before the
    // text gets the focus.
    QApplication::setActiveWindow(frame);
    auto *view = dynamic_cast<QWidget *>(text(frame));
    view->setFocus();
    ASSERT_TRUE(waitUntil([&] { return view->hasFocus(); }));
    // Gives Again something to look for without going through the dialog.
    record(frame).szLastSearchText = "two";
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return !selectedViewText(text(frame)).empty(); }, 2));
    EXPECT_EQ(selectedViewText(text(frame)), "two") << "Again, not select-all";
    // The first "two" covers bytes 4 to 7; select-all would have put 15 bytes into the selection.
    EXPECT_EQ(viewSelection(text(frame)).cursor, 7);
    // Emptied first, so that "two" can only have come from the key press below.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([] { return QGuiApplication::clipboard()->text() == "two"; }, 2));
    EXPECT_EQ(viewSelection(text(frame)).cursor, 0) << "Copy leaves the cursor at the top";
}

// With the Desktop keys: Ctrl+F finds, F3 again, Ctrl+A is the text's
// own select-all, Escape closes; the menu shows those keys.
TEST_F(ViewerTest, DesktopKeysFindAgainSelectAllAndClose) {
    FrameWindow *frame = open(write("d.txt", "one two one two"), app::kViewerDesktopResources);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(menuItems(frame), QStringList({"&Copy | Ctrl+C", "&Search... | Ctrl+F", "&Again | F3", "E&xit | Esc"}));

    QApplication::setActiveWindow(frame);
    auto *view = dynamic_cast<QWidget *>(text(frame));
    view->setFocus();
    ASSERT_TRUE(waitUntil([&] { return view->hasFocus(); }));
    bool searchAsked = false;
    // Prepared before the key is pressed, because the dialog opens as soon as the shortcut is
    // handled and would otherwise wait for an answer.
    answerDialog([&](HWND) { searchAsked = true; }, DID_CANCEL);
    QTest::keyClick(view, Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return searchAsked; }, 2)) << "Ctrl+F opens Search";

    // The dialog has been the active window meanwhile, so activation and focus are set again
    // before the next keys.
    QApplication::setActiveWindow(frame);
    view->setFocus();
    ASSERT_TRUE(waitUntil([&] { return view->hasFocus(); }));
    record(frame).szLastSearchText = "two";
    QTest::keyClick(view, Qt::Key_F3);
    ASSERT_TRUE(waitUntil([&] { return !selectedViewText(text(frame)).empty(); }, 2));
    EXPECT_EQ(selectedViewText(text(frame)), "two") << "F3 searches again";
    // Checked without waiting, unlike F3: with these resources the text handles the key itself.
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(selectedViewText(text(frame)), "one two one two") << "Ctrl+A selects all";

    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return frames[0].isNull(); })) << "Escape closes the viewer";
}

TEST_F(ViewerTest, MenuHasTheViewerCommands) {
    FrameWindow *frame = open(write("m.txt", "m"));
    ASSERT_NE(frame, nullptr);
    // The key is the item's shortcut, not part of its name.
    EXPECT_EQ(menuItems(frame), QStringList({"&Copy | Ctrl+C", "&Search... | Ctrl+S", "&Again | Ctrl+A", "E&xit | Alt+X"}));
    // What a menu sends when an item is highlighted: 102 is Search, whose help text appears in the
    // status line. 0xFFFF stands for no item and clears it again.
    WinSendMsg(frame->client(), WM_MENUSELECT, MPFROM2SHORT(102, 0), 0);
    EXPECT_EQ(status(frame), "Search for text");
    WinSendMsg(frame->client(), WM_MENUSELECT, MPFROM2SHORT(0xFFFF, 0), 0);
    EXPECT_EQ(status(frame), "");
}

TEST_F(ViewerTest, ExitStoresThePositionsTheNextViewerTakes) {
    FrameWindow *first = open(write("1.txt", "1"));
    ASSERT_NE(first, nullptr);
    // Size and font are changed from what a first viewer gets, so the second one can only have
    // them from the profile that both share.
    first->resize(420, 310);
    dynamic_cast<QWidget *>(text(first))->setFont(fontFromPresParam("14.DejaVu Sans Mono"));
    command(first, 104);
    ASSERT_TRUE(waitUntil([&] { return frames[0].isNull(); })) << "Exit closes the window";
    EXPECT_TRUE(profile.read(kPelzorApp, "ViewerWindow").has_value());
    EXPECT_TRUE(profile.read(kPelzorApp, "ViewerMLE").has_value());

    FrameWindow *second = open(write("2.txt", "2"));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->size(), QSize(420, 310));
    EXPECT_EQ(dynamic_cast<QWidget *>(text(second))->font().pointSize(), 14);
}

TEST_F(ViewerTest, ClosingFromTheWindowStoresThePositionsToo) {
    FrameWindow *frame = open(write("x.txt", "x"));
    ASSERT_NE(frame, nullptr);
    // Goes through the window's own close and not through command 104; the position has to be
    // stored on this way as well.
    frame->close();
    ASSERT_TRUE(waitUntil([&] { return frames[0].isNull(); }));
    EXPECT_TRUE(profile.read(kPelzorApp, "ViewerWindow").has_value());
}

// Viewers still open when the program ends are closed as by their Close,
// in the order they were opened: the one opened last leaves its place.
TEST_F(ViewerTest, ViewersOpenAtTheEndAreClosedInOrder) {
    FrameWindow *first = open(write("1.txt", "1"));
    FrameWindow *second = open(write("2.txt", "2"));
    ASSERT_TRUE(first && second);
    first->resize(300, 200);
    second->resize(520, 330);
    // Both windows are gone when this returns, so the checks below need no wait.
    viewer::closeAllViewers();
    EXPECT_TRUE(frames[0].isNull());
    EXPECT_TRUE(frames[1].isNull());
    FrameWindow *next = open(write("3.txt", "3"));
    ASSERT_NE(next, nullptr);
    // Each viewer stores its place under the same name, so the later close overwrites the earlier
    // one: 520 by 330 from the second, not 300 by 200 from the first.
    EXPECT_EQ(next->size(), QSize(520, 330));
}

TEST_F(ViewerTest, ExitSaysSoBeforeClosing) {
    FrameWindow *frame = open(write("e.txt", "e"));
    ASSERT_NE(frame, nullptr);
    command(frame, 104);
    // The Exit message is still being handled by the client when the close is asked for, so the
    // window has to outlive that call. This is also why the status line can be read here.
    ASSERT_FALSE(frames[0].isNull()) << "closed later, not inside its own message";
    EXPECT_EQ(status(frame), "Closing viewer...");
}

TEST_F(ViewerTest, AnUnknownClassMakesNoWindow) {
    app::ViewerStart start{write("u.txt", "u"), &profile, nullptr, &boxes};
    // First a class that is not registered, then a resource number that does not exist. Both give
    // null, and the file is still there afterwards, as no viewer was made to read and delete it.
    EXPECT_EQ(WinCreateStdWindow("NoSuchClass", "Viewer", app::kViewerResources, &start), nullptr);
    EXPECT_EQ(WinCreateStdWindow(app::kViewerClass, "Viewer", 4711, &start), nullptr);
    EXPECT_TRUE(fs::exists(dir / "u.txt"));
}

} // namespace
