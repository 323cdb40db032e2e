/*
 * Hands a password from the window's thread to the waiting worker, and decides when an earlier one
 * can answer instead. For KeptPassword, answerFor comes first, given records what the user typed,
 * and requestEnded keeps or drops it.
 */
#include "core/password_handover.h"

#include <chrono>

#include "platform/file_helpers.h"

namespace app {

// An answer already given wins over a stop. stopped() runs with the mutex held, so it must not
// call answer() or wanted() on this object. The wait is timed because a stop doesn't notify.
std::optional<platform::Secret> PasswordHandOver::wait(const std::function<bool()> &stopped) {
    std::unique_lock lock(mutex_);
    while (!given_) {
        if (stopped && stopped()) {
            withdrawn_ = true;
            return std::nullopt;
        }
        answered_.wait_for(lock, std::chrono::milliseconds(kStopCheckMs));
    }
    withdrawn_ = true;
    return std::move(secret_);
}

void PasswordHandOver::answer(std::optional<platform::Secret> secret) {
    {
        std::lock_guard lock(mutex_);
        if (given_ || withdrawn_)
            return; // secret is wiped as it goes
        // Set for Cancel too: an empty secret_ alone wouldn't end the wait.
        given_ = true;
        secret_ = std::move(secret);
    }
    answered_.notify_all();
}

bool PasswordHandOver::wanted() const {
    std::lock_guard lock(mutex_);
    return !given_ && !withdrawn_;
}

std::optional<platform::Secret> KeptPassword::answerFor(const archivers::PasswordQuestion &question,
                                                        std::uint64_t request) {
    const std::string archive = platform::unquoted(question.archive);
    if (request != request_) {
        request_ = request;
        current_.reset();
        currentWasKept_ = false;
    }
    if (question.previousWrong) {
        if (currentWasKept_)
            forget();
        current_.reset();
        currentWasKept_ = false;
        return std::nullopt;
    }
    // Comes before the newPassword test, so a request's later runs reuse the new password just
    // given.
    if (current_ && requestArchive_ == archive)
        return current_->copy();
    if (!kept_ || archive_ != archive || question.newPassword)
        return std::nullopt;
    requestArchive_ = archive;
    current_ = kept_->copy();
    currentWasKept_ = true;
    return kept_->copy();
}

void KeptPassword::given(const archivers::PasswordQuestion &question, std::uint64_t request,
                         const platform::Secret &secret) {
    request_ = request;
    requestArchive_ = platform::unquoted(question.archive);
    current_ = secret.copy();
    currentWasKept_ = false;
}

void KeptPassword::requestEnded(bool wentWell) {
    // A current_ copied from kept_ is already kept. Only a typed one replaces it, under its own
    // archive's name.
    if (wentWell && current_ && !currentWasKept_) {
        archive_ = requestArchive_;
        kept_ = std::move(current_);
    }
    current_.reset();
    currentWasKept_ = false;
    request_ = 0;
}

// Compared unquoted, so the same path with and without quotes counts as one archive.
void KeptPassword::archiveIs(const std::string &archive) {
    if (kept_ && archive_ != platform::unquoted(archive))
        forget();
}

void KeptPassword::forget() {
    kept_.reset();
    archive_.clear();
}

} // namespace app
