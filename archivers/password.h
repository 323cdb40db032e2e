#pragma once
// Passwords for the archivers' own prompts: the program runs on a terminal,
// its prompt (a line of the back-end's table) is answered with what the
// caller's source gives, typed on that terminal and nowhere else. One
// password is asked once per run; a wrong one is asked for again, saying so.
#include <optional>
#include <string>
#include <string_view>

#include "archivers/backend.h"
#include "platform/process.h"
#include "platform/secret.h"
#include "platform/translation.h"

namespace archivers {

struct PasswordQuestion {
    std::string archive;        // the archive's path
    std::string entry;          // the entry the program names; "" when it names none
    bool previousWrong = false; // the answer before was wrong
    bool newPassword = false;   // for entries being added (the caller asks twice)
};

// The caller's side (the worker asks the user): a password, or nothing for
// Cancel.
class PasswordSource {
public:
    virtual ~PasswordSource() = default;
    virtual std::optional<platform::Secret> password(const PasswordQuestion &question) = 0;
};

// The password of one operation's runs, while they last.
struct HeldPassword {
    std::optional<platform::Secret> secret;
    bool wrong = false; // the program said so after it was given
};

// The prompt of the table that the unfinished line is, if any; entry is
// set to the name it asks for.
const PasswordPrompt *matchPrompt(const PasswordTalk &talk, std::string_view line, std::string &entry);

// A run's watch (progress, cancel, limits) that also answers the program's
// password prompts.
class PasswordWatch : public platform::TerminalWatch {
public:
    PasswordWatch(platform::RunWatch &inner, const PasswordTalk &talk, PasswordSource &source, std::string archive,
                  bool forNewEntries, HeldPassword &held);

    bool cancelRequested() override { return inner_.cancelRequested(); }
    void output(std::string_view text) override;
    bool mayEnd(pid_t program) override { return inner_.mayEnd(program); }
    std::uint64_t fileSizeLimit() const override { return inner_.fileSizeLimit(); }
    bool endsWithCaller() const override { return inner_.endsWithCaller(); }
    platform::PromptReply prompted(std::string_view line) override;

    // The answer given held a line end, which cannot be typed as part of
    // a password: the run was cancelled.
    bool refusedLineEnd() const { return refusedLineEnd_; }
    // A prompt was met.
    bool asked() const { return asked_; }

private:
    platform::PromptReply ask(std::string entry, bool previousWrong);

    platform::RunWatch &inner_;
    const PasswordTalk &talk_;
    PasswordSource &source_;
    std::string archive_;
    bool forNewEntries_;
    HeldPassword &held_;
    std::string line_;
    std::string entry_; // the last entry a prompt named
    bool refusedLineEnd_ = false;
    bool asked_ = false;
};

inline constexpr std::string_view kLineEndInPassword =
    PELZOR_TEXT("A password cannot hold a line end: it could not be typed to the archiver. Nothing more was done.");

} // namespace archivers
