// Drag and drop on the real main window, offscreen: which drags it takes,
// what a drop puts in the "Add dropped files" dialog (and, after OK, in the
// archive), and a drag of entries out of the list, with the drag runner
// recording what a real drag would carry.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <unistd.h>

#include "dialogs/add_dialog.h"
#include "platform/drag.h"
#include "support/zip_writer.h"
#include "tests/gui/gui_fixture.h"
#include "window/commands.h"
#include "window/drag.h"

namespace {

using namespace gui_testing;
namespace fs = std::filesystem;
using testing_support::readFile;
using testing_support::writeFile;

class RecordingDragRunner : public DragRunner {
public:
    bool buttonHeld() const override { return held; }
    bool run(HWND from, std::unique_ptr<QMimeData> data) override {
        source = from;
        formats = data->formats();
        for (const QUrl &url : data->urls()) {
            urls.push_back(url);
            // What a file manager would read during the drag.
            std::error_code ec;
            const fs::path path = url.toLocalFile().toStdString();
            if (fs::is_directory(path, ec)) {
                for (const auto &e : fs::recursive_directory_iterator(path))
                    if (e.is_regular_file())
                        contents[e.path().string()] = readFile(e.path().string());
            } else {
                contents[path.string()] = readFile(path.string());
            }
        }
        ++runs;
        return dropped;
    }
    bool held = true;
    bool dropped = true;
    int runs = 0;
    HWND source = nullptr;
    QStringList formats;
    std::vector<QUrl> urls;
    std::map<std::string, std::string> contents;
};

QMimeData *urlData(const std::vector<std::string> &urls) {
    auto *data = new QMimeData;
    QList<QUrl> list;
    for (const std::string &u : urls)
        list.push_back(QUrl(QString::fromStdString(u)));
    data->setUrls(list);
    return data;
}

std::string thisHost() {
    char name[256] = {};
    ::gethostname(name, sizeof name - 1);
    return name;
}

std::string fileUrl(const std::string &path) {
    return QUrl::fromLocalFile(QString::fromStdString(path)).toString().toStdString();
}

class DragDropTest : public MainWindowTest {
protected:
    void openArchive(const std::vector<testing_support::ZipEntry> &entries) {
        archive = work / "drag.zip";
        testing_support::writeZip(archive, entries);
        start({archive});
        ASSERT_TRUE(waitUntil([&] { return rows() == static_cast<int>(entries.size()) && idle(); }));
        program->drag = &runner;
    }

    // Whether the widget takes a drag that enters it with these URLs (sent
    // to the list's viewport, where Qt delivers it).
    bool enters(QWidget *target, const std::vector<std::string> &urls) {
        std::unique_ptr<QMimeData> data(urlData(urls));
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        return enter.isAccepted() && enter.dropAction() == Qt::CopyAction;
    }

    // Drops the files on the widget; returns what the drop itself left
    // open (nothing may be: the dialog comes after).
    void drop(QWidget *target, const std::vector<std::string> &paths) {
        std::vector<std::string> urls;
        for (const std::string &p : paths)
            urls.push_back(fileUrl(p));
        dropUrls(target, urls);
    }

    void dropUrls(QWidget *target, const std::vector<std::string> &urls) {
        // Qt delivers a drop to the widget the drag entered.
        ASSERT_TRUE(enters(target, urls));
        std::unique_ptr<QMimeData> data(urlData(urls));
        QDropEvent event(QPointF(5, 5), Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
        EXPECT_TRUE(event.isAccepted());
        EXPECT_EQ(event.dropAction(), Qt::CopyAction) << "the source keeps its files";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no dialog inside the drop";
        EXPECT_TRUE(boxes.shown.empty()) << "no message inside the drop";
    }

    // Answers the Add dialog that the drop posts: its title and field as
    // shown, then OK (or Cancel).
    void answerAddDialog(ULONG button = DID_OK) {
        answerDialog(
            [this](HWND d) {
                dialogTitle = WinQueryWindowText(d);
                dialogNames = WinQueryDlgItemText(d, dialogs::add_dialog::ID_FILES);
            },
            button);
    }

    void selectRows(const std::vector<int> &rowsToSelect) {
        for (int r : rowsToSelect)
            WinSendMsg(info().hList, LM_SELECTITEM, r, 1);
    }

    // A drag starting in the list, as the list reports it.
    void beginDrag() { WinSendMsg(info().hList, WM_BEGINDRAG, 0, 0); }

    // Handles everything posted to the window so far (a drop's deferred
    // dialog, a request's start): a call queued behind it has run.
    void handlePosted() {
        bool reached = false;
        QMetaObject::invokeMethod(
            window.client, [&reached] { reached = true; }, Qt::QueuedConnection);
        ASSERT_TRUE(waitUntil([&reached] { return reached; }));
    }

    std::vector<std::string> drags() {
        std::vector<std::string> dirs;
        for (const auto &e : fs::directory_iterator(program->work.extractDirectory()))
            dirs.push_back(e.path().string());
        return dirs;
    }

    QWidget *client() { return dynamic_cast<QWidget *>(window.client); }
    QWidget *listViewport() { return list()->viewport(); }

    std::string archive;
    RecordingDragRunner runner;
    std::string dialogTitle;
    std::string dialogNames;
};

const std::vector<testing_support::ZipEntry> kEntries = {
    {"dir/", ""},           {"dir/a.txt", "[dir/a.txt]"}, {"b c.txt", "[b c.txt]"},
    {"d.txt", "[d.txt]"},   {"x/same.txt", "[x/same]"},   {"y/same.txt", "[y/same]"},
};

TEST_F(DragDropTest, TakesLocalFilesOnlyAndOnlyWhileAnArchiveIsOpen) {
    openArchive(kEntries);
    const std::string file = fileUrl(work / "f.txt");
    struct Case {
        const char *what;
        std::vector<std::string> urls;
        bool taken;
    } cases[] = {
        {"local files", {file, fileUrl(work / "g h.txt")}, true},
        {"localhost is this machine", {"file://localhost/tmp/f.txt"}, true},
        {"so is its own name", {"file://" + thisHost() + "/tmp/f.txt"}, true},
        {"a web address", {"https://example.org/f.txt"}, false},
        {"one web address among files", {file, "https://example.org/f.txt"}, false},
        {"a file of another machine", {"file://otherhost/tmp/f.txt"}, false},
        {"a name with a zero byte", {"file:///tmp/secret.txt%00.jpg"}, false},
        {"a zero byte among files", {file, "file:///tmp/secret.txt%00.jpg"}, false},
        {"no URLs at all", {}, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(enters(client(), c.urls), c.taken) << c.what << " (client)";
        EXPECT_EQ(enters(listViewport(), c.urls), c.taken) << c.what << " (list)";
    }
    // Plain text is not a file.
    QMimeData text;
    text.setText("/tmp/f.txt");
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(client(), &enter);
    EXPECT_FALSE(enter.isAccepted());

    command(app::CMD_CLOSE);
    EXPECT_FALSE(enters(client(), {file})) << "no archive open";
    EXPECT_FALSE(enters(listViewport(), {file})) << "no archive open";
}

// The paths a drag carries, as the procedures get them: exact bytes, no
// host, a folder without its trailing '/'.
TEST(DragInfo, PathsAreTheLocalNamesExactly) {
    std::unique_ptr<QMimeData> data(urlData({"file://" + thisHost() + "/tmp/f.txt", "file:///tmp/dir/",
                                             "file:///tmp/caf%E9%20 x", "file:///tmp/%5Ba%5D"}));
    const DRAGINFO info = dragInfoOf(data.get(), nullptr);
    EXPECT_TRUE(info.onlyLocalFiles);
    EXPECT_EQ(info.source, nullptr);
    EXPECT_EQ(info.files, (std::vector<std::string>{"/tmp/f.txt", "/tmp/dir", "/tmp/caf\xe9  x", "/tmp/[a]"}));
    // And back: the URLs of a drag hold the same bytes.
    const std::vector<std::string> names = {"/tmp/caf\xe9  x", "/tmp/[a] #1%.txt", "/tmp/\xc3\xa9"};
    std::unique_ptr<QMimeData> out = fileDragData(names);
    EXPECT_TRUE(out->hasFormat("text/uri-list"));
    EXPECT_EQ(dragInfoOf(out.get(), nullptr).files, names);
    EXPECT_EQ(out->urls().at(2).toLocalFile(), QString::fromUtf8("/tmp/\u00e9"));
}

// A drag from the window's own list or client, dropped on it, does nothing.
TEST_F(DragDropTest, OwnDragIsRefusedAndItsDropIgnored) {
    openArchive(kEntries);
    writeFile(work / "f.txt", "f");
    for (HWND source : {info().hList, window.client}) {
        DRAGINFO own{source, true, {work / "f.txt"}};
        EXPECT_EQ(WinSendMsg(window.client, DM_DRAGOVER, MPFROMP(&own), 0) & 0xffff, DOR_NEVERDROP);
        EXPECT_EQ(WinSendMsg(window.client, DM_DROP, MPFROMP(&own), 0), 0);
    }
    DRAGINFO foreign{nullptr, true, {work / "f.txt"}};
    EXPECT_EQ(WinSendMsg(window.client, DM_DRAGOVER, MPFROMP(&foreign), 0) & 0xffff, DOR_DROP);
    const int answered = dialogsAnswered;
    handlePosted();
    EXPECT_EQ(dialogsAnswered, answered);
    EXPECT_TRUE(commandsSeen.empty());
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(DragDropTest, OverAHundredFilesOneWarningThenTheFirstHundred) {
    openArchive(kEntries);
    std::vector<std::string> paths;
    for (int i = 0; i < 120; ++i) {
        std::string name = "f";
        name.append(std::to_string(i)).append(".txt");
        paths.push_back(work / name);
        writeFile(paths.back(), std::to_string(i));
    }
    drop(client(), paths);
    answerAddDialog(DID_CANCEL);
    ASSERT_TRUE(waitUntil([&] { return !dialogNames.empty(); }));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "Warning");
    EXPECT_EQ(boxes.shown[0].text, "Drops of more than 100 files are not allowed;\nIgnoring every file over 100.");
    EXPECT_EQ(boxes.shown[0].style, MB_OK | MB_WARNING | MB_MOVEABLE);
    EXPECT_EQ(dialogTitle, "Add dropped files");
    const std::vector<std::string> first100(paths.begin(), paths.begin() + 100);
    EXPECT_EQ(dialogNames, archivers::FileList::literal(first100).text());
    EXPECT_EQ(commandsSeen, std::vector<ULONG>{app::CMD_ADD});
}

// The dropped names go with that one Add: once it is cancelled, the Add
// command from the menu opens with nothing of the drop.
TEST_F(DragDropTest, ACancelledDropLeavesNothingForTheNextAdd) {
    openArchive(kEntries);
    writeFile(work / "dropped.txt", "d");
    drop(client(), {work / "dropped.txt"});
    answerAddDialog(DID_CANCEL);
    ASSERT_TRUE(waitUntil([&] { return !dialogNames.empty(); }));
    EXPECT_EQ(dialogTitle, "Add dropped files");
    dialogTitle = dialogNames = "-";
    answerAddDialog(DID_CANCEL);
    command(app::CMD_ADD);
    ASSERT_TRUE(waitUntil([&] { return dialogTitle != "-"; }));
    EXPECT_EQ(dialogTitle, "Add Files to archive");
    EXPECT_EQ(dialogNames, "");
    EXPECT_TRUE(boxes.shown.empty());
}

// Names exactly as dropped, blanks and all; a folder "[a]" brings its own
// files, never those of a folder "a".
TEST_F(DragDropTest, DroppedNamesAndFoldersReachTheArchiveExactly) {
    openArchive(kEntries);
    const fs::path src = work.path() / "src";
    fs::create_directories(src / "[a]");
    fs::create_directories(src / "a");
    writeFile((src / "[a]" / "in-bracket.txt").string(), "b");
    writeFile((src / "[a]" / ".hidden").string(), "h");
    writeFile((src / "[a]" / "deep" / "down.txt").string(), "d");
    writeFile((src / "a" / "in-a.txt").string(), "a");
    writeFile((src / "my file.txt").string(), "m");
    writeFile((src / "trail ").string(), "t");
    drop(listViewport(), {(src / "my file.txt").string(), (src / "trail ").string(), (src / "[a]").string()});
    const int answered = dialogsAnswered;
    answerAddDialog();
    ASSERT_TRUE(waitUntil(
        [&] { return dialogsAnswered > answered && idle() && (rows() > 6 || !boxes.shown.empty()); }));
    EXPECT_EQ(dialogTitle, "Add dropped files");
    // Built by appending (GCC 12 warns falsely about chains of '+').
    std::string shown = "\"";
    shown.append((src / "my file.txt").string()).append("\" \"").append((src / "trail ").string()).append("\" ");
    shown.append(src.string()).append("/[a]");
    EXPECT_EQ(dialogNames, shown);
    const std::set<std::string> entries = entriesOf(archive);
    EXPECT_TRUE(entries.count("my file.txt"));
    EXPECT_TRUE(entries.count("trail ")) << "not trimmed";
    // The folder whole, under its own name, hidden files too.
    for (const char *inside : {"[a]/", "[a]/in-bracket.txt", "[a]/.hidden", "[a]/deep/down.txt"})
        EXPECT_TRUE(entries.count(inside)) << inside;
    for (const std::string &e : entries)
        EXPECT_EQ(e.find("in-a.txt"), std::string::npos) << "[a] is not a pattern";
    for (const std::string &e : entries)
        EXPECT_EQ(e.find(src.relative_path().string()), std::string::npos) << "stored with its full path: " << e;
    for (const Box &box : boxes.shown)
        ADD_FAILURE() << box.title << ": " << box.text;
}

// A file manager names a file that is not UTF-8 by its bytes, percent-encoded;
// the archiver gets those bytes.
TEST_F(DragDropTest, ADroppedNameThatIsNotUtf8IsAdded) {
    openArchive(kEntries);
    const std::string raw = work / "raw\xe9.txt";
    writeFile(raw, "raw");
    const std::string url = "file://" + QByteArray::fromStdString(raw).toPercentEncoding("/").toStdString();
    ASSERT_NE(url.find("raw%E9.txt"), std::string::npos) << url;
    dropUrls(listViewport(), {url});
    const int answered = dialogsAnswered;
    answerAddDialog();
    ASSERT_TRUE(waitUntil(
        [&] { return dialogsAnswered > answered && idle() && (rows() > 6 || !boxes.shown.empty()); }));
    for (const Box &box : boxes.shown)
        ADD_FAILURE() << box.title << ": " << box.text;
    EXPECT_TRUE(entriesOf(archive).count("raw\xe9.txt"));
}

TEST_F(DragDropTest, DragOutOffersExactlyTheExtractedFilesFromAFreshStagingDirectory) {
    openArchive(kEntries);
    // The user's own extract directory holds a file of a dragged name.
    const std::string mine = work / "mine";
    fs::create_directories(mine);
    writeFile(mine + "/d.txt", "mine");
    app::writeSetting(program->ini, app::settings::kExtractDir, mine);

    selectRows({1, 2, 3}); // dir/a.txt, "b c.txt", d.txt
    beginDrag();
    ASSERT_TRUE(waitUntil([&] { return runner.runs == 1 && idle(); }));
    EXPECT_EQ(runner.source, info().hList);
    EXPECT_TRUE(runner.formats.contains("text/uri-list"));
    ASSERT_EQ(drags().size(), 1u);
    const std::string staging = drags()[0];
    EXPECT_EQ(fs::path(staging).parent_path(), fs::path(program->work.extractDirectory()));
    std::vector<std::string> offered;
    for (const QUrl &url : runner.urls) {
        EXPECT_EQ(url.scheme(), "file");
        offered.push_back(url.toLocalFile().toStdString());
    }
    EXPECT_EQ(offered, (std::vector<std::string>{staging + "/dir/a.txt", staging + "/b c.txt", staging + "/d.txt"}));
    EXPECT_EQ(runner.contents[staging + "/dir/a.txt"], "[dir/a.txt]");
    EXPECT_EQ(runner.contents[staging + "/b c.txt"], "[b c.txt]");
    EXPECT_EQ(runner.contents[staging + "/d.txt"], "[d.txt]");
    EXPECT_EQ(readFile(mine + "/d.txt"), "mine") << "the user's files are left alone";
    EXPECT_TRUE(fs::exists(staging + "/d.txt")) << "dropped: kept for the target";
    EXPECT_EQ(status(), "");
    EXPECT_TRUE(boxes.shown.empty());

    // A second drag has a directory of its own.
    runner.dropped = false;
    beginDrag();
    ASSERT_TRUE(waitUntil([&] { return runner.runs == 2 && idle(); }));
    EXPECT_EQ(drags(), std::vector<std::string>{staging}) << "dropped nowhere: removed at once";
}

TEST_F(DragDropTest, SameBareNamesBothArriveAndDirectoriesAreNotDragged) {
    openArchive(kEntries);
    selectRows({0, 4, 5}); // dir/, x/same.txt, y/same.txt
    beginDrag();
    ASSERT_TRUE(waitUntil([&] { return runner.runs == 1 && idle(); }));
    const std::string staging = drags().at(0);
    ASSERT_EQ(runner.urls.size(), 2u);
    EXPECT_EQ(runner.urls[0].toLocalFile().toStdString(), staging + "/x");
    EXPECT_EQ(runner.urls[1].toLocalFile().toStdString(), staging + "/y");
    EXPECT_EQ(runner.contents[staging + "/x/same.txt"], "[x/same]");
    EXPECT_EQ(runner.contents[staging + "/y/same.txt"], "[y/same]");
    EXPECT_FALSE(fs::exists(staging + "/dir")) << "the directory entry was not extracted";

    // Only a directory selected: no drag at all.
    WinSendMsg(info().hList, LM_SELECTITEM, 4, 0);
    WinSendMsg(info().hList, LM_SELECTITEM, 5, 0);
    beginDrag();
    EXPECT_TRUE(idle()) << "no request was posted";
    handlePosted();
    EXPECT_EQ(runner.runs, 1);
    EXPECT_TRUE(idle());
}

TEST_F(DragDropTest, ButtonLetGoOrExtractionFailedNoDragAndNothingLeft) {
    openArchive(kEntries);
    selectRows({3});
    runner.held = false;
    beginDrag();
    ASSERT_TRUE(waitUntil([&] { return idle() && drags().empty(); }));
    EXPECT_EQ(runner.runs, 0);

    // The archive went away under the window: the extraction fails.
    runner.held = true;
    fs::remove(archive);
    beginDrag();
    ASSERT_TRUE(waitUntil([&] { return idle() && !boxes.shown.empty(); }));
    EXPECT_EQ(runner.runs, 0);
    EXPECT_EQ(boxes.shown[0].title, "Error");
    EXPECT_EQ(boxes.shown[0].text.rfind("Unable to extract the selected files.", 0), 0u);
    EXPECT_TRUE(drags().empty());
    EXPECT_EQ(status(), "");
}

// The archiver did its work but nothing it wrote can be dragged (unzip
// leaves out an entry that climbs out of the directory): the drag cannot
// be completed, and says so.
TEST_F(DragDropTest, NothingToOfferSaysTheDragCannotBeCompleted) {
    openArchive({{"../climbs.txt", "[up]"}, {"d.txt", "[d.txt]"}});
    selectRows({0});
    beginDrag();
    ASSERT_TRUE(waitUntil([&] { return idle() && !boxes.shown.empty(); }));
    EXPECT_EQ(runner.runs, 0);
    EXPECT_EQ(boxes.shown[0].title, "Error");
    EXPECT_EQ(boxes.shown[0].text, "Unable to complete the drag operation.");
    EXPECT_TRUE(drags().empty());
    EXPECT_FALSE(fs::exists(fs::path(program->work.extractDirectory()).parent_path() / "climbs.txt"));
}

// The list turns a drag of its rows into WM_BEGINDRAG: a press on a
// selected row and a move past the drag distance start the drag-out.
TEST_F(DragDropTest, DraggingRowsWithTheMouseStartsTheDragOut) {
    openArchive(kEntries);
    selectRows({3});
    ASSERT_TRUE(waitUntil([&] { return list()->selectionModel()->isRowSelected(3); }));
    const QPoint at = list()->visualRect(list()->model()->index(3, 0)).center();
    QTest::mousePress(listViewport(), Qt::LeftButton, Qt::NoModifier, at);
    // The first move makes it a drag, one past the drag distance starts it.
    QTest::mouseMove(listViewport(), at + QPoint(1, 1));
    QTest::mouseMove(listViewport(), at + QPoint(QApplication::startDragDistance() * 3, 10));
    ASSERT_TRUE(waitUntil([&] { return runner.runs == 1 && idle(); }, 10));
    QTest::mouseRelease(listViewport(), Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_EQ(runner.urls.size(), 1u);
    EXPECT_EQ(fs::path(runner.urls[0].toLocalFile().toStdString()).filename(), "d.txt");
}

} // namespace

namespace {

TEST_F(DragDropTest, AFolderSelectedInTheFolderViewArrivesAsTheFolder) {
    openArchive({{"docs/", ""},
                 {"docs/a.txt", "[docs/a]"},
                 {"docs/deep/b.txt", "[docs/deep/b]"},
                 {"x/same.txt", "[x/same]"},
                 {"top.txt", "[top]"}});
    command(209); // the folder view
    auto *pane = client()->findChild<QWidget *>("pelzorFolderView");
    ASSERT_NE(pane, nullptr);
    auto *folders = dynamic_cast<ListBox *>(pane->findChild<QTreeView *>());
    ASSERT_NE(folders, nullptr);
    // docs/ and top.txt, as a click and a control click would.
    ASSERT_EQ(folders->rows()->text(0).substr(0, 5), "docs/");
    ASSERT_EQ(folders->rows()->text(2).substr(0, 7), "top.txt");
    folders->selectRow(0, true);
    folders->selectRow(2, true);
    ASSERT_TRUE(waitUntil([this] { return selectedRows() == 4; }));
    WinSendMsg(folders, WM_BEGINDRAG, 0, 0);
    ASSERT_TRUE(waitUntil([&] { return runner.runs == 1 && idle(); }));
    const std::string staging = drags().at(0);
    ASSERT_EQ(runner.urls.size(), 2u);
    EXPECT_EQ(runner.urls[0].toLocalFile().toStdString(), staging + "/docs");
    EXPECT_EQ(runner.urls[1].toLocalFile().toStdString(), staging + "/top.txt");
    EXPECT_EQ(runner.contents[staging + "/docs/a.txt"], "[docs/a]");
    EXPECT_EQ(runner.contents[staging + "/docs/deep/b.txt"], "[docs/deep/b]");
    EXPECT_EQ(runner.contents.size(), 3u) << "nothing else was extracted";
}

} // namespace
