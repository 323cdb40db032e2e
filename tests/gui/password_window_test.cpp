// Encrypted archives in the real window: the worker's questions reach the
// window, which asks with the password dialog (or, where the test says,
// a recording stand-in for it), keeps a right password for the open
// archive, and never shows the password anywhere. Real zip, unzip and 7z;
// the archives are made by the test itself.
#include <QLineEdit>
#include <QPointer>
#include <dirent.h>
#include <filesystem>

#include "core/password_handover.h"
#include "core/viewing.h"
#include "dialogs/password.h"
#include "platform/frame.h"
#include "platform/process.h"
#include "platform/text_view.h"
#include "viewer/viewer.h"
#include "window/archiver_output.h"
#include "window/commands.h"
#include "window/contents_view.h"
#include "window/window_state.h"

#include "tests/gui/gui_fixture.h"
#include "tests/gui/viewer_windows.h"

namespace {

using namespace gui_testing;
using testing_support::readFile;
using testing_support::ScopedCwd;
using testing_support::writeFile;
namespace fs = std::filesystem;

constexpr const char *kPassword = "r1ght pass";
// ZIP's old encryption checks a password by one byte of a random header, so
// about one archive in 256 takes a wrong one until the data fails its CRC:
// makeZip makes archives that refuse this one at the check.
constexpr const char *kWrongPassword = "wrong";
const std::string kSecretText(100000, 'S');

class PasswordWindowTest : public MainWindowTest {
protected:
    void TearDown() override {
        closeViewers();
        MainWindowTest::TearDown();
    }

    // A ZIP with a plain entry and an encrypted one, made with zip -P.
    std::string makeZip(const std::string &name, const char *password = kPassword) {
        const std::string src = work / "src";
        writeFile(src + "/plain.txt", "plain\n");
        writeFile(src + "/secret.txt", kSecretText);
        const std::string archive = work / name;
        ScopedCwd cwd(src);
        for (int attempt = 0; attempt < 20; ++attempt) {
            fs::remove(archive);
            EXPECT_EQ(platform::runProcess({"zip", "-q", archive, "plain.txt"}, "").code, 0);
            EXPECT_EQ(platform::runProcess({"zip", "-q", "-P", password, archive, "secret.txt"}, "").code, 0);
            const std::string out = work / "unzip-t.out";
            platform::runProcess({"unzip", "-t", "-P", kWrongPassword, archive, "secret.txt"}, out);
            if (readFile(out).find("incorrect password") != std::string::npos)
                break;
        }
        return archive;
    }

    // The password dialog answered by the test: each question recorded, and
    // answered from the queue (nothing: Cancel). onQuestion runs first, while
    // the archiver waits at its prompt.
    void answerQuestions(std::deque<std::optional<std::string>> given) {
        queue = std::move(given);
        program->askPassword = [this](HWND, app::INFO &, const archivers::PasswordQuestion &q)
            -> std::optional<platform::Secret> {
            questions.push_back(q);
            if (onQuestion)
                onQuestion(q);
            if (queue.empty()) {
                ADD_FAILURE() << "unexpected question for " << q.archive;
                return std::nullopt;
            }
            std::optional<std::string> answer = queue.front();
            queue.pop_front();
            if (!answer)
                return std::nullopt;
            return platform::Secret(answer->data(), answer->size());
        };
    }

    void openAndWait(const std::string &archive) {
        start({archive});
        ASSERT_TRUE(waitUntil([this] { return rows() > 0 && idle(); }));
    }
    // Opens another archive in the running window, as Open does.
    void openOther(const std::string &archive) {
        info().szArchive = archive;
        app::postRequest(info(), app::REQ_OPEN);
        ASSERT_TRUE(waitUntil([this] { return idle(); }));
    }
    void extractAllTo(const std::string &target) {
        fs::create_directories(target);
        app::ExtractRequest request{info().szArchive, std::nullopt, {}, target, std::nullopt};
        request.options.keepExisting = false;
        app::postRequest(info(), std::move(request));
        ASSERT_TRUE(waitUntil([this] { return idle(); }));
    }
    std::vector<bool> wrongFlags() const {
        std::vector<bool> flags;
        for (const auto &q : questions)
            flags.push_back(q.previousWrong);
        return flags;
    }

    std::deque<std::optional<std::string>> queue;
    std::vector<archivers::PasswordQuestion> questions;
    std::function<void(const archivers::PasswordQuestion &)> onQuestion;
};

// The real dialog: the question reaches the window, which shows the
// dialog with the archive's and the entry's names; what is typed there
// extracts the encrypted entry.
TEST_F(PasswordWindowTest, TheDialogAsksAndItsAnswerExtracts) {
    const std::string archive = makeZip("mixed.zip");
    openAndWait(archive);
    std::string archiveLine;
    std::string entryLine;
    answerDialog([&](HWND d) {
        archiveLine = WinQueryDlgItemText(d, dialogs::password::ID_ARCHIVE);
        entryLine = WinQueryDlgItemText(d, dialogs::password::ID_ENTRY);
        dynamic_cast<QLineEdit *>(WinWindowFromID(d, dialogs::password::ID_PASSWORD))->setText(kPassword);
    });
    const std::string target = work / "out";
    extractAllTo(target);
    EXPECT_EQ(archiveLine, "Archive: " + archive);
    EXPECT_EQ(entryLine, "Entry: secret.txt");
    EXPECT_EQ(readFile(target + "/secret.txt"), kSecretText);
    EXPECT_EQ(readFile(target + "/plain.txt"), "plain\n");
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown[0].text;
}

// A cancel that comes from elsewhere while the dialog is up (here: the
// worker told to cancel, as a signal does) closes the dialog as Cancel.
TEST_F(PasswordWindowTest, ACancelFromElsewhereClosesTheDialog) {
    const std::string archive = makeZip("mixed.zip");
    const std::string before = readFile(archive);
    openAndWait(archive);
    bool dialogShown = false;
    QTimer watcher; // reacts to the dialog's appearance
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto *dialog = dynamic_cast<PmDialog *>(QApplication::activeModalWidget());
        if (!dialog || dialogShown)
            return;
        dialogShown = true;
        static_cast<app::Worker *>(info().tidObject)->cancel();
    });
    watcher.start(5);
    const std::string target = work / "out";
    extractAllTo(target);
    EXPECT_TRUE(dialogShown);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(status(), archivers::kCancelled);
    EXPECT_FALSE(fs::exists(target + "/secret.txt"));
    EXPECT_EQ(readFile(archive), before);
}

// Wrong then right asks again saying so; Cancel at the prompt stops the
// extract as a Cancel: no box, no partial file, the archive as it was.
TEST_F(PasswordWindowTest, WrongAsksAgainAndCancelStopsCleanly) {
    const struct {
        const char *name;
        std::deque<std::optional<std::string>> answers;
        std::vector<bool> previousWrong;
        bool extracted;
    } cases[] = {
        {"right", {kPassword}, {false}, true},
        {"wrong then right", {kWrongPassword, kPassword}, {false, true}, true},
        {"cancel", {std::nullopt}, {false}, false},
    };
    start({});
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string archive = makeZip(std::string(c.name) + ".zip");
        const std::string before = readFile(archive);
        questions.clear();
        boxes.shown.clear();
        openOther(archive);
        answerQuestions(c.answers);
        const std::string target = work / (std::string(c.name) + " out");
        extractAllTo(target);
        EXPECT_EQ(wrongFlags(), c.previousWrong);
        EXPECT_EQ(fs::exists(target + "/secret.txt"), c.extracted);
        if (c.extracted) {
            EXPECT_EQ(readFile(target + "/secret.txt"), kSecretText);
        }
        EXPECT_EQ(readFile(archive), before);
        EXPECT_TRUE(boxes.shown.empty()) << boxes.shown[0].text;
        if (c.extracted)
            EXPECT_EQ(status().rfind("Extracted ", 0), 0u) << status();
        else
            EXPECT_EQ(status(), archivers::kCancelled);
        EXPECT_EQ(rows(), 2) << "the list is still there";
    }
}

// A right password is kept for the open archive: the next operation on it
// does not ask. Opening another archive drops it, and the first archive
// asks again once it is open again.
TEST_F(PasswordWindowTest, KeepsTheRightPasswordForTheOpenArchiveOnly) {
    const std::string first = makeZip("first.zip");
    const std::string second = makeZip("second.zip", "other");
    openAndWait(first);
    answerQuestions({kPassword, kPassword});
    extractAllTo(work / "one");
    extractAllTo(work / "two");
    EXPECT_EQ(questions.size(), 1u) << "the second extract answered from the kept password";
    EXPECT_EQ(readFile(work / "two/secret.txt"), kSecretText);
    EXPECT_TRUE(info().keptPassword.holds());

    openOther(second);
    EXPECT_FALSE(info().keptPassword.holds()) << "another archive is open";
    openOther(first);
    extractAllTo(work / "three");
    EXPECT_EQ(questions.size(), 2u);
    EXPECT_EQ(readFile(work / "three/secret.txt"), kSecretText);

    command(app::CMD_CLOSE);
    EXPECT_FALSE(info().keptPassword.holds()) << "closing drops it";
}

// A kept password that has become wrong (the archive changed behind the
// window's back) is asked for again, saying so.
TEST_F(PasswordWindowTest, AKeptPasswordFoundWrongIsAskedForAgain) {
    const std::string archive = makeZip("mixed.zip");
    openAndWait(archive);
    answerQuestions({kPassword, "n3w"});
    extractAllTo(work / "one");
    fs::remove(archive);
    makeZip("mixed.zip", "n3w");
    extractAllTo(work / "two");
    EXPECT_EQ(wrongFlags(), (std::vector<bool>{false, true}));
    EXPECT_EQ(readFile(work / "two/secret.txt"), kSecretText);
}

// View, and the file manager's "Extract files..." (the -extract form), ask
// the same way.
TEST_F(PasswordWindowTest, ViewAsks) {
    const std::string archive = makeZip("mixed.zip");
    openAndWait(archive);
    answerQuestions({kPassword});
    WinSendMsg(info().hList, LM_SELECTITEM, rowOf("secret.txt"), 1);
    command(app::CMD_VIEW);
    ASSERT_TRUE(waitUntil([this] { return idle() && !viewerTexts().empty(); }));
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_EQ(viewerTexts(), std::vector<std::string>{kSecretText});
}

TEST_F(PasswordWindowTest, CommandLineExtractAsks) {
    const std::string archive = makeZip("mixed.zip");
    const std::string target = work / "out";
    start({"-extract", archive, target}, false);
    answerQuestions({kPassword});
    auto *worker = static_cast<QThread *>(info().tidObject);
    ASSERT_TRUE(waitUntil([worker] { return worker->isFinished(); }));
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_EQ(readFile(target + "/secret.txt"), kSecretText);
}

// Adding with encryption asks for a new password; what was added opens
// with it, and the window keeps it for the archive.
TEST_F(PasswordWindowTest, AddWithEncryptionAsksForANewPassword) {
    const std::string archive = makeZip("mixed.zip");
    openAndWait(archive);
    writeFile(work / "added.txt", "added and encrypted\n");
    answerQuestions({"n3w pass"});
    app::AddRequest add{info().szArchive, archivers::FileList::chosen({work / "added.txt"}), std::nullopt, {}};
    add.options.encrypt = true;
    app::postRequest(info(), std::move(add));
    ASSERT_TRUE(waitUntil([this] { return idle() && rows() == 3; }));
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_TRUE(questions[0].newPassword);
    const std::string out = work / "check.txt";
    EXPECT_EQ(platform::runProcess({"unzip", "-P", "n3w pass", "-p", archive, "added.txt"}, out).code, 0);
    EXPECT_EQ(readFile(out), "added and encrypted\n");
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown[0].text;
}

// A 7z archive that hides its names asks before it can be listed; the
// answer lists it and then extracts from it.
TEST_F(PasswordWindowTest, SevenZipWithHiddenNamesAsksToOpen) {
    const std::string src = work / "src";
    writeFile(src + "/hidden name.txt", "behind the password\n");
    const std::string archive = work / "hidden.7z";
    {
        ScopedCwd cwd(src);
        const std::string pass = std::string("-p") + kPassword; // the test's own fixture
        ASSERT_EQ(platform::runProcess({"7z", "a", "-y", "-mhe=on", pass, archive, "hidden name.txt"},
                                       work / "7z.out").code, 0);
    }
    start({});
    answerQuestions({kWrongPassword, kPassword});
    openOther(archive);
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(wrongFlags(), (std::vector<bool>{false, true}));
    EXPECT_EQ(app::entryNameOfRow(info(), 0), "hidden name.txt");
    extractAllTo(work / "out");
    EXPECT_EQ(questions.size(), 2u) << "the open's password was kept";
    EXPECT_EQ(readFile(work / "out/hidden name.txt"), "behind the password\n");
}

// Every readable command line and environment of the machine's processes.
std::string allProcessText() {
    std::string text;
    DIR *proc = ::opendir("/proc");
    for (dirent *e = proc ? ::readdir(proc) : nullptr; e; e = ::readdir(proc)) {
        if (e->d_name[0] < '0' || e->d_name[0] > '9')
            continue;
        for (const char *file : {"/cmdline", "/environ"})
            text += readFile(std::string("/proc/") + e->d_name + file) + "\n";
    }
    if (proc)
        ::closedir(proc);
    return text;
}

// The password is in no process's command line or environment while the
// archiver waits at its prompt, nor in the capture file, the archiver's
// output the user can open, or an error box, after a wrong and a right one.
TEST_F(PasswordWindowTest, ThePasswordGoesNowhereElse) {
    const std::string archive = makeZip("mixed.zip");
    openAndWait(archive);
    const std::string wrong = "wr0ng-" + std::to_string(::getpid());
    std::vector<std::string> seen;
    onQuestion = [&](const archivers::PasswordQuestion &) {
        const std::string all = allProcessText();
        EXPECT_NE(all.find("unzip"), std::string::npos) << "the archiver is seen waiting";
        for (const std::string &p : {wrong, std::string(kPassword)})
            EXPECT_EQ(all.find(p), std::string::npos) << p;
        seen.push_back(all);
    };
    answerQuestions({wrong, kPassword});
    extractAllTo(work / "out");
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(readFile(work / "out/secret.txt"), kSecretText);
    const std::string afterwards = allProcessText() + readFile(program->work.capturePath()) +
                                   app::archiverOutputText(info().szLastCommand, info().szLastOutput);
    EXPECT_NE(afterwards.find("password"), std::string::npos) << "the prompts are shown";
    for (const std::string &p : {wrong, std::string(kPassword)})
        EXPECT_EQ(afterwards.find(p), std::string::npos) << p;
    for (const Box &b : boxes.shown)
        EXPECT_EQ((b.text + b.details).find(kPassword), std::string::npos);
}

} // namespace
