// Progress, Cancel and the archiver's words in the real main window, with
// the real unzip behind the worker.
#include <QLocale>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <random>

#include "gui_fixture.h"
#include "window/archiver_output.h"
#include "window/commands.h"
#include "window/contents_view.h"
#include "window/progress_strip.h"
#include "window/run_summary.h"
#include "archivers/file_list.h"

namespace gui_testing {
namespace {

namespace fs = std::filesystem;

QAction *menuItem(app::INFO &info, ULONG id) {
    auto *bar = dynamic_cast<QMenuBar *>(info.hWndMenu);
    for (QAction *pullDown : bar->actions())
        if (QMenu *menu = pullDown->menu())
            for (QAction *item : menu->actions())
                if (item->data().toUInt() == id)
                    return item;
    return nullptr;
}

// The progress figures the worker posts to the window, as they reach it.
inline std::vector<app::WorkProgress> progressSeen;
inline WindowProc progressProc = nullptr;
inline MRESULT recordProgress(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == app::WMP_PROGRESS)
        if (const auto *p = PVOIDFROMMP<const app::WorkProgress>(mp2))
            progressSeen.push_back(*p);
    return progressProc(hwnd, msg, mp1, mp2);
}

class ProgressCancelTest : public MainWindowTest {
protected:
    void recordProgressFigures() {
        progressSeen.clear();
        progressProc = WinSubclassWindow(window.client, recordProgress);
    }

    // Many entries of random bytes, so the extract runs long enough to be
    // seen and stopped.
    std::string bigArchive() {
        const fs::path src = work / "src";
        std::mt19937_64 random(7);
        std::string bytes(kEntrySize, '\0');
        for (int i = 0; i < 1000; ++i) {
            for (auto &b : bytes)
                b = static_cast<char>(random());
            // Appended, not "f" + ...: GCC 12 warns falsely (-Wrestrict) on that in release builds.
            testing_support::writeFile((src / std::string("f").append(std::to_string(i))).string(), bytes);
        }
        const std::string archive = work / "big.zip";
        testing_support::ScopedCwd cwd(work.path());
        EXPECT_EQ(std::system(("zip -q -r '" + archive + "' src").c_str()), 0);
        fs::remove_all(src);
        return archive;
    }

    static constexpr std::uintmax_t kEntrySize = 32 * 1024;

    // How many files an extract into out wrote, and how many of them whole.
    struct Written {
        std::size_t all = 0, whole = 0;
    };
    static Written written(const fs::path &out) {
        Written w;
        for (const auto &e : fs::recursive_directory_iterator(out)) {
            if (!e.is_regular_file())
                continue;
            ++w.all;
            w.whole += e.file_size() == kEntrySize ? 1 : 0;
        }
        return w;
    }

    void extractEverything(const std::string &out) {
        command(app::CMD_SELECT_ALL);
        info().Files = app::selectedEntries(info());
        info().szExtractDir = out;
        info().startOptions.restoreDirs = true;
        app::setStatus(info(), "Extracting files...");
        app::postRequest(info(), app::REQ_EXTRACT);
    }
};

TEST_F(ProgressCancelTest, EscapeStopsAnExtractThatShowsItsProgress) {
    const std::string archive = bigArchive();
    start({archive});
    ASSERT_TRUE(waitUntil([this] { return rows() > 1000; }));
    QAction *cancel = menuItem(info(), app::CMD_CANCEL);
    ASSERT_NE(cancel, nullptr);
    EXPECT_FALSE(cancel->isEnabled()) << "nothing to cancel";

    const std::string out = work / "out";
    extractEverything(out);
    // Every entry: the total is known, so the status has a share.
    ASSERT_TRUE(waitUntil([this] { return status().rfind("Extracting ", 0) == 0 && status().find("% (") != std::string::npos; }))
        << status();
    EXPECT_TRUE(cancel->isEnabled());
    EXPECT_FALSE(menuItem(info(), app::CMD_EXTRACT)->isEnabled());
    EXPECT_FALSE(WinIsWindowEnabled(window.client));

    QTest::keyClick(window.frame.get(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([this] { return idle(); }));
    EXPECT_EQ(status(), "Cancelled.");
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front().text;
    EXPECT_TRUE(shell.opened.empty()) << "a cancelled extract opens no folder";
    EXPECT_TRUE(desktop.shown.empty()) << "a cancelled extract shows no folder";
    EXPECT_FALSE(cancel->isEnabled());
    EXPECT_TRUE(menuItem(info(), app::CMD_EXTRACT)->isEnabled());
    ASSERT_TRUE(fs::exists(out)) << "the first entries were written";
    const Written w = written(out);
    EXPECT_EQ(w.whole, w.all) << "no half-written file";
    EXPECT_LT(w.all, 1000u);
}

// "Extract here" of several archives: Escape stops the one that runs (no
// half-written file), and the archives after it are not started.
TEST_F(ProgressCancelTest, EscapeStopsEveryArchiveOfAnExtractHere) {
    const std::string archive = bigArchive(); // src/f0... : beside itself
    testing_support::writeFile(work / "a.txt", "a");
    testing_support::writeFile(work / "b.txt", "b");
    const std::string second = work / "second.zip"; // two at its top: into "second"
    {
        testing_support::ScopedCwd cwd(work.path());
        ASSERT_EQ(std::system("zip -q second.zip a.txt b.txt"), 0);
    }
    start({"-extracthere", archive, second}, false);
    ASSERT_TRUE(waitUntil([this] { return status().rfind("Extracting ", 0) == 0 && status().find("% (") != std::string::npos; }))
        << status();
    QTest::keyClick(window.frame.get(), Qt::Key_Escape);
    auto *worker = static_cast<QThread *>(info().tidObject);
    ASSERT_TRUE(waitUntil([worker] { return worker->isFinished(); }));
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front().text;
    ASSERT_TRUE(fs::exists(work / "src")) << "the first entries were written";
    const Written w = written(work / "src");
    EXPECT_EQ(w.whole, w.all) << "no half-written file";
    EXPECT_LT(w.all, 1000u);
    EXPECT_FALSE(fs::exists(work / "second")) << "the next archive was not started";
}

TEST_F(ProgressCancelTest, TheStripsCancelButtonStopsTheRun) {
    const std::string archive = bigArchive();
    start({archive});
    ASSERT_TRUE(waitUntil([this] { return rows() > 1000; }));
    extractEverything(work / "out");
    ASSERT_TRUE(waitUntil([this] { return status().find("% (") != std::string::npos; })) << status();
    auto *frame = window.frame.get();
    QPushButton *button = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        button = frame->findChild<QPushButton *>("CancelButton");
        return button && button->isVisible() && button->isEnabled();
    }));
    EXPECT_EQ(button->text().toStdString(), app::kCancelButtonText);
    button->click();
    ASSERT_TRUE(waitUntil([this] { return idle(); }));
    EXPECT_EQ(status(), "Cancelled.");
    EXPECT_FALSE(button->isVisible());
}

// A View of many entries runs one extract per entry; a cancel among them
// ends as quietly as any other: no error box, nothing opened, no copy left.
TEST_F(ProgressCancelTest, CancellingAViewEndsQuietly) {
    const std::string archive = bigArchive();
    start({archive});
    ASSERT_TRUE(waitUntil([this] { return rows() > 1000; }));
    app::writeSetting(program->ini, app::settings::kExtProgram, 1); // opened copies are recorded
    command(app::CMD_SELECT_ALL);
    command(app::CMD_VIEW);
    ASSERT_TRUE(waitUntil([this] { return status().rfind("Extracting (", 0) == 0; })) << status();
    QTest::keyClick(window.frame.get(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([this] { return idle(); }));
    EXPECT_EQ(status(), "Cancelled.");
    for (const Box &b : boxes.shown)
        ADD_FAILURE() << b.text;
    EXPECT_TRUE(shell.opened.empty());
    EXPECT_TRUE(fs::is_empty(program->work.extractDirectory())) << "the copies are gone";
}

// Files of random bytes under work/src, to be added: enough that zip runs
// long enough to be seen and stopped.
std::vector<std::string> bigFiles(const fs::path &dir, int count) {
    std::mt19937_64 random(11);
    std::string bytes(32 * 1024, '\0');
    std::vector<std::string> paths;
    for (int i = 0; i < count; ++i) {
        for (auto &b : bytes)
            b = static_cast<char>(random());
        paths.push_back((dir / std::string("g").append(std::to_string(i))).string());
        testing_support::writeFile(paths.back(), bytes);
    }
    return paths;
}

// zip's temporary files (zi and six characters) in a directory.
std::vector<std::string> zipTemporaries(const fs::path &dir) {
    std::vector<std::string> names;
    for (const auto &e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (name.size() == 8 && name.rfind("zi", 0) == 0)
            names.push_back(name);
    }
    return names;
}

// Presses Cancel once, right after the client has handled the nth message
// of a kind (with a code in mp1, when one is named).
struct CancelHook {
    static inline WindowProc under = nullptr;
    static inline ULONG message = 0;
    static inline int code = 0;
    static inline int nth = 1;
    static inline bool pressed = false;
    static MRESULT proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
        const MRESULT r = under(hwnd, msg, mp1, mp2);
        if (!pressed && msg == message && (code == 0 || SHORT1FROMMP(mp1) == code) && --nth == 0) {
            pressed = true;
            WinSendMsg(hwnd, WM_COMMAND, MPFROMLONG(app::CMD_CANCEL), 0);
        }
        return r;
    }
};

// A Cancel at each point of an add and the re-list after it is honoured:
// while zip runs the add stops (the archive byte for byte as it was);
// after the add's report, in the pause before the re-list, and as the
// re-list is posted, the re-list does not run and ends as a cancelled
// listing does (nothing listed is shown).
struct AddCancelPoint {
    const char *name;
    ULONG message; // Cancel is pressed after the client has handled this message...
    int code;      // ... with this code (0: any)
    int nth;       // ... the nth time
    bool added;    // the add landed
};
void PrintTo(const AddCancelPoint &c, std::ostream *os) { *os << c.name; }

class AddCancelTest : public ProgressCancelTest, public ::testing::WithParamInterface<AddCancelPoint> {};

TEST_P(AddCancelTest, CancelAtEachPointIsHonoured) {
    const AddCancelPoint &c = GetParam();
    const std::string archive = sampleCopy();
    start({archive});
    ASSERT_TRUE(waitUntil([this] { return rows() == 4 && idle(); }));
    const std::string before = testing_support::readFile(archive);
    const std::vector<std::string> files = bigFiles(work / "src", 400);
    const std::string listing = info().szLastCommand;

    CancelHook::message = c.message;
    CancelHook::code = c.code;
    CancelHook::nth = c.nth;
    CancelHook::pressed = false;
    CancelHook::under = WinSubclassWindow(window.client, CancelHook::proc);
    app::postRequest(info(), app::AddRequest{info().szArchive, archivers::FileList::literal(files), std::nullopt, {}});
    ASSERT_TRUE(waitUntil([this] { return CancelHook::pressed && idle(); }));
    WinSubclassWindow(window.client, CancelHook::under);

    EXPECT_EQ(status(), "Cancelled.");
    for (const Box &b : boxes.shown)
        ADD_FAILURE() << b.text;
    EXPECT_TRUE(zipTemporaries(work.path()).empty());
    if (!c.added) {
        EXPECT_TRUE(testing_support::readFile(archive) == before) << "the archive is as it was";
        EXPECT_EQ(rows(), 4) << "the list stays: nothing changed";
        return;
    }
    EXPECT_EQ(entriesOf(archive).size(), 4u + files.size());
    EXPECT_EQ(rows(), 0) << "the re-list was cancelled: nothing listed is shown";
    EXPECT_EQ(title(), "Pelzor");
    EXPECT_EQ(info().szLastCommand.find("unzip"), std::string::npos)
        << "the re-list never ran: the add's command is the last: " << info().szLastCommand;
    EXPECT_NE(info().szLastCommand, listing);
}

const AddCancelPoint kAddCancelPoints[] = {
    {"WhileZipRuns", app::WMP_PROGRESS, app::REQ_ADD, 1, false},
    {"AfterTheAddsReport", app::WMP_DONE, app::REQ_ADD, 1, true},
    // The first disables the window for the add, the second for the re-list.
    {"AsTheRelistIsPosted", app::WMP_DISABLE, 0, 2, true},
};

INSTANTIATE_TEST_SUITE_P(Points, AddCancelTest, ::testing::ValuesIn(kAddCancelPoints),
                         [](const auto &param) { return std::string(param.param.name); });

// Closing the window while an archiver runs stops it as Escape does, then
// the window closes: the worker ends.
TEST_F(ProgressCancelTest, ClosingWhileAnExtractRunsCancelsItThenCloses) {
    const std::string archive = bigArchive();
    start({archive});
    ASSERT_TRUE(waitUntil([this] { return rows() > 1000; }));
    const std::string out = work / "out";
    extractEverything(out);
    ASSERT_TRUE(waitUntil([this] { return status().find("% (") != std::string::npos; })) << status();
    window.frame->close();
    auto *worker = static_cast<app::Worker *>(info().tidObject);
    // Its report comes before its end.
    ASSERT_TRUE(waitUntil([&] { return worker->isFinished() && idle(); })) << "the worker ends with the window";
    EXPECT_EQ(status(), "Cancelled.");
    EXPECT_TRUE(boxes.shown.empty());
    const Written w = written(out);
    EXPECT_EQ(w.whole, w.all) << "no half-written file";
    EXPECT_LT(w.all, 1000u) << "the extract was stopped, not finished";
}

TEST_F(ProgressCancelTest, ClosingWhileAnAddRunsLeavesTheArchiveAsItWas) {
    const std::string archive = sampleCopy();
    start({archive});
    ASSERT_TRUE(waitUntil([this] { return rows() == 4 && idle(); }));
    const std::string before = testing_support::readFile(archive);
    const std::vector<std::string> files = bigFiles(work / "src", 400);
    app::postRequest(info(), app::AddRequest{info().szArchive, archivers::FileList::literal(files), std::nullopt, {}});
    ASSERT_TRUE(waitUntil([this] { return status().rfind("Adding", 0) == 0; })) << status();
    window.frame->close();
    auto *worker = static_cast<app::Worker *>(info().tidObject);
    // Its report comes before its end.
    ASSERT_TRUE(waitUntil([&] { return worker->isFinished() && idle(); })) << "the worker ends with the window";
    EXPECT_EQ(status(), "Cancelled.");
    EXPECT_TRUE(testing_support::readFile(archive) == before) << "the archive is as it was";
    EXPECT_TRUE(zipTemporaries(work.path()).empty());
    for (const std::string &f : files)
        ASSERT_TRUE(fs::exists(f)) << f;
}

// View's report carries its command: "Archiver output..." shows the
// extract that made the copy, not the listing before it.
TEST_F(ProgressCancelTest, ArchiverOutputFollowsAView) {
    const std::string archive = sampleCopy();
    start({archive});
    ASSERT_TRUE(waitUntil([this] { return rows() == 4 && idle(); }));
    app::writeSetting(program->ini, app::settings::kExtProgram, 1); // opened copies are recorded
    int row = 0;
    while (row < rows() && app::entryNameOfRow(info(), row).ends_with("/"))
        ++row;
    ASSERT_LT(row, rows());
    const std::string entry = app::entryNameOfRow(info(), row);
    WinSendMsg(info().hList, LM_SELECTITEM, row, 1);
    command(app::CMD_VIEW);
    ASSERT_TRUE(waitUntil([this] { return !shell.opened.empty() && idle(); }));
    command(app::CMD_ARCHIVER_OUTPUT);
    auto *view = window.frame->findChild<QPlainTextEdit *>();
    ASSERT_NE(view, nullptr);
    const std::string text = view->toPlainText().toStdString();
    EXPECT_EQ(text.rfind("/C \"unzip", 0), 0u) << text;
    EXPECT_EQ(text.rfind("/C \"unzip -qv ", 0), std::string::npos) << text;
    EXPECT_NE(text.find(entry), std::string::npos) << text;
}

TEST(ProgressStatus, NamesOperationShareTimeLeftAndEntry) {
    using namespace std::chrono_literals;
    struct Case {
        int code;
        app::WorkProgress progress;
        const char *text;
    };
    const Case cases[] = {
        {app::REQ_EXTRACT, {"dir/a.txt", 450, 1000}, "Extracting 45% (450 of 1000): dir/a.txt"},
        {app::REQ_DELETE, {"b", 3, 2}, "Deleting 100% (2 of 2): b"}, // never past the whole
        {app::REQ_ADD, {"c d.txt", 12, 0}, "Adding (12): c d.txt"},  // total not known
        // The time left once the run has gone on a few seconds, at its rate so far.
        {app::REQ_EXTRACT, {"a", 450, 1000, 2900ms}, "Extracting 45% (450 of 1000): a"},
        {app::REQ_EXTRACT, {"a", 500, 1000, 120s}, "Extracting 50% (500 of 1000), about 2 min left: a"},
        {app::REQ_EXTRACT, {"a", 900, 1000, 9s}, "Extracting 90% (900 of 1000), a few seconds left: a"},
        {app::REQ_EXTRACT, {"a", 300, 1000, 15s}, "Extracting 30% (300 of 1000), about 40 s left: a"},
        {app::REQ_EXTRACT, {"a", 100, 1000, 1200s}, "Extracting 10% (100 of 1000), about 3 h left: a"},
        {app::REQ_DELETE, {"b", 3, 2, 60s}, "Deleting 100% (2 of 2): b"},  // nothing left
        {app::REQ_ADD, {"c", 12, 0, 60s}, "Adding (12): c"},              // no total, no time
        {app::REQ_EXTRACT, {"a", 0, 1000, 60s}, "Extracting 0% (0 of 1000): a"}, // no rate yet
    };
    for (const Case &c : cases)
        EXPECT_EQ(app::progressStatus(c.code, c.progress), c.text);
}

// A notification only for a run that took longer than the threshold and
// ended while the window was not active.
TEST(RunEnd, NotifiesOnlyALongRunThatEndsWhileTheWindowIsNotActive) {
    using namespace std::chrono_literals;
    struct Case {
        std::chrono::milliseconds took;
        bool active;
        bool notifies;
    };
    const Case cases[] = {{11s, false, true}, {11s, true, false}, {10s, false, false}, {2s, false, false}};
    for (const Case &c : cases)
        EXPECT_EQ(app::notifiesEnd(c.took, c.active, app::kNotifyAfterRun), c.notifies)
            << c.took.count() << " ms, active " << c.active;
}

// Every entry through the Extract dialog's "All files" (no names): the
// list's rows are the total, so the status has a share; at the end the
// status says what was done and the file manager shows what came, and a
// run that ends while the user is elsewhere is told by a notification.
TEST_F(ProgressCancelTest, AnExtractOfEveryEntryShowsItsShareAndEndsSayingWhatItDid) {
    const QLocale was;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const std::string archive = bigArchive();
    start({archive});
    ASSERT_TRUE(waitUntil([this] { return rows() > 1000 && idle(); }));
    recordProgressFigures();
    program->notifyAfter = std::chrono::milliseconds(0);
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(waitUntil([&] { return elsewhere.isActiveWindow(); }));

    const std::string out = work / "out";
    fs::create_directory(out);
    answerDialog([&out](HWND d) {
        WinCheckButton(d, 6, true); // All files
        WinCheckButton(d, 9, true);
        WinSetDlgItemText(d, 7, out);
    });
    command(app::CMD_EXTRACT);
    ASSERT_TRUE(waitUntil([this] { return idle(); }));
    for (const Box &b : boxes.shown)
        ADD_FAILURE() << b.text;
    ASSERT_FALSE(progressSeen.empty());
    for (const app::WorkProgress &p : progressSeen)
        ASSERT_EQ(p.total, 1001u) << "src/ and its 1,000 files";
    const std::string said = "Extracted 1,000 files (31.3 MiB) to " + out;
    EXPECT_EQ(status(), said);
    EXPECT_EQ(desktop.shown, (std::vector<RecordingDesktop::Shown>{{out, {out + "/src"}}}));
    EXPECT_TRUE(shell.opened.empty());
    EXPECT_EQ(desktop.notified, std::vector<std::string>{"Pelzor: " + said});
    QLocale::setDefault(was);
}

// While the user looks at the window, no notification, however long the run.
TEST_F(ProgressCancelTest, NoNotificationWhileTheWindowIsActive) {
    start({sampleCopy()});
    ASSERT_TRUE(waitUntil([this] { return rows() == 4 && idle(); }));
    program->notifyAfter = std::chrono::milliseconds(0);
    window.frame->activateWindow();
    ASSERT_TRUE(waitUntil([this] { return window.frame->isActiveWindow(); }));
    extractEverything(work / "out");
    ASSERT_TRUE(waitUntil([this] { return idle(); }));
    EXPECT_EQ(status().rfind("Extracted 3 files (753 bytes) to ", 0), 0u) << status();
    EXPECT_TRUE(desktop.notified.empty()) << desktop.notified.front();
}

// An add's and a delete's end text stays once the list has been read again
// (the list's re-reading and the search for encrypted entries after it).
TEST_F(ProgressCancelTest, AChangeSaysWhatItDidAfterTheListIsReadAgain) {
    const std::string archive = sampleCopy();
    start({archive});
    ASSERT_TRUE(waitUntil([this] { return rows() == 4 && idle(); }));
    WinSendMsg(info().hList, LM_SELECTITEM, 0, 1);
    WinSendMsg(info().hList, LM_SELECTITEM, 3, 1);
    answerDialog([](HWND d) { WinCheckButton(d, 4, true); });
    command(app::CMD_DELETE);
    ASSERT_TRUE(waitUntil([this] { return idle() && rows() == 2; }));
    EXPECT_EQ(status(), "Deleted 2 entries from " + archive);

    testing_support::writeFile(work / "new.txt", "new\n");
    answerDialog([](HWND d) { WinSetDlgItemText(d, 3, "new.txt"); });
    command(app::CMD_ADD);
    ASSERT_TRUE(waitUntil([this] { return idle() && rows() == 3; }));
    EXPECT_EQ(status(), "Added 1 entry to " + archive);
    for (const Box &b : boxes.shown)
        ADD_FAILURE() << b.text;
}

TEST_F(ProgressCancelTest, ArchiverOutputShowsTheLastCommandAndAllItPrinted) {
    start({});
    command(app::CMD_ARCHIVER_OUTPUT);
    auto *view = window.frame->findChild<QPlainTextEdit *>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->toPlainText().toStdString(), app::kNoCommandYet);
    EXPECT_TRUE(view->isReadOnly());

    const std::string sample = sampleCopy();
    answers.push_back(sample);
    command(app::CMD_OPEN);
    ASSERT_TRUE(waitUntil([this] { return rows() == 4 && idle(); }));
    command(app::CMD_ARCHIVER_OUTPUT);
    const std::string text = view->toPlainText().toStdString();
    EXPECT_EQ(text.rfind("/C \"unzip -qv ", 0), 0u) << text;
    for (const auto &name : entriesOf(sample))
        EXPECT_NE(text.find(name), std::string::npos) << name;
    EXPECT_EQ(window.frame->findChildren<QPlainTextEdit *>().size(), 1) << "one window, brought up to date";
}

// A listing of many entries is not carried whole: "Archiver output..."
// shows its end (where what went wrong would stand) and says what was
// left out.
TEST_F(ProgressCancelTest, ArchiverOutputOfALongListingKeepsItsEnd) {
    const fs::path src = work / "many";
    for (int i = 0; i < 3000; ++i)
        testing_support::writeFile((src / (std::to_string(i) + std::string(120, 'n'))).string(), "x");
    const std::string archive = work / "many.zip";
    {
        testing_support::ScopedCwd cwd(work.path());
        ASSERT_EQ(std::system(("zip -q -r '" + archive + "' many").c_str()), 0);
    }
    start({archive});
    ASSERT_TRUE(waitUntil([this] { return rows() > 3000 && idle(); }));
    command(app::CMD_ARCHIVER_OUTPUT);
    auto *view = window.frame->findChild<QPlainTextEdit *>();
    ASSERT_NE(view, nullptr);
    const std::string text = view->toPlainText().toStdString();
    EXPECT_EQ(text.rfind("/C \"unzip -qv ", 0), 0u) << text.substr(0, 200);
    EXPECT_NE(text.find(" bytes are left out)"), std::string::npos);
    EXPECT_NE(text.find("3001 files"), std::string::npos) << text.substr(text.size() - std::min<std::size_t>(text.size(), 300));
    EXPECT_LT(text.size(), 300u * 1024);
}

TEST_F(ProgressCancelTest, ErrorBoxOffersTheArchiversWords) {
    start({});
    const std::string broken = work / "broken.zip";
    testing_support::writeFile(broken, "this is not a zip archive\n");
    answers.push_back(broken);
    command(app::CMD_OPEN);
    ASSERT_TRUE(waitUntil([this] { return !boxes.shown.empty() && idle(); }));
    const std::string &details = boxes.shown.front().details;
    EXPECT_EQ(details.rfind("/C \"unzip -qv ", 0), 0u) << details;
    EXPECT_NE(details.find("End-of-central-directory signature not found"), std::string::npos) << details;
}

} // namespace
} // namespace gui_testing
