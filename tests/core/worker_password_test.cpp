// The worker asks the window for passwords: the question goes out as a
// value, the run waits for the answer on the question's own hand-over, and
// Cancel, a cancel of the request and the worker's stop all wake it as
// Cancel. Real zip and unzip; the archive is made by the test with zip -P.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>

#include "core/password_handover.h"
#include "core/requests.h"
#include "core/worker.h"
#include "platform/profile.h"
#include "platform/work_dir.h"
#include "tests/core/core_test_support.h"

namespace {

using app_testing::pumpUntil;

namespace fs = std::filesystem;
using testing_support::readFile;
using testing_support::TempDir;
using testing_support::writeFile;

// The client as far as passwords go: each question is recorded; it is
// answered from the queue (a string, or nothing for Cancel), or held
// unanswered while the queue is empty.
class AskingClient : public QObject {
public:
    std::vector<archivers::PasswordQuestion> questions;
    std::deque<std::optional<std::string>> answers;
    std::vector<app::PasswordReply> held;
    std::vector<std::pair<platform::ULONG, app::WorkResult>> reports;

protected:
    bool event(QEvent *e) override {
        const platform::PmEvent *pm = platform::messageOf(e);
        if (!pm)
            return QObject::event(e);
        if (pm->msg == app::WMP_PASSWORD) {
            auto *ask = platform::PVOIDFROMMP<app::PasswordAsk>(pm->mp2);
            questions.push_back(ask->question);
            if (answers.empty()) {
                held.push_back(std::move(ask->reply));
                return true;
            }
            std::optional<std::string> answer = answers.front();
            answers.pop_front();
            ask->reply.answer(answer ? std::optional<platform::Secret>(platform::Secret(answer->data(), answer->size()))
                                     : std::nullopt);
            return true;
        }
        if (pm->msg == app::WMP_DONE || pm->msg == app::WMP_FAILED) {
            auto *result = platform::PVOIDFROMMP<app::WorkResult>(pm->mp2);
            if (platform::SHORT1FROMMP(pm->mp1) != app::REQ_READY && result)
                reports.emplace_back(pm->msg, std::move(*result));
        }
        return true;
    }
};

class WorkerPasswordTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(work.ok());
        writeFile(dir / "src/plain.txt", "plain text\n");
        writeFile(dir / "src/secret.txt", std::string(200000, 's'));
        testing_support::ScopedCwd cwd(dir.path() / "src");
        ASSERT_EQ(app_testing::runArchiver({"zip", "-q", archive, "plain.txt"}), 0);
        ASSERT_EQ(app_testing::runArchiver({"zip", "-q", "-P", "right", archive, "secret.txt"}), 0);
        before = readFile(archive);
        worker = std::make_unique<app::Worker>(
            &client, archivers::ArchiverContext{ini, runner, work.capturePath(), work.contentsListPath()});
        ASSERT_TRUE(pumpUntil([this] { return worker->objectWindow() != nullptr; }));
    }
    void TearDown() override {
        if (worker)
            worker->stop();
    }

    std::uint64_t extractAll() {
        fs::create_directories(target);
        app::ExtractRequest request{archive, std::nullopt, {}, target, std::nullopt};
        request.options.keepExisting = false;
        return worker->post(app::WorkRequest{std::move(request)});
    }
    const app::WorkResult &awaitReport() {
        EXPECT_TRUE(pumpUntil([this] { return !client.reports.empty(); })) << "no report";
        return client.reports.back().second;
    }

    TempDir dir;
    platform::Profile ini{dir / "Pelzor.ini"};
    platform::WorkDirectory work;
    archivers::ProcessRunner runner;
    std::string archive = dir / "mixed.zip";
    std::string target = dir / "out";
    std::string before;
    AskingClient client;
    std::unique_ptr<app::Worker> worker;
};

// The user's answers in turn: the questions they were given, and what the
// extract came to.
TEST_F(WorkerPasswordTest, ExtractAsksUntilRightOrCancelled) {
    const struct {
        const char *name;
        std::vector<std::optional<std::string>> answers;
        std::vector<bool> previousWrong; // of each question asked
        bool extracted;
    } cases[] = {
        {"right", {"right"}, {false}, true},
        {"wrong then right", {"wrong", "right"}, {false, true}, true},
        {"cancel", {std::nullopt}, {false}, false},
        {"wrong then cancel", {"wrong", std::nullopt}, {false, true}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(target);
        client.reports.clear();
        client.questions.clear();
        client.answers.assign(c.answers.begin(), c.answers.end());
        ASSERT_NE(extractAll(), 0u);
        const app::WorkResult &result = awaitReport();
        ASSERT_EQ(client.questions.size(), c.previousWrong.size());
        for (std::size_t i = 0; i < c.previousWrong.size(); ++i) {
            EXPECT_EQ(client.questions[i].archive, archive);
            EXPECT_EQ(client.questions[i].entry, "secret.txt");
            EXPECT_EQ(client.questions[i].previousWrong, c.previousWrong[i]);
            EXPECT_FALSE(client.questions[i].newPassword);
        }
        EXPECT_EQ(client.reports.back().first, c.extracted ? app::WMP_DONE : app::WMP_FAILED) << result.detail;
        EXPECT_EQ(result.cancelled, !c.extracted);
        EXPECT_EQ(fs::exists(target + "/secret.txt"), c.extracted);
        if (c.extracted) {
            EXPECT_EQ(readFile(target + "/secret.txt"), std::string(200000, 's'));
        }
        EXPECT_EQ(readFile(archive), before);
    }
}

// A question nobody answers: a cancel of the request, or the worker's stop,
// wakes the run as a Cancel; nothing half-extracted is left.
TEST_F(WorkerPasswordTest, CancelAndStopWakeAnUnansweredQuestion) {
    for (const bool stop : {false, true}) {
        SCOPED_TRACE(stop ? "stop" : "cancel");
        fs::remove_all(target);
        client.reports.clear();
        client.held.clear();
        ASSERT_NE(extractAll(), 0u);
        ASSERT_TRUE(pumpUntil([this] { return !client.held.empty(); }));
        EXPECT_TRUE(client.held.back().wanted());
        if (stop)
            worker->stop();
        else
            worker->cancel();
        const app::WorkResult &result = awaitReport();
        EXPECT_TRUE(result.cancelled);
        EXPECT_FALSE(client.held.back().wanted()) << "the worker no longer waits";
        EXPECT_FALSE(fs::exists(target + "/secret.txt"));
        EXPECT_EQ(readFile(archive), before);
    }
}

// Adding with encryption asks for a new password; the entries added open
// with it and with nothing else.
TEST_F(WorkerPasswordTest, AddWithEncryptionAsksForANewPassword) {
    writeFile(dir / "src/new.txt", "new and secret\n");
    client.answers = {std::string("n3w pass")};
    app::AddRequest add{archive, archivers::FileList::chosen({dir / "src/new.txt"}), std::nullopt, {}};
    add.options.encrypt = true;
    ASSERT_NE(worker->post(app::WorkRequest{std::move(add)}), 0u);
    const app::WorkResult &result = awaitReport();
    EXPECT_EQ(client.reports.back().first, app::WMP_DONE) << result.detail;
    ASSERT_EQ(client.questions.size(), 1u);
    EXPECT_TRUE(client.questions[0].newPassword);
    const std::string out = dir / "check.txt";
    EXPECT_EQ(app_testing::runArchiver({"unzip", "-P", "n3w pass", "-p", archive, "new.txt"}, out), 0);
    EXPECT_EQ(readFile(out), "new and secret\n");
    EXPECT_NE(app_testing::runArchiver({"unzip", "-P", "other", "-p", archive, "new.txt"}, out), 0);
}

} // namespace

namespace {

// The window's kept password, step by step: which questions it answers
// without asking, and when it lets go.
TEST(KeptPasswordTest, AnswersOnlyWhatItMay) {
    using Q = archivers::PasswordQuestion;
    const auto secret = [](const char *text) { return platform::Secret(text, std::strlen(text)); };
    const auto text = [](const std::optional<platform::Secret> &s) {
        return s ? std::string(s->data(), s->size()) : std::string("<ask>");
    };
    app::KeptPassword kept;
    // Request 1 asks the user; its later runs reuse the answer; it ends well.
    EXPECT_EQ(text(kept.answerFor(Q{"/a.zip", "x", false, false}, 1)), "<ask>");
    kept.given(Q{"/a.zip", "x", false, false}, 1, secret("pw"));
    EXPECT_EQ(text(kept.answerFor(Q{"/a.zip", "y", false, false}, 1)), "pw");
    EXPECT_FALSE(kept.holds()) << "kept only once the request has ended well";
    kept.requestEnded(true);
    EXPECT_TRUE(kept.holds());
    // The next request on the archive is answered; another archive and a
    // new password are not; a quoted path is the same archive.
    EXPECT_EQ(text(kept.answerFor(Q{"\"/a.zip\"", "x", false, false}, 2)), "pw");
    EXPECT_EQ(text(kept.answerFor(Q{"/b.zip", "x", false, false}, 3)), "<ask>");
    EXPECT_EQ(text(kept.answerFor(Q{"/a.zip", "", false, true}, 4)), "<ask>");
    kept.requestEnded(false);
    EXPECT_TRUE(kept.holds()) << "a failed request that did not use it leaves it";
    // Found wrong: forgotten, and the user is asked; an answer of a request
    // that failed is not kept.
    EXPECT_EQ(text(kept.answerFor(Q{"/a.zip", "x", false, false}, 5)), "pw");
    EXPECT_EQ(text(kept.answerFor(Q{"/a.zip", "x", true, false}, 5)), "<ask>");
    EXPECT_FALSE(kept.holds());
    kept.given(Q{"/a.zip", "x", true, false}, 5, secret("new"));
    kept.requestEnded(false);
    EXPECT_FALSE(kept.holds());
    // Another archive opened drops it; the same one keeps it.
    kept.given(Q{"/a.zip", "x", false, false}, 6, secret("pw"));
    kept.requestEnded(true);
    kept.archiveIs("\"/a.zip\"");
    EXPECT_TRUE(kept.holds());
    kept.archiveIs("/b.zip");
    EXPECT_FALSE(kept.holds());
}

} // namespace
