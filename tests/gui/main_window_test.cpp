// The main window's own behaviour: listing, menus, tool bar, the list,
// the worker's reports, start-up and its command-line actions.
#include "window/contents_view.h"
#include "tests/gui/gui_fixture.h"
#include "controls/toolbar.h"
#include "platform/file_dialog.h"

#include <QFileDialog>
#include <QLineEdit>
#include <filesystem>

namespace {

using namespace gui_testing;

TEST_F(MainWindowTest, OpensTheArchiveNamedOnTheCommandLine) {
    const std::string archive = sampleCopy();
    start({archive});
    // The listing comes from the worker, so the rows are waited for before the title, the status
    // and the row texts are read.
    EXPECT_TRUE(waitUntil([this] { return rows() == 4; }));
    EXPECT_EQ(title(), "Pelzor [" + archive + "]");
    EXPECT_EQ(status(), "Ready");
    ItemTextBuffer row;
    WinSendMsg(info().hList, LM_QUERYITEMTEXT, 2, MPFROMP(&row));
    // The row's text carries a '*' after the name; only what stands before the first one is
    // compared.
    EXPECT_EQ(row.text.substr(0, row.text.find('*')), "docs/how to add.txt");
    // Row 2 again, this time through the view's model, so what the user sees in column 4 is
    // checked and not only what the list answers to messages.
    EXPECT_EQ(list()->model()->index(2, 4).data().toString().toStdString(), "5%");
}

TEST_F(MainWindowTest, MenuItemsShowTheirHelpTextAndLeavingClearsIt) {
    start({});
    // The MIT_NONE entry has to stay last: the entries before it leave a text in the status line,
    // so an empty status there proves that it was cleared and not merely never set.
    const std::pair<ULONG, const char *> texts[] = {
        {100, "File operations"},    {101, "Create a new archive"}, {104, "Exit Pelzor"},
        {205, "Create an .EXE file"}, {302, "Select archive programs"}, {403, "Product information"},
        {MIT_NONE, ""},
    };
    for (const auto &[id, text] : texts) {
        WinSendMsg(window.client, WM_MENUSELECT, MPFROM2SHORT(static_cast<int>(id), 0), 0);
        EXPECT_EQ(status(), text) << id;
    }
    // The real menu: hovering its first item, then closing it.
    QMenu *file = window.frame->menuBar()->actions().front()->menu();
    // popup() returns at once, where exec() would block the test in the menu's own event loop.
    file->popup(QPoint(0, 0));
    QApplication::processEvents();
    // The signal is emitted by hand, so the check does not depend on where a mouse pointer happens
    // to be.
    emit file->actions().front()->hovered();
    EXPECT_EQ(status(), "Create a new archive");
    file->hide();
    QApplication::processEvents();
    EXPECT_EQ(status(), "");
}

// Half a tool button, and the middle of the button laid out at x for
// 22-pixel buttons.
int half() { return static_cast<int>(controls::Toolbar_ButtonSize() / 2); }
int middle(LONG x) { return static_cast<int>(controls::Toolbar_ButtonX(x)) + half(); }

TEST_F(MainWindowTest, ToolBarHintsFollowTheRightButton) {
    start({});
    auto *bar = dynamic_cast<QWidget *>(info().hWndToolbar);
    // The cast gives null if the handle is no widget, and the lines below dereference it, so the
    // test stops here in that case.
    ASSERT_NE(bar, nullptr);
    // Buttons stand 5 pixels above the bar's lower edge, as high as the
    // style's tool bar icons and a pixel each side.
    const int y = bar->height() - 5 - half();
    QTest::mousePress(bar, Qt::RightButton, {}, QPoint(middle(39), y));
    EXPECT_EQ(status(), "Create a new archive file (Ctrl+N)");
    // Released over another button with no move in between: the hint must come from the place of
    // this event, not from the button pressed first.
    QTest::mouseRelease(bar, Qt::RightButton, {}, QPoint(middle(261), y));
    EXPECT_EQ(status(), "Exit this application (Alt+X)");
    // Three pixels from the bar's right end there is no button, so the hint left by the release
    // above must go.
    QTest::mousePress(bar, Qt::RightButton, {}, QPoint(bar->width() - 3, y));
    EXPECT_EQ(status(), "");
}

TEST_F(MainWindowTest, ToolBarButtonRunsItsCommand) {
    start({sampleCopy()});
    ASSERT_TRUE(waitUntil([this] { return rows() == 4; }));
    auto *bar = dynamic_cast<QWidget *>(info().hWndToolbar);
    const int y = bar->height() - 5 - half();
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(middle(87), y)); // Close
    QApplication::processEvents();
    // Comparing the whole vector also catches a click that sends its command twice or sends
    // another one along with it.
    EXPECT_EQ(commandsSeen, std::vector<ULONG>{103});
    EXPECT_EQ(rows(), 0);
}

TEST_F(MainWindowTest, SelectAllAndDeselectAllFromMenuAndKeys) {
    start({sampleCopy()});
    ASSERT_TRUE(waitUntil([this] { return rows() == 4; }));
    command(206);
    EXPECT_EQ(selectedRows(), 4);
    command(207);
    EXPECT_EQ(selectedRows(), 0);
    // Qt gives window shortcuts only to the active window; without this the two key presses below
    // could go nowhere.
    window.frame->activateWindow();
    QTest::keyClick(window.frame.get(), Qt::Key_Slash, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(selectedRows(), 4);
    QTest::keyClick(window.frame.get(), Qt::Key_Backslash, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(selectedRows(), 0);
    // The list's own selection and the view's selection model are two separate things, and the
    // view may catch up later. selectedRows() is checked at once above, the view is given a
    // moment.
    EXPECT_TRUE(waitUntil([this] { return list()->selectionModel()->selectedRows().isEmpty(); }, 2))
        << "the view shows what the list holds";

    // Rows the user clicks are the rows the commands get.
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->visualRect(list()->model()->index(2, 0)).center());
    // Stops here unless exactly one row is selected, because the next line dereferences what
    // selectedEntries() returns. The name comes back in quotes since it contains blanks and is
    // meant to stay one name.
    ASSERT_EQ(selectedRows(), 1);
    EXPECT_EQ(app::selectedEntries(info())->text(), "\"docs/how to add.txt\"");
}

TEST_F(MainWindowTest, CloseForgetsTheArchiveAndItsOptionsButKeepsTheRest) {
    start({sampleCopy()});
    ASSERT_TRUE(waitUntil([this] { return rows() == 4; }));
    // Set directly, without going through the dialogs. collect, move and the typed file names must
    // go with the archive, while addMode and the extract folder must outlive it. Clearing
    // startOptions as a whole would satisfy the checks on collect and move but fail the one on
    // addMode.
    info().startOptions.collect = info().startOptions.move = true;
    info().startOptions.addMode = 2;
    info().szExtractDir = "/tmp/out";
    info().Files = archivers::FileList::typed("a b");
    command(103);
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(title(), "Pelzor");
    EXPECT_TRUE(info().szArchive.empty());
    EXPECT_FALSE(info().Files.has_value());
    EXPECT_FALSE(info().startOptions.collect || info().startOptions.move);
    EXPECT_EQ(info().startOptions.addMode, 2);
    EXPECT_EQ(info().szExtractDir, "/tmp/out");
}

// With no archive open, the commands that work on one are off in the
// menus and do nothing from keys or tool buttons; they come on with an
// archive and go off again when it is closed.
TEST_F(MainWindowTest, CommandsThatNeedAnArchiveAreOffWhileNoneIsOpen) {
    // Finds a menu item by the command id kept in its action's data, one level below the menu bar;
    // items in deeper submenus are not searched. It gives null for an id it does not find, and
    // expectOn uses the result directly, so an id added to the two lists below must belong to a
    // pull-down.
    const auto item = [this](ULONG id) -> QAction * {
        for (QAction *pullDown : window.frame->menuBar()->actions())
            if (QMenu *menu = pullDown->menu())
                for (QAction *a : menu->actions())
                    if (a->data().toUInt() == id)
                        return a;
        return nullptr;
    };
    const ULONG needArchive[] = {103, 105, 201, 202, 203, 204, 205, 206, 207};
    const ULONG always[] = {101, 102, 104, 301, 302, 401};
    // Checks both groups each time: the second one shows that closing an archive does not simply
    // turn the whole menu off.
    const auto expectOn = [&](bool archiveOpen) {
        for (ULONG id : needArchive)
            EXPECT_EQ(item(id)->isEnabled(), archiveOpen) << id;
        for (ULONG id : always)
            EXPECT_TRUE(item(id)->isEnabled()) << id;
    };
    start({});
    expectOn(false);
    // Sent as a key or a tool button would: no dialog, no request, no box.
    int dialogs = 0;
    QTimer closer;
    // A modal dialog would hold command() in its own event loop. The timer still ticks there, so
    // it counts the dialog and closes it, and a dialog that should not open fails the test instead
    // of hanging it.
    QObject::connect(&closer, &QTimer::timeout, [&dialogs] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            ++dialogs;
            modal->close();
        }
    });
    closer.start(5);
    for (ULONG id : needArchive) {
        command(id);
        EXPECT_EQ(info().iPending, 0) << id;
    }
    closer.stop();
    EXPECT_EQ(dialogs, 0);
    for (const Box &b : boxes.shown)
        ADD_FAILURE() << b.text;

    answers.push_back(sampleCopy());
    command(102);
    // Rows alone are not enough: those of a ZIP can be on screen while work behind them still goes
    // on, so idle() is waited for too.
    ASSERT_TRUE(waitUntil([this] { return rows() == 4 && idle(); }));
    expectOn(true);
    command(103);
    expectOn(false);
}

// File, Open with the real dialog, offscreen: it offers every kind Pelzor
// reads at once and each kind on its own, and starts in the folder it last
// took an archive from (the first time, the OpenDir setting).
TEST_F(MainWindowTest, OpenOffersEveryReadableKindAndStartsWhereItLastOpened) {
    start({});
    // Puts the real file dialog in place of the scripted chooser that takes its names from
    // answers.
    program->chooseFile = platform::WinFileDlgOpen;
    const std::filesystem::path other = work.path() / "other place";
    std::filesystem::create_directories(other);
    // The archive opened lies in a folder other than the OpenDir one, otherwise the second start
    // folder could not be told from the first.
    std::filesystem::copy_file(sampleCopy(), other / "s.zip");
    QStringList filters;
    std::vector<std::string> startedIn;
    // Takes the file named from the folder, or cancels when none is named.
    const auto answer = [&](const QString &name) {
        auto *timer = new QTimer;
        timer->setInterval(5);
        // timer and name are copied, as answer() has returned by the time this runs. The rest is
        // held by reference to the test's own variables, so the dialog must be answered before the
        // test ends.
        QObject::connect(timer, &QTimer::timeout, [&, timer, name] {
            // Until the dialog is up there is no modal widget, or it is of another kind; the tick
            // then does nothing and the next one tries again.
            auto *chooser = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!chooser || !chooser->isVisible())
                return;
            timer->stop();
            // The timer is still emitting the signal that runs this code, so it is deleted later
            // from the event loop and not on the spot.
            timer->deleteLater();
            filters = chooser->nameFilters();
            startedIn.push_back(chooser->directory().absolutePath().toStdString());
            if (name.isEmpty()) {
                chooser->reject();
                return;
            }
            chooser->setDirectory(QString::fromStdString(other.string()));
            // "fileNameEdit" is the object name of the name field in Qt's own dialog. Only the
            // bare file name is typed; the folder set just before completes it.
            chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(name);
            // accept() is protected in QFileDialog but public in QDialog. The call goes through
            // the base class and, being virtual, still ends up in QFileDialog's version.
            static_cast<QDialog *>(chooser)->accept(); // QFileDialog::accept, as its OK button does
        });
        timer->start();
    };
    answer(QStringLiteral("s.zip"));
    command(102); // File, Open
    ASSERT_TRUE(waitUntil([this] { return rows() == 4 && idle(); }));
    // An empty name cancels the dialog: this second round is only there to record the folder it
    // starts in.
    answer(QString());
    command(102); // File, Open
    // First the OpenDir folder, then the one s.zip was taken from. The cancelled second dialog
    // still adds its entry, since the folder is noted before the name is looked at.
    EXPECT_EQ(startedIn, (std::vector<std::string>{work.path().string(), other.string()}));
    ASSERT_GE(filters.size(), 3);
    EXPECT_TRUE(filters.front().startsWith(QStringLiteral("Archives ("))) << filters.front().toStdString();
    // The filter is split at blanks and parentheses and compared pattern by pattern. A plain text
    // search would find "*.zip" in a longer pattern such as "*.zipx" as well.
    for (const char *pattern : {"*.zip", "*.ZIP", "*.lzh", "*.tar.gz", "*.tgz", "*.7z", "*.rar", "*.gz", "*.zst",
                                "*.lzma"})
        EXPECT_TRUE(filters.front().split(QRegularExpression("[ ()]")).contains(QString(pattern))) << pattern;
    for (const char *kind : {"ZIP (*.zip *.ZIP)", "7z (*.7z *.7Z)", "RAR (*.rar *.RAR)"})
        EXPECT_TRUE(filters.contains(QString(kind))) << kind;
    EXPECT_EQ(filters.back().toStdString(), "All files (*)");
}

// The archive shown stays the one acted on.
TEST_F(MainWindowTest, OpeningAFileOfUnknownKindKeepsTheOldRows) {
    const std::string sample = sampleCopy();
    start({sample});
    ASSERT_TRUE(waitUntil([this] { return rows() == 4; }));
    const std::string text = work / "notes.txt";
    testing_support::writeFile(text, "hello\n");
    answers.push_back(text);
    command(102);
    // No waiting here: an unknown kind is turned down before the command returns, so the box must
    // already be there.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "Error");
    EXPECT_EQ(boxes.shown[0].text, text + "\nis not a known archive type.");
    EXPECT_EQ(boxes.shown[0].style, MB_MOVEABLE | MB_ERROR);
    EXPECT_EQ(info().szArchive, sample);
    EXPECT_EQ(title(), "Pelzor [" + sample + "]");
    EXPECT_EQ(rows(), 4);
}

TEST_F(MainWindowTest, FailedOpenShowsTheArchiversWordsAndFreesTheWindow) {
    start({});
    const std::string broken = work / "broken.zip";
    // The name says ZIP but the content does not, so the file gets as far as the archiver, and it
    // is the archiver that fails.
    testing_support::writeFile(broken, "this is not a zip archive\n");
    answers.push_back(broken);
    command(102);
    // Read straight after the command, before the failure is waited for: the status text and the
    // disabled window must be in place while the request is still running.
    EXPECT_EQ(status(), "Getting file list...");
    EXPECT_FALSE(WinIsWindowEnabled(window.client)); // no second operation meanwhile
    ASSERT_TRUE(waitUntil([this] { return !boxes.shown.empty() && idle(); }));
    const Box &box = boxes.shown.front();
    EXPECT_EQ(box.title, "Error");
    // rfind with position 0 can match only at the very start, so comparing with 0 means "begins
    // with". The archiver's own output follows this text and is not compared word for word.
    EXPECT_EQ(box.text.rfind("An error occurred opening " + broken + ":\nUnable to open this archive.", 0), 0u)
        << box.text;
    EXPECT_NE(box.text.find("unzip"), std::string::npos) << "the archiver's own words are shown";
    EXPECT_TRUE(WinIsWindowEnabled(info().hWndMenu));
}

TEST_F(MainWindowTest, ListPopupMenuOnlyWithAnArchiveOpen) {
    start({});
    auto *popup = qobject_cast<QMenu *>(info().hWndPopup);
    ASSERT_NE(popup, nullptr);
    // The popup menu exists from the start, so what is tested is that this message does not show
    // it while no archive is open.
    WinSendMsg(info().hList, WM_CONTEXTMENU, 0, 0);
    EXPECT_FALSE(popup->isVisible());

    answers.push_back(sampleCopy());
    command(102);
    ASSERT_TRUE(waitUntil([this] { return rows() == 4 && idle(); }));
    WinSendMsg(info().hList, WM_CONTEXTMENU, 0, 0);
    EXPECT_TRUE(popup->isVisible());
    popup->hide();
    // Its "Close" ends the program: it is Exit, not Close.
    EXPECT_EQ(popup->actions().back()->data().toUInt(), 104u);
}

TEST_F(MainWindowTest, EnterAndDoubleClickOnARowAskToViewIt) {
    start({sampleCopy()});
    ASSERT_TRUE(waitUntil([this] { return rows() == 4; }));
    // Return acts on the current row, so one has to be made current first.
    list()->setCurrentIndex(list()->model()->index(0, 0));
    QTest::keyClick(list(), Qt::Key_Return);
    // The view runs through the worker; the window takes input again after.
    ASSERT_TRUE(waitUntil([this] { return idle(); }));
    const QRect cell = list()->visualRect(list()->model()->index(1, 0));
    // Mouse events go to the viewport, because that is what visualRect() measures in. Row 1 is
    // used here, after row 0 for the key.
    QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(commandsSeen, (std::vector<ULONG>{203, 203}));
    ASSERT_TRUE(waitUntil([this] { return idle(); }));
    // The viewers it opened.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *frame = dynamic_cast<FrameWindow *>(w); frame && frame != window.frame.get())
            frame->deleteLater();
}

TEST_F(MainWindowTest, MakeExeWithInfoZipExplainsItCannot) {
    const std::string archive = sampleCopy();
    start({archive});
    ASSERT_TRUE(waitUntil([this] { return rows() == 4 && idle(); }));
    command(205);
    EXPECT_EQ(status(), "Creating EXE file...");
    // The box comes from work done after the command has returned; idle() makes sure the status
    // has had its last change before it is compared with "Ready".
    ASSERT_TRUE(waitUntil([this] { return !boxes.shown.empty() && idle(); }));
    EXPECT_EQ(boxes.shown[0].title, "Information");
    EXPECT_EQ(boxes.shown[0].text,
              "Sorry, no InfoZIP facilities exist for making\n" + archive + "\na self-extracting file.");
    EXPECT_EQ(status(), "Ready");
}

TEST_F(MainWindowTest, ExitEndsTheWorkerAndKeepsThePosition) {
    start({});
    command(104);
    EXPECT_EQ(status(), "Closing");
    auto *worker = static_cast<QThread *>(info().tidObject);
    // Exit only asks the worker to stop, so its end is waited for. The positions are looked up
    // after that, when closing has run its course.
    EXPECT_TRUE(waitUntil([worker] { return worker->isFinished(); }));
    EXPECT_TRUE(program->userProfile.read(kPelzorApp, "MainWindow").has_value());
    EXPECT_TRUE(program->userProfile.read(kPelzorApp, "ListWindow").has_value());
}

TEST_F(MainWindowTest, ASizeKeptFromALargerScreenIsShrunkIntoThisOne) {
    std::filesystem::create_directories(config.path() / "pelzor");
    // Must be written before start(), which reads it. The kept size of 5000 by 4000 is far beyond
    // the screen the test runs on.
    testing_support::writeFile(config.path() / "pelzor" / "user.ini", "[Pelzor]\nMainWindow=279 209 5000 4000 9.Sans Serif\n");
    keepPlacedSize = true;
    start({});
    const QRect area = window.frame->screen()->availableGeometry();
    // frameGeometry() includes the title bar and borders, which geometry() leaves out, so the
    // limits below hold for the whole window.
    const QRect frame = window.frame->frameGeometry();
    EXPECT_LE(frame.width(), area.width());
    EXPECT_LE(frame.height(), area.height());
    EXPECT_TRUE(area.contains(frame.topLeft())) << "the title bar is in reach";
}

TEST_F(MainWindowTest, AnEmptyArchivePlaceholderIsExplainedAndTheWindowCloses) {
    const std::string placeholder = work / "new.zip";
    // A .zip holding exactly these words is taken for a placeholder and explained; a .zip with
    // other text in it goes to the archiver and ends in an error, as in the test with broken.zip.
    testing_support::writeFile(placeholder, "Empty archive file");
    start({placeholder}, false);
    ASSERT_TRUE(waitUntil([this] { return !boxes.shown.empty(); }));
    EXPECT_EQ(boxes.shown[0].title, "Information");
    EXPECT_EQ(boxes.shown[0].text.rfind(placeholder + " is an empty archive file.", 0), 0u);
    auto *worker = static_cast<QThread *>(info().tidObject);
    // The finished worker is the sign that the program has closed by itself after the box.
    EXPECT_TRUE(waitUntil([worker] { return worker->isFinished(); }));
    EXPECT_TRUE(std::filesystem::exists(placeholder)) << "nothing is deleted";
}


TEST_F(MainWindowTest, CommandLineAddTakesTheNamesFromTheListFileAndCloses) {
    // The file manager makes a new archive object as a placeholder first.
    const std::string archive = work / "out.zip";
    testing_support::writeFile(archive, "Empty archive file");
    testing_support::writeFile(work / "one.txt", "1\n");
    testing_support::writeFile(work / "two words.txt", "2\n");
    // One name to a line, so "two words.txt" needs no quotes around its blank. The / binds tighter
    // than the +, so each path is complete before the line end is added.
    testing_support::writeFile(work / "files.lst", work / "one.txt" + "\n" + work / "two words.txt" + "\n");
    start({"-add", archive, "@" + work / "files.lst"}, false);
    auto *worker = static_cast<QThread *>(info().tidObject);
    ASSERT_TRUE(waitUntil([worker] { return worker->isFinished(); }));
    for (const Box &b : boxes.shown)
        ADD_FAILURE() << b.title << ": " << b.text;
    ASSERT_TRUE(std::filesystem::exists(archive));
    // A set, because the order in the archive does not matter. The names are stored without the
    // folder they were listed with.
    EXPECT_EQ(entriesOf(archive), (std::set<std::string>{"one.txt", "two words.txt"}));
}

// The file manager's placeholder stays when the add comes to nothing; the
// user is told what failed, and no window is left on a missing archive.
TEST_F(MainWindowTest, AFailedCommandLineAddKeepsThePlaceholderAndSaysWhatFailed) {
    const std::string archive = work / "out.zip";
    testing_support::writeFile(archive, "Empty archive file");
    // The only name in the list is a file that does not exist, so there is nothing to add.
    testing_support::writeFile(work / "files.lst", work / "gone.txt" + "\n");
    start({"-add", "-r", archive, "@" + work / "files.lst"}, false);
    auto *worker = static_cast<QThread *>(info().tidObject);
    ASSERT_TRUE(waitUntil([worker] { return worker->isFinished(); }));
    // Exactly one box: a second one, about an archive that cannot be opened, would mean that the
    // program went on to list it after the failed add.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "Error");
    EXPECT_EQ(boxes.shown[0].text.rfind("An error adding files to " + archive + ".", 0), 0u) << boxes.shown[0].text;
    EXPECT_NE(boxes.shown[0].text.find("gone.txt"), std::string::npos) << boxes.shown[0].text;
    EXPECT_EQ(testing_support::readFile(archive), "Empty archive file");
}

TEST_F(MainWindowTest, CommandLineExtractOpensTheFolderAndCloses) {
    const std::string archive = sampleCopy();
    const std::string target = work / "out";
    start({"-extract", archive, target}, false);
    auto *worker = static_cast<QThread *>(info().tidObject);
    ASSERT_TRUE(waitUntil([worker] { return worker->isFinished(); }));
    EXPECT_TRUE(std::filesystem::exists(target + "/docs/numbers.txt"));
    // The folder, then the topmost things extracted into it: docs stands for the files below it,
    // so docs/numbers.txt is not named on its own.
    const RecordingDesktop::Shown shown{target, {target + "/readme.txt", target + "/docs"}};
    EXPECT_EQ(desktop.shown, std::vector<RecordingDesktop::Shown>{shown});
}

// The file manager's "Extract files..." asks the same question before
// writing over a file; Skip all keeps it, Cancel extracts nothing and ends.
class CommandLineReplaceTest : public MainWindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(CommandLineReplaceTest, AsksBeforeReplacing) {
    const int answer = GetParam();
    const std::string archive = sampleCopy();
    const std::string target = work / "out";
    // Only this one entry is in the way; readme.txt is free to be extracted, and that is what
    // tells the two answers apart at the end.
    testing_support::writeFile(target + "/docs/numbers.txt", "mine\n");
    // Queued before start(), since the question comes up while the command line is being carried
    // out.
    boxes.choices = {answer};
    start({"-extract", archive, target}, false);
    auto *worker = static_cast<QThread *>(info().tidObject);
    ASSERT_TRUE(waitUntil([worker] { return worker->isFinished(); }));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].text.find(target + "/docs/numbers.txt\nalready exists"), std::string::npos)
        << boxes.shown[0].text;
    EXPECT_EQ(testing_support::readFile(target + "/docs/numbers.txt"), "mine\n");
    // After Skip all (3) the other entries are still extracted, so readme.txt exists; after Cancel
    // (4) it must not. The file in the way keeps its content in both cases.
    EXPECT_EQ(std::filesystem::exists(target + "/readme.txt"), answer == 3);
}

// The last argument turns the parameter into a readable ending for the test's name: SkipAll for 3,
// Cancel for 4.
INSTANTIATE_TEST_SUITE_P(Answers, CommandLineReplaceTest, ::testing::Values(3, 4),
                         [](const auto &info) { return std::string(info.param == 3 ? "SkipAll" : "Cancel"); });

TEST_F(MainWindowTest, UnusableCommandLineEndsTheStartWithoutHanging) {
    ::setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
    // The steps of a start are done by hand, as startUp() is expected to return false here. The
    // program is created after the configuration folder is set, so that it finds its settings
    // there.
    program.emplace();
    app::writeSetting(program->ini, app::settings::kOpenDir, work.path().string());
    program->boxes = &boxes;
    window = app::createMainWindow(*program);
    // -add with an archive but no "@" list file after it.
    EXPECT_FALSE(app::startUp(window, *program, "/usr/bin/pelzor", {"-add", sampleCopy()}));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "No list file specified.");
    // Copied now, because the program that owns the folder is gone when the path is needed.
    const std::string workDir = program->work.path();
    // The window is taken down while the program it was given still exists; reset() comes after it
    // and removes the work folder.
    app::tearDown(window, *program); // stops the worker that was never asked to quit
    program.reset();
    EXPECT_FALSE(std::filesystem::exists(workDir));
}

TEST_F(MainWindowTest, HelpShowsTheMainPanelOrSaysItCannot) {
    start({});
    command(401);
    ASSERT_NE(program->help->window(), nullptr);
    EXPECT_TRUE(program->help->window()->isVisible());
    EXPECT_TRUE(program->help->window()->toPlainText().contains("Working with an archive"));
    delete program->help;
    // Null is what stands for "no help" here; without it the next command would use the object
    // just deleted.
    program->help = nullptr;
    command(401);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Help not available.");
}

TEST_F(MainWindowTest, AboutBoxShowsTheBuildAndClosesWithEscape) {
    start({});
    // Loads the dialog without running it, so its fields can be read and keys sent from here; the
    // test deletes it itself at the end.
    PmDialog *about = WinLoadDlg(HWND_DESKTOP, window.client, dialogs::wpidw_AboutDlg, 0, dialogs::IDW_ABOUT, nullptr);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->windowTitle().toStdString(), "Product Information");
    EXPECT_TRUE(QRegularExpression("^Last build: [A-Z][a-z][a-z] [0-9]{1,2} [0-9]{4} at [0-9]{2}:[0-9]{2}:[0-9]{2}$")
                    .match(QString::fromStdString(WinQueryDlgItemText(about, 3)))
                    .hasMatch());
    // The version `pelzor --version` prints too (the version test in tests/smoke).
    EXPECT_EQ(WinQueryDlgItemText(about, dialogs::about::ID_VERSION_LINE), std::string("Version ") + PELZOR_VERSION);
    // It has to be visible first, or isVisible() being false after Escape would prove nothing.
    about->show();
    QTest::keyClick(about, Qt::Key_Escape);
    EXPECT_FALSE(about->isVisible());
    EXPECT_EQ(about->result(), 0);
    delete about;
    // The compiler's __DATE__ fills a one-digit day with a blank, "Mar  9 1996"; the line shown
    // has a single blank there, which is also what the pattern above asks for.
    EXPECT_EQ(dialogs::buildLine("Mar  9 1996", "01:09:33"), "Last build: Mar 9 1996 at 01:09:33");
}

} // namespace
