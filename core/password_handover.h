#pragma once
// Passwords between the worker and the window. An archiver's question goes
// to the window as a value (WMP_PASSWORD, a PasswordAsk); the answer comes
// back through the one hand-over made for that question, which the worker
// waits on. The window keeps the password that opened its archive
// (KeptPassword) for that archive's next operations.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "archivers/password.h"
#include "platform/secret.h"

namespace app {

// One question's answer, given once on the window's thread and taken on the
// worker's.
class PasswordHandOver {
public:
    // The worker: the answer (nothing for Cancel), or nothing as soon as
    // stopped() says so; stopped is asked every kStopCheckMs meanwhile.
    std::optional<platform::Secret> wait(const std::function<bool()> &stopped);
    // The window: the first answer counts; a later one, or one after the
    // worker stopped waiting, is wiped.
    void answer(std::optional<platform::Secret> secret);
    // Whether the worker still waits for it.
    bool wanted() const;

    static constexpr int kStopCheckMs = 50;

private:
    mutable std::mutex mutex_;
    std::condition_variable answered_;
    bool given_ = false;
    bool withdrawn_ = false;
    std::optional<platform::Secret> secret_;
};

// The window's means to answer one question, once. Dropped unanswered (a
// window that ends, a message never handled), it answers Cancel.
class PasswordReply {
public:
    explicit PasswordReply(std::shared_ptr<PasswordHandOver> handOver) : handOver_(std::move(handOver)) {}
    PasswordReply(PasswordReply &&) noexcept = default;
    PasswordReply &operator=(PasswordReply &&other) noexcept {
        if (this != &other) {
            answer(std::nullopt);
            handOver_ = std::move(other.handOver_);
        }
        return *this;
    }
    ~PasswordReply() { answer(std::nullopt); }

    void answer(std::optional<platform::Secret> secret) {
        if (auto handOver = std::move(handOver_))
            handOver->answer(std::move(secret));
    }
    bool wanted() const { return handOver_ && handOver_->wanted(); }

private:
    std::shared_ptr<PasswordHandOver> handOver_;
};

// WMP_PASSWORD's value: the question, the request it comes from, and how to
// answer it.
struct PasswordAsk {
    archivers::PasswordQuestion question;
    std::uint64_t request = 0; // the asking request's number (Worker::post)
    PasswordReply reply;
};

// The password the window keeps for its open archive. The last answer of a
// request answers that request's later questions (its next runs: an add
// split in several encrypts all with one password); once the
// request has ended well, it is kept and answers the archive's next
// requests without asking (a new password is always asked for). A question that says the answer was wrong is
// always put to the user, and a kept password found wrong is forgotten.
// Dropped (wiped) when another archive is opened or the archive is closed,
// and with the window.
class KeptPassword {
public:
    // An answer without asking, when there is one for the question.
    std::optional<platform::Secret> answerFor(const archivers::PasswordQuestion &question, std::uint64_t request);
    // The user's answer to the request's question.
    void given(const archivers::PasswordQuestion &question, std::uint64_t request, const platform::Secret &secret);
    // The running request's end: its last answer is kept when it went well.
    void requestEnded(bool wentWell);
    // The archive now open (or none): what is kept for another is wiped.
    void archiveIs(const std::string &archive);
    void forget();

    bool holds() const { return kept_.has_value(); }

private:
    std::string archive_; // the kept one's, unquoted
    std::optional<platform::Secret> kept_;
    // The running request's last answer, and whether it came from kept_.
    std::uint64_t request_ = 0;
    std::string requestArchive_;
    std::optional<platform::Secret> current_;
    bool currentWasKept_ = false;
};

} // namespace app
