// The folder view on real archives made with zip: walking in and out,
// folders known only by their entries' names, a folder row standing for
// everything beneath it, and the folder kept over a re-list.
#include <QAccessible>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <functional>
#include <QLocale>
#include <QToolButton>

#include "dialogs/extract_dialog.h"
#include "window/contents_view.h"
#include "window/folder_view.h"
#include "core/settings.h"
#include "platform/file_helpers.h"
#include "platform/process.h"
#include "tests/gui/gui_fixture.h"

namespace {

using namespace gui_testing;
using testing_support::readFile;
using testing_support::writeFile;

// Command ids that the tests hand to command(), just as the toolbar, menu or a key would cause
// them. The ids written as bare numbers further down are 103 Close, 202 Delete, 203 View, 204
// Extract and 206 Select All.
constexpr ULONG kFolderViewCommand = 209;
constexpr ULONG kFilterCommand = 210;

// Drives two views of one archive. rows(), selectedRows() and list() speak of the flat list, which
// holds a row per archive entry and keeps its contents and selection while hidden; pane() and
// folderList() speak of the folder view. Selecting a folder row selects the flat rows beneath it,
// so tests click in the pane, wait on selectedRows(), and then run a command on that selection.
class FolderViewTest : public MainWindowTest {
protected:
    // Found by object name below the client window, so start() must have run. The result is not
    // checked for null here: renaming the widget would crash the tests rather than fail them.
    QWidget *pane() { return dynamic_cast<QWidget *>(info().hWndClient)->findChild<QWidget *>("pelzorFolderView"); }
    ListBox *folderList() { return dynamic_cast<ListBox *>(pane()->findChild<QTreeView *>()); }

    // The shown rows' names, top to bottom.
    std::vector<std::string> shownNames() {
        // Reads the model, not the screen, so rows scrolled out of sight are included. Folder
        // names carry a trailing slash, and while a filter is on the names carry their whole path.
        std::vector<std::string> names;
        for (int place = 0; place < folderList()->model()->rowCount(); ++place)
            names.push_back(folderList()->model()->index(place, 0).data().toString().toStdString());
        return names;
    }
    std::string shownCell(int place, int column) {
        return folderList()->model()->index(place, column).data().toString().toStdString();
    }
    // Collects the path bar's buttons: the archive's file name first, then one part for each
    // folder walked into. Another QToolButton placed in the pane would turn up here as a path
    // part.
    std::vector<std::string> pathParts() {
        std::vector<std::string> parts;
        for (QToolButton *b : pane()->findChildren<QToolButton *>())
            parts.push_back(b->text().toStdString());
        return parts;
    }
    // Gives the first button with this text, or null when there is none. A folder named like the
    // archive would be hidden behind the archive's own button.
    QToolButton *pathPart(const std::string &text) {
        for (QToolButton *b : pane()->findChildren<QToolButton *>())
            if (b->text().toStdString() == text)
                return b;
        return nullptr;
    }
    // The mouse event goes to the viewport because visualRect() is in its coordinates. The row
    // must be scrolled into view, or the centre of its cell lies outside and the click misses.
    void clickRow(int place, Qt::KeyboardModifiers modifiers = {}) {
        const QRect cell = folderList()->visualRect(folderList()->model()->index(place, 0));
        QTest::mouseClick(folderList()->viewport(), Qt::LeftButton, modifiers, cell.center());
    }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(folderList(), k, modifiers); }
    void enterRow(int place) {
        // NoUpdate moves the current row without touching the selection, so Return acts on a row
        // that need not be selected and selectedRows() does not change by this step.
        folderList()->selectionModel()->setCurrentIndex(folderList()->model()->index(place, 0),
                                                        QItemSelectionModel::NoUpdate);
        key(Qt::Key_Return);
    }

    // An archive of the files (name, text), made in its own folder with zip
    // -r, with or without entries of their folders.
    std::string makeArchive(const std::vector<std::pair<std::string, std::string>> &files, bool folderEntries) {
        const std::filesystem::path source = work / "source";
        // -nw: names such as "w[1]" are no patterns.
        std::vector<std::string> argv{"zip", "-q", "-r", "-nw"};
        if (!folderEntries)
            argv.push_back("-D");
        const std::string archive = work / "made.zip";
        argv.push_back(archive);
        argv.push_back("--");
        // Marks where the file names begin, so that the search for repeats below cannot hit an
        // option or the archive's path.
        const std::size_t firstName = argv.size();
        for (const auto &[name, text] : files) {
            writeFile(source / name, text);
            // zip -r walks a folder by itself, so it is given just the top part, and that once:
            // p/q/f.txt and p/r/g.txt both give "p". A name without a slash is kept whole, as
            // find() returns npos.
            const std::string top = name.substr(0, name.find('/'));
            if (std::find(argv.begin() + static_cast<long>(firstName), argv.end(), top) == argv.end())
                argv.push_back(top);
        }
        // zip stores names as they are given, so it has to run inside the source folder for
        // entries to read "p/q/f.txt". The working directory belongs to the whole process and is
        // put back before anything is checked.
        const std::filesystem::path was = std::filesystem::current_path();
        std::filesystem::current_path(source);
        const auto result = platform::runProcess(argv, work / "zip.out");
        std::filesystem::current_path(was);
        // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros return without a value and
        // do not compile in a function that returns a string.
        EXPECT_EQ(result.status, platform::ProcessResult::Status::Exited);
        EXPECT_EQ(result.code, 0);
        return archive;
    }

    // The shown rows' names in any order (zip's walk of a folder has none).
    std::set<std::string> shownSet() {
        const std::vector<std::string> names = shownNames();
        return {names.begin(), names.end()};
    }
    // Takes the name as the list shows it: "d1/" for a folder, the whole path under a filter. A
    // failed ASSERT leaves this helper but not the test that called it, so callers wait for the
    // expected selectedRows() afterwards.
    void clickName(const std::string &name, Qt::KeyboardModifiers modifiers = {}) {
        const std::vector<std::string> names = shownNames();
        const auto at = std::find(names.begin(), names.end(), name);
        ASSERT_NE(at, names.end()) << name;
        clickRow(static_cast<int>(at - names.begin()), modifiers);
    }
    // The field exists while the filter is closed too; isVisible() tells whether the filter is on.
    QLineEdit *filterField() { return pane()->findChild<QLineEdit *>("pelzorFilter"); }
    // The names the flat list has selected, in its order.
    std::vector<std::string> selectedNames() {
        // nextSelected(-1) begins ahead of the first row, and each later call goes on behind the
        // row it is given until LIT_NONE. This reads the flat list even while the folder view or
        // the filter covers it.
        std::vector<std::string> names;
        for (int row = list()->nextSelected(-1); row != LIT_NONE; row = list()->nextSelected(row))
            names.push_back(app::entryNameOfRow(info(), row));
        return names;
    }
    // Extract of the selection, with folders, into a fresh folder (work/out):
    // the files it wrote there, or the folders too.
    enum class Written { Files, FilesAndFolders };
    std::set<std::string> extractSelected(Written what = Written::Files) {
        const std::string target = work / "out";
        // Emptied first because a test may extract more than once: files left from an earlier run
        // would be counted as written by this one.
        std::filesystem::remove_all(target);
        std::filesystem::create_directory(target);
        // The answer has to be in place before the command that brings up the dialog. It holds
        // target by reference, so it must have run before this function returns.
        answerDialog([&target](HWND d) {
            WinCheckButton(d, 4, true);
            WinCheckButton(d, 9, true);
            WinSetDlgItemText(d, 7, target);
            WinCheckButton(d, dialogs::extract_dialog::ID_OWN_FOLDER, false); // into the target itself
        });
        command(204);
        EXPECT_TRUE(waitUntil([this] { return idle(); }));
        std::set<std::string> written;
        // Names are made relative to the target, such as "docs/numbers.txt". In Files mode folders
        // are left out, so a test can compare files without regard to the folders made on the way.
        for (const auto &e : std::filesystem::recursive_directory_iterator(target))
            if (what == Written::FilesAndFolders || e.is_regular_file())
                written.insert(std::filesystem::relative(e.path(), target).string());
        return written;
    }

    // flatRows is the number of entries in the archive, folder entries included, not the number of
    // rows the folder view will show: the sample has 4 entries but 2 rows at its top.
    void openInFolderView(const std::string &archive, int flatRows) {
        start({archive});
        ASSERT_TRUE(waitUntil([&] { return rows() == flatRows && idle(); }));
        // The view stays on from one start to the next.
        if (app::readSetting(program->ini, app::settings::kFolderView) == 0)
            command(kFolderViewCommand);
        ASSERT_TRUE(pane()->isVisible());
    }
};

TEST_F(FolderViewTest, TheFlatListComesFirstAndTheToggleIsRemembered) {
    start({sampleCopy()});
    ASSERT_TRUE(waitUntil([this] { return rows() == 4 && idle(); }));
    EXPECT_TRUE(list()->isVisible());
    EXPECT_FALSE(pane()->isVisible());
    command(kFolderViewCommand);
    EXPECT_TRUE(pane()->isVisible());
    EXPECT_FALSE(list()->isVisible());
    // Read back straight after the command, so the setting has to be stored when the view is
    // switched and not just when the program ends.
    EXPECT_EQ(app::readSetting(program->ini, app::settings::kFolderView), 1);
    command(kFolderViewCommand);
    EXPECT_TRUE(list()->isVisible());
    EXPECT_FALSE(pane()->isVisible());
    EXPECT_EQ(app::readSetting(program->ini, app::settings::kFolderView), 0);
}

// The toggle's tool button and menu item show whether the view is on,
// whichever of the three the user switched it with, and from the start.
TEST_F(FolderViewTest, TheToolButtonAndTheMenuItemFollowTheToggleWhicheverWayItIsSwitched) {
    const std::string archive = sampleCopy();
    start({archive});
    ASSERT_TRUE(waitUntil([this] { return rows() == 4 && idle(); }));
    // The button's accessible name, by which it is found below; a change to the hint text must be
    // made here as well.
    const std::string hint = "Show the archive folder by folder (Ctrl+T)";
    const auto button = [&]() -> QAccessibleInterface * {
        // The toolbar's buttons are reached as accessible children of one widget. The test on bar
        // covers a toolbar without an accessible interface, which then ends in null like a missing
        // button.
        QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(dynamic_cast<QWidget *>(info().hWndToolbar));
        for (int i = 0; bar && i < bar->childCount(); ++i)
            if (bar->child(i)->text(QAccessible::Name).toStdString() == hint)
                return bar->child(i);
        return nullptr;
    };
    // Looks for the command id in each pull-down's own items. Items of nested sub-menus are not
    // searched, so moving the toggle into one would make this return null.
    const auto menuItem = [&]() -> QAction * {
        for (QAction *pullDown : window.frame->menuBar()->actions())
            if (QMenu *menu = pullDown->menu())
                for (QAction *item : menu->actions())
                    if (item->data().toUInt() == kFolderViewCommand)
                        return item;
        return nullptr;
    };
    // Both look-ups are repeated on each use below and dereferenced unchecked, so the test has to
    // stop here if either finds nothing.
    ASSERT_NE(button(), nullptr);
    ASSERT_NE(menuItem(), nullptr);
    EXPECT_TRUE(button()->state().checkable);
    EXPECT_FALSE(button()->state().checked);

    const auto clickButton = [&] {
        auto *bar = dynamic_cast<QWidget *>(info().hWndToolbar);
        // Accessible rectangles are in screen coordinates while mouseClick() wants the widget's
        // own, hence the mapping.
        const QRect r = button()->rect();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->mapFromGlobal(r.center()));
    };
    const auto pressKey = [&] {
        // Qt delivers shortcuts to the active window, so the frame must be active before the key
        // is sent.
        window.frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.frame.get()));
        QTest::keyClick(window.frame.get(), Qt::Key_T, Qt::ControlModifier);
    };
    const auto chooseMenuItem = [&] { menuItem()->trigger(); };
    struct Way {
        const char *what;
        std::function<void()> toggle;
    };
    const Way ways[] = {{"tool button", clickButton}, {"key", pressKey}, {"menu item", chooseMenuItem}};
    // Twice round: each way switches the view on once and off once.
    bool on = false;
    // Three ways is an odd number, which is what swaps their parts in the second round: button on,
    // key off, menu on, then button off, key on, menu off. With an even number of ways each would
    // repeat its own direction. The view ends up off.
    for (int round = 0; round < 2; ++round) {
        for (const Way &way : ways) {
            SCOPED_TRACE(std::string(way.what) + (on ? " switching off" : " switching on"));
            way.toggle();
            on = !on;
            // The expected state was flipped before this check, so one missed toggle would put all
            // later rounds out of step; ASSERT ends the test at the first one.
            ASSERT_TRUE(waitUntil([&] { return pane()->isVisible() == on; }));
            EXPECT_EQ(button()->state().checked, on);
            EXPECT_EQ(menuItem()->isChecked(), on);
            EXPECT_EQ(app::readSetting(program->ini, app::settings::kFolderView), on ? 1 : 0);
        }
    }

    // On at the next start: the button stands pressed from the first.
    command(kFolderViewCommand);
    // tearDown() takes the program, so it has to run before the program is released. The following
    // start() then has the stored setting to go by.
    app::tearDown(window, *program);
    program.reset();
    start({archive});
    ASSERT_TRUE(waitUntil([this] { return rows() == 4 && idle(); }));
    EXPECT_TRUE(pane()->isVisible());
    EXPECT_TRUE(button()->state().checked);
    EXPECT_TRUE(menuItem()->isChecked());
}

TEST_F(FolderViewTest, WalksIntoAFolderAndOutByKeysMouseAndPathBar) {
    openInFolderView(sampleCopy(), 4);
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"docs/", "readme.txt"})) << "sub-folders first";
    // The folder's own entry is not part of its count: docs/ covers 3 flat rows, itself and two
    // files, and shows "2 entries".
    EXPECT_EQ(shownCell(0, 1), "2 entries");
    EXPECT_EQ(pathParts(), (std::vector<std::string>{"sample.zip"}));
    const std::vector<std::string> inDocs{"how to add.txt", "numbers.txt"};
    enterRow(0);
    EXPECT_EQ(shownNames(), inDocs);
    EXPECT_EQ(pathParts(), (std::vector<std::string>{"sample.zip", "docs"}));
    // szArchive may hold the path in quotes, which the title leaves out. The folder follows the
    // bracket with its trailing slash.
    EXPECT_EQ(title(), "Pelzor [" + platform::unquoted(info().szArchive) + "] docs/");
    key(Qt::Key_Backspace);
    EXPECT_EQ(shownNames()[0], "docs/");
    // Return and double click lead in; Backspace, Alt+Up and the path bar lead out. Each way out
    // is followed by a look at the first row, which is docs/ only at the top.
    QTest::mouseDClick(folderList()->viewport(), Qt::LeftButton, {},
                       folderList()->visualRect(folderList()->model()->index(0, 0)).center());
    EXPECT_EQ(shownNames(), inDocs);
    key(Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(shownNames()[0], "docs/");
    enterRow(0);
    ASSERT_NE(pathPart("sample.zip"), nullptr);
    pathPart("sample.zip")->click();
    EXPECT_EQ(shownNames()[0], "docs/");
    // Double click and Return could also mean View. The toggle sent by openInFolderView() being
    // the sole command shows that on a folder they just walked.
    EXPECT_EQ(commandsSeen, std::vector<ULONG>{kFolderViewCommand}) << "nothing was viewed";
}

// One way of storing the same three files. The rows shown must not depend on it; the flat row
// count and the folder's count do.
struct KnownFolderCase {
    const char *what;
    bool folderEntries;
    int flatRows;
    const char *count; // of the top folder's row
};

class KnownFolderTest : public FolderViewTest, public ::testing::WithParamInterface<KnownFolderCase> {};

TEST_P(KnownFolderTest, FoldersKnownOnlyByNamesAndFolderEntriesShowAlike) {
    const KnownFolderCase &c = GetParam();
    const std::string archive =
        makeArchive({{"p/q/f.txt", "f\n"}, {"p/r/g.txt", "g\n"}, {"top.txt", "t\n"}}, c.folderEntries);
    openInFolderView(archive, c.flatRows);
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"p/", "top.txt"}));
    // The count takes in sub-folder entries where the archive has them: q/ and r/ with their two
    // files make 4, the files alone make 2. The entry p/ itself is left out in both cases.
    EXPECT_EQ(shownCell(0, 1), c.count);
    enterRow(0);
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"q/", "r/"}));
    enterRow(1);
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"g.txt"}));
    EXPECT_EQ(pathParts(), (std::vector<std::string>{"made.zip", "p", "r"}));
}

// The case's text becomes part of the test's name, so it may hold letters, digits and underscores
// but no blanks.
INSTANTIATE_TEST_SUITE_P(Archives, KnownFolderTest,
                         ::testing::Values(KnownFolderCase{"OnlyPrefixesOfNames", false, 3, "2 entries"},
                                           KnownFolderCase{"EntriesEndingInSlash", true, 6, "4 entries"}),
                         [](const auto &info) { return std::string(info.param.what); });

// A count such as "150 entries" has more characters than a date but is
// narrower in the list's font: each cell must still fit its column.
TEST_F(FolderViewTest, EveryCellFitsItsColumnWhereFolderCountsAndDatesMeet) {
    std::vector<std::pair<std::string, std::string>> files{{"note.txt", "n\n"}};
    for (int i = 0; i < 150; ++i)
        files.push_back({"many/" + std::to_string(i) + ".txt", "x\n"});
    // 150 files and note.txt make 151 flat rows, since no folder entries are stored.
    openInFolderView(makeArchive(files, false), 151);
    ASSERT_EQ(shownNames(), (std::vector<std::string>{"many/", "note.txt"}));
    ASSERT_EQ(shownCell(0, 1), "150 entries");
    // Lets pending layout events run, so that the column widths read below are the final ones.
    QApplication::processEvents();
    // The style draws a cell's text inside a margin on either side.
    const int margins = 2 * (static_cast<QWidget *>(folderList())->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    // Starts at 1, so the name column is left out; the test is about the columns in which counts,
    // dates and sizes share a width.
    for (int column = 1; column < folderList()->model()->columnCount(); ++column)
        for (int place = 0; place < 2; ++place) {
            const QString text = QString::fromStdString(shownCell(place, column));
            EXPECT_GE(folderList()->header()->sectionSize(column), folderList()->fontMetrics().horizontalAdvance(text) + margins)
                << text.toStdString();
        }
}

TEST_F(FolderViewTest, AFolderWithWildcardCharactersIsExtractedExactly) {
    const std::string archive = makeArchive(
        {{"w[1]/a.txt", "a\n"}, {"w[1]/deep/b.txt", "b\n"}, {"w1/c.txt", "c\n"}, {"other.txt", "o\n"}}, true);
    openInFolderView(archive, 7);
    // Four files and the entries w[1]/, w[1]/deep/ and w1/ make the 7 flat rows. w1/ stands first
    // because '1' sorts before '['.
    ASSERT_EQ(shownNames(), (std::vector<std::string>{"w1/", "w[1]/", "other.txt"}));
    clickRow(1);
    ASSERT_TRUE(waitUntil([this] { return selectedRows() == 4; })) << "the folder stands for all beneath it";
    const std::set<std::string> written = extractSelected(Written::FilesAndFolders);
    for (const Box &b : boxes.shown)
        ADD_FAILURE() << b.text;
    EXPECT_EQ(written, (std::set<std::string>{"w[1]", "w[1]/a.txt", "w[1]/deep", "w[1]/deep/b.txt"}));
    // One pattern for the folder, not its names.
    EXPECT_NE(info().szLastCommand.find("w\\[1\\]/*"), std::string::npos) << info().szLastCommand;
    EXPECT_EQ(info().szLastCommand.find("a.txt"), std::string::npos) << info().szLastCommand;
}

// tar gets every name beneath a selected folder, the folder's own entry
// among them: each is extracted once and the run succeeds.
TEST_F(FolderViewTest, AFolderOfATarArchiveIsExtractedWhole) {
    const std::filesystem::path source = work / "source";
    for (const char *f : {"dir/a.txt", "dir/sub/b.txt", "top.txt"})
        writeFile(source / f, f);
    const std::string archive = work / "made.tar";
    const auto made = platform::runProcess({"tar", "-cf", archive, "-C", source.string(), "dir", "top.txt"},
                                           work / "tar.out");
    ASSERT_EQ(made.status, platform::ProcessResult::Status::Exited);
    ASSERT_EQ(made.code, 0);
    // dir/, dir/a.txt, dir/sub/, dir/sub/b.txt and top.txt make 5 rows; all but the last belong to
    // dir/.
    openInFolderView(archive, 5);
    ASSERT_EQ(shownNames(), (std::vector<std::string>{"dir/", "top.txt"}));
    clickRow(0);
    ASSERT_TRUE(waitUntil([this] { return selectedRows() == 4; })) << "the folder stands for all beneath it";
    const std::set<std::string> written = extractSelected(Written::FilesAndFolders);
    for (const Box &b : boxes.shown)
        ADD_FAILURE() << b.text;
    // By default tar takes a folder's name to mean all beneath it, so a list with dir/ and
    // dir/a.txt in it names that file twice. The empty list of message boxes matters here as much
    // as the files do.
    EXPECT_EQ(written, (std::set<std::string>{"dir", "dir/a.txt", "dir/sub", "dir/sub/b.txt"}));
    EXPECT_EQ(readFile(work / "out/dir/sub/b.txt"), "dir/sub/b.txt");
}

// A selected folder goes to unzip as a pattern, but the list knows what it
// stands for: the end text counts the files beneath it, and the file
// manager shows the folder that came.
TEST_F(FolderViewTest, AnExtractedFolderIsCountedAndShown) {
    openInFolderView(sampleCopy(), 4);
    clickRow(0);
    ASSERT_TRUE(waitUntil([this] { return selectedRows() == 3; }));
    const std::set<std::string> written = extractSelected();
    EXPECT_EQ(written, (std::set<std::string>{"docs/how to add.txt", "docs/numbers.txt"}));
    const std::string out = work / "out";
    // Three rows are selected but the text says 2 files, as the entry docs/ is no file. The file
    // manager is given the folder docs and not the two files in it.
    EXPECT_EQ(status(), "Extracted 2 files (730 bytes) to " + out);
    EXPECT_EQ(desktop.shown, (std::vector<RecordingDesktop::Shown>{{out, {out + "/docs"}}}));
}

TEST_F(FolderViewTest, ViewIsRefusedForAFolderAndDeleteTakesAllBeneathIt) {
    openInFolderView(sampleCopy(), 4);
    clickRow(0);
    ASSERT_TRUE(waitUntil([this] { return selectedRows() == 3; }));
    command(203);
    EXPECT_EQ(status(), "A folder cannot be viewed: Enter opens it.");
    // Checked at once and without waiting: a request handed to the worker would show as not idle
    // here.
    EXPECT_TRUE(idle()) << "no request was posted";
    answerDialog([](HWND d) { WinCheckButton(d, 4, true); });
    command(202);
    ASSERT_TRUE(waitUntil([this] { return idle() && rows() == 1; }));
    // The entry docs/ has to go together with its files. Were it left behind, the folder view
    // would still show an empty docs/ row.
    EXPECT_EQ(entriesOf(platform::unquoted(info().szArchive)), (std::set<std::string>{"readme.txt"}));
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"readme.txt"}));
}

// Sibling folders selected together reach unzip and zip as one pattern
// with a class of the characters they differ in, which extracts and
// deletes exactly them: nothing of a longer name or one beside them.
TEST_F(FolderViewTest, SiblingFoldersSelectedTogetherGoAsOnePatternThatTakesExactlyThem) {
    const std::string archive = makeArchive({{"d1/a.txt", "a\n"},
                                             {"d2/b.txt", "b\n"},
                                             {"d2/sub/c.txt", "c\n"},
                                             {"d3/x.txt", "x\n"},
                                             {"d12/y.txt", "y\n"},
                                             {"d1x/z.txt", "z\n"}},
                                            true);
    // Six files and the entries d1/, d2/, d2/sub/, d3/, d12/ and d1x/ make 12 rows. d1/ covers 2
    // of them and d2/ covers 4, hence the 6 selected below.
    openInFolderView(archive, 12);
    clickName("d1/");
    clickName("d2/", Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([this] { return selectedRows() == 6; }));
    EXPECT_EQ(extractSelected(Written::FilesAndFolders),
              (std::set<std::string>{"d1", "d1/a.txt", "d2", "d2/b.txt", "d2/sub", "d2/sub/c.txt"}));
    // The class stands for one character and the slash must follow it: d1/ and d2/ match, d3/ has
    // the wrong character, d12/ and d1x/ have one too many. The star also runs across slashes,
    // which brings in d2/sub/c.txt.
    EXPECT_NE(info().szLastCommand.find("d[12]/*"), std::string::npos) << info().szLastCommand;
    EXPECT_EQ(info().szLastCommand.find("a.txt"), std::string::npos) << info().szLastCommand;
    answerDialog([](HWND d) { WinCheckButton(d, 4, true); });
    // Acts on the selection that was made before the extract, so that must still stand; 12 - 6
    // leaves 6 rows.
    command(202);
    ASSERT_TRUE(waitUntil([this] { return idle() && rows() == 6; }));
    for (const Box &b : boxes.shown)
        ADD_FAILURE() << b.text;
    EXPECT_EQ(entriesOf(platform::unquoted(info().szArchive)),
              (std::set<std::string>{"d3/", "d3/x.txt", "d12/", "d12/y.txt", "d1x/", "d1x/z.txt"}));
}

TEST_F(FolderViewTest, ARelistAfterADeleteKeepsTheUserInTheFolder) {
    openInFolderView(sampleCopy(), 4);
    enterRow(0);
    ASSERT_EQ(shownNames(), (std::vector<std::string>{"how to add.txt", "numbers.txt"}));
    clickRow(1);
    ASSERT_TRUE(waitUntil([this] { return selectedRows() == 1; }));
    answerDialog([](HWND d) { WinCheckButton(d, 4, true); });
    command(202);
    ASSERT_TRUE(waitUntil([this] { return idle() && rows() == 3; }));
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"how to add.txt"}));
    // The re-list replaces all rows, yet the path bar still ends in docs: the folder is kept by
    // its place in the archive and not by a row.
    EXPECT_EQ(pathParts(), (std::vector<std::string>{"sample.zip", "docs"}));
}

} // namespace

namespace {

// Made so that "rea" meets a file in lower case, one in upper case, and a folder whose file does
// not match. Stored without folder entries, the five files are five flat rows and four rows at the
// top of the folder view.
const std::vector<std::pair<std::string, std::string>> kFilterFiles{
    {"a/x/readme.txt", "1\n"}, {"a/y/notes.txt", "2\n"}, {"b/README.md", "3\n"}, {"read/other.txt", "4\n"},
    {"top.txt", "5\n"}};

struct FilterCase {
    const char *what;
    bool folderView;
};

// Runs each test from both views, because the filter shows its matches in the pane's list
// whichever view was on and has to return to the one it came from.
class FilterTest : public FolderViewTest, public ::testing::WithParamInterface<FilterCase> {
protected:
    void openMade() {
        const std::string archive = makeArchive(kFilterFiles, false);
        if (GetParam().folderView) {
            openInFolderView(archive, 5);
            return;
        }
        start({archive});
        ASSERT_TRUE(waitUntil([&] { return rows() == 5 && idle(); }));
        // The opposite of openInFolderView(): switches the view off if a stored setting turned it
        // on, so that the flat case really begins in the flat list.
        if (app::readSetting(program->ini, app::settings::kFolderView) != 0)
            command(kFolderViewCommand);
    }
    // The view the filter came from is back, the filter gone.
    void expectViewBack() {
        EXPECT_FALSE(filterField()->isVisible());
        if (GetParam().folderView) {
            EXPECT_TRUE(pane()->isVisible());
            EXPECT_EQ(shownSet(), (std::set<std::string>{"a/", "b/", "read/", "top.txt"}));
        } else {
            EXPECT_FALSE(pane()->isVisible());
            EXPECT_TRUE(list()->isVisible());
        }
    }
};

TEST_P(FilterTest, ShowsMatchingNamesWithTheirPathsAndSelectAllTakesOnlyThose) {
    openMade();
    command(kFilterCommand);
    ASSERT_TRUE(filterField()->isVisible());
    ASSERT_TRUE(folderList()->isVisible());
    EXPECT_TRUE(filterField()->hasFocus());
    // The entry's own name holds the text, case aside; "read/other.txt"
    // lies in a folder so named but is no match itself.
    QTest::keyClicks(filterField(), "rEa");
    // No folder rows appear while filtering; matches from any depth stand side by side under their
    // full paths.
    EXPECT_EQ(shownSet(), (std::set<std::string>{"a/x/readme.txt", "b/README.md"}));
    // The field now reads "rEadme.t". README.md has an m after its dot and drops out; two
    // Backspaces leave "rEadme", which fits both again.
    QTest::keyClicks(filterField(), "dme.t");
    EXPECT_EQ(shownSet(), (std::set<std::string>{"a/x/readme.txt"})) << "narrowed";
    QTest::keyClick(filterField(), Qt::Key_Backspace);
    QTest::keyClick(filterField(), Qt::Key_Backspace);
    EXPECT_EQ(shownSet(), (std::set<std::string>{"a/x/readme.txt", "b/README.md"})) << "widened again";
    // The flat list behind the filter has 5 rows, so 2 selected shows that Select All went by the
    // rows shown.
    command(206); // Select All
    ASSERT_TRUE(waitUntil([this] { return selectedRows() == 2; }));
    const std::vector<std::string> selected = selectedNames();
    EXPECT_EQ(std::set<std::string>(selected.begin(), selected.end()),
              (std::set<std::string>{"a/x/readme.txt", "b/README.md"}));
    EXPECT_EQ(extractSelected(), (std::set<std::string>{"a/x/readme.txt", "b/README.md"}));
    for (const Box &b : boxes.shown)
        ADD_FAILURE() << b.text;
    // Escape in the list as in the field closes the filter.
    folderList()->setFocus();
    QTest::keyClick(folderList(), Qt::Key_Escape);
    expectViewBack();
    // Its key opens it again (Ctrl+F stays Make EXE file's).
    window.frame->activateWindow();
    // The shortcut is sent to the frame, which must be active for Qt to act on it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.frame.get()));
    QTest::keyClick(window.frame.get(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(waitUntil([this] { return filterField()->isVisible(); }));
    EXPECT_TRUE(filterField()->hasFocus());
    QTest::keyClicks(filterField(), "notes");
    EXPECT_EQ(shownSet(), (std::set<std::string>{"a/y/notes.txt"}));
    QTest::keyClick(filterField(), Qt::Key_Escape);
    expectViewBack();
    EXPECT_EQ(filterField()->text(), "") << "cleared";
}

TEST_P(FilterTest, ADeleteOfTheShownRowsKeepsTheFilterOnTheRelistedArchive) {
    openMade();
    command(kFilterCommand);
    QTest::keyClicks(filterField(), ".TXT");
    EXPECT_EQ(shownSet(), (std::set<std::string>{"a/x/readme.txt", "a/y/notes.txt", "read/other.txt", "top.txt"}));
    clickName("a/y/notes.txt");
    clickName("top.txt", Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([this] { return selectedRows() == 2; }));
    answerDialog([](HWND d) { WinCheckButton(d, 4, true); });
    command(202);
    ASSERT_TRUE(waitUntil([this] { return idle() && rows() == 3; }));
    EXPECT_EQ(entriesOf(platform::unquoted(info().szArchive)),
              (std::set<std::string>{"a/x/readme.txt", "b/README.md", "read/other.txt"}));
    EXPECT_TRUE(filterField()->isVisible());
    // The filter text is applied to the new rows: two of the four matches were deleted, two
    // remain, and b/README.md is still in the archive but still hidden.
    EXPECT_EQ(shownSet(), (std::set<std::string>{"a/x/readme.txt", "read/other.txt"}));
}

INSTANTIATE_TEST_SUITE_P(Views, FilterTest,
                         ::testing::Values(FilterCase{"FlatList", false}, FilterCase{"FolderView", true}),
                         [](const auto &info) { return std::string(info.param.what); });

} // namespace

namespace {

// The numbers given to entryCountsText() and the text wanted. The part flag asks for the "x of y"
// form.
struct CountsCase {
    const char *locale;
    int shown, total, selected;
    bool part;
    const char *text;
};

// The flag decides on the "of" form, not a comparison of the numbers: 1 of 1 is written out when
// it is set. "entry" or "entries" follows the total, and the selected count is left out at 0.
TEST(EntryCountsText, SaysShownTotalAndSelectedWithTheLocalesGrouping) {
    const CountsCase cases[] = {
        {"en_US", 20000, 20000, 0, false, "20,000 entries"},
        {"en_US", 1, 1, 0, false, "1 entry"},
        {"en_US", 120, 20000, 3, true, "120 of 20,000 entries, 3 selected"},
        {"en_US", 1, 1, 1, true, "1 of 1 entry, 1 selected"},
        {"de_DE", 100000, 100000, 1500, false, "100.000 entries, 1.500 selected"},
    };
    // A default-made QLocale is a copy of the current default. It is put back at the end because
    // the default holds for the whole process, and EXPECT in the loop lets a failed case still get
    // there.
    const QLocale was;
    for (const CountsCase &c : cases) {
        SCOPED_TRACE(c.text);
        QLocale::setDefault(QLocale(c.locale));
        EXPECT_EQ(app::entryCountsText(c.shown, c.total, c.selected, c.part), c.text);
    }
    QLocale::setDefault(was);
}

TEST_F(FolderViewTest, TheStatusBarCountsShownAndSelectedEntriesBesideTheStatusText) {
    const auto counts = [this] {
        auto *bar = dynamic_cast<QWidget *>(info().hWndStatusbar);
        return WinQueryWindowText(bar->findChild<QWidget *>("pelzorEntryCounts"));
    };
    // The counts may follow a command with a delay, so they are waited for. On failure the message
    // gives the text last seen, which a bare timeout would not.
    const auto countsBecome = [&](const std::string &text) {
        const bool met = waitUntil([&] { return counts() == text; });
        EXPECT_TRUE(met) << "wanted \"" << text << "\", the status bar says \"" << counts() << '"';
    };
    start({sampleCopy()});
    ASSERT_TRUE(waitUntil([this] { return rows() == 4 && idle(); }));
    EXPECT_EQ(status(), "Ready") << "the operations' status text stands as before";
    countsBecome("4 entries");
    command(206);
    countsBecome("4 entries, 4 selected");
    command(kFolderViewCommand);
    // Counts the pane's rows, docs/ and readme.txt, against all 4 entries. The selection made in
    // the flat list is no longer counted after the switch.
    countsBecome("2 of 4 entries");
    clickRow(0);
    // A selected folder counts as the one row it is here, although it stands for 3 rows of the
    // flat list.
    countsBecome("2 of 4 entries, 1 selected");
    enterRow(0);
    countsBecome("2 of 4 entries");
    command(kFilterCommand);
    QTest::keyClicks(filterField(), "t");
    // The filter searches the whole archive, not the folder docs that is open: "t" is in
    // readme.txt, how to add.txt and numbers.txt, but not in docs/. Escape then leads back to the
    // two rows of docs.
    countsBecome("3 of 4 entries");
    QTest::keyClick(filterField(), Qt::Key_Escape);
    countsBecome("2 of 4 entries");
    command(103); // Close
    countsBecome("");
}

} // namespace
