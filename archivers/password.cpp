/*
 * Spots an archiver's password prompts and answers them from one password held for the operation,
 * asking the source only when none is held or the held one was wrong. Program output comes in
 * through output, which hands it to the inner watch and then scans its lines for words that report
 * a wrong password. The unfinished line comes in through prompted. Both work on the caller's
 * HeldPassword: the flag output sets there makes the next plain password prompt ask again, and a
 * new answer clears it.
 */
#include "archivers/password.h"

#include <algorithm>

namespace archivers {

const PasswordPrompt *matchPrompt(const PasswordTalk &talk, std::string_view line, std::string &entry) {
    for (const PasswordPrompt &p : talk.prompts) {
        // The length test keeps start and end from sharing characters: with start "ab" and end
        // "bc", the line "abc" is refused, being 3 long where 4 are needed.
        if (line.size() < p.start.size() + p.end.size() || !line.starts_with(p.start) || !line.ends_with(p.end))
            continue;
        entry.clear();
        if (!p.entryAfter.empty()) {
            const std::string_view inner = line.substr(p.start.size(), line.size() - p.start.size() - p.end.size());
            const auto at = inner.find(p.entryAfter);
            if (at != std::string_view::npos)
                entry = inner.substr(at + p.entryAfter.size());
        }
        return &p;
    }
    return nullptr;
}

PasswordWatch::PasswordWatch(platform::RunWatch &inner, const PasswordTalk &talk, PasswordSource &source,
                             std::string archive, bool forNewEntries, HeldPassword &held)
    : inner_(inner), talk_(talk), source_(source), archive_(std::move(archive)), forNewEntries_(forNewEntries),
      held_(held) {}

// Every whole line is looked at for the words that say an answer was wrong.
void PasswordWatch::output(std::string_view text) {
    inner_.output(text);
    // A line's first 4 KiB are looked at; a listing of 17 MB goes by in
    // whole lines, not byte by byte.
    constexpr std::size_t kLooked = 4096;
    const auto lookAt = [this](std::string_view line) {
        line = line.substr(0, kLooked);
        for (std::string_view words : talk_.wrongWords)
            if (line.find(words) != std::string_view::npos)
                held_.wrong = true;
    };
    for (;;) {
        const auto lf = text.find('\n');
        const std::string_view piece = text.substr(0, lf);
        if (lf == std::string_view::npos) {
            // Tops the kept part up to 4096 bytes: with 4000 held, 96 more are taken, with 4096
            // held none, so the subtraction cannot wrap.
            line_.append(piece.substr(0, kLooked - std::min(kLooked, line_.size())));
            return;
        }
        if (line_.empty()) {
            lookAt(piece);
        } else {
            line_.append(piece.substr(0, kLooked - std::min(kLooked, line_.size())));
            lookAt(line_);
            line_.clear();
        }
        text.remove_prefix(lf + 1);
    }
}

platform::PromptReply PasswordWatch::ask(std::string entry, bool previousWrong) {
    using Kind = platform::PromptReply::Kind;
    std::optional<platform::Secret> answer =
        source_.password({archive_, std::move(entry), previousWrong, forNewEntries_});
    if (!answer)
        return {Kind::Cancel};
    if (answer->holds('\n') || answer->holds('\r')) {
        refusedLineEnd_ = true;
        return {Kind::Cancel};
    }
    // Stored before replying, because the reply only points into held_; later prompts, and later
    // runs sharing it, find the password there.
    held_.secret = std::move(answer);
    held_.wrong = false;
    return {Kind::Answer, &*held_.secret};
}

platform::PromptReply PasswordWatch::prompted(std::string_view line) {
    using Kind = platform::PromptReply::Kind;
    std::string entry;
    const PasswordPrompt *prompt = matchPrompt(talk_, line, entry);
    if (!prompt)
        return {Kind::NotAPrompt};
    asked_ = true;
    if (!entry.empty())
        entry_ = entry;
    switch (prompt->kind) {
    case PromptKind::Verify:
        // A repeat of the question gets the held password whatever the wrong flag says, so that
        // both answers agree.
        if (held_.secret)
            return {Kind::Answer, &*held_.secret};
        return ask(entry_, false);
    case PromptKind::Again:
        held_.wrong = true;
        return ask(entry_, true);
    case PromptKind::Password:
        // The same password for every entry that asks, until it is wrong.
        if (held_.secret && !held_.wrong)
            return {Kind::Answer, &*held_.secret};
        return ask(entry_, held_.wrong);
    }
    return {Kind::NotAPrompt};
}

} // namespace archivers
