// Running a program on a pseudo-terminal that answers its prompt: the
// answer's bytes reach the program whole through /dev/tty and are never
// shown back; a cancel at the prompt ends the program's whole group.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <poll.h>
#include <sstream>
#include <sys/wait.h>

#include "platform/process.h"
#include "platform/secret.h"
#include "tests/core/core_test_support.h"

namespace {

using testing_support::readFile;
using testing_support::TempDir;

// Answers the one line it expects with its answer, or cancels.
class OnePrompt : public platform::TerminalWatch {
public:
    OnePrompt(std::string prompt, std::optional<platform::Secret> answer)
        : prompt_(std::move(prompt)), answer_(std::move(answer)) {}

    bool cancelRequested() override { return false; }
    void output(std::string_view text) override { seen += text; }
    bool mayEnd(pid_t pid) override {
        program = pid;
        return true;
    }
    platform::PromptReply prompted(std::string_view line) override {
        using Kind = platform::PromptReply::Kind;
        if (line != prompt_)
            return {Kind::NotAPrompt};
        ++asked;
        return answer_ ? platform::PromptReply{Kind::Answer, &*answer_} : platform::PromptReply{Kind::Cancel};
    }

    std::string seen;
    int asked = 0;
    pid_t program = 0;

private:
    std::string prompt_;
    std::optional<platform::Secret> answer_;
};

// The processes of the group that are not zombies.
int liveMembersOfGroup(pid_t group) {
    int live = 0;
    for (const auto &e : std::filesystem::directory_iterator("/proc")) {
        std::ifstream in(e.path() / "stat");
        std::string stat;
        if (!std::getline(in, stat))
            continue;
        // pid (comm) state ppid pgrp ...: the fields after the last ')'.
        std::istringstream fields(stat.substr(stat.rfind(')') + 1));
        char state = 0;
        long ppid = 0, pgrp = 0;
        if (fields >> state >> ppid >> pgrp && pgrp == group && state != 'Z')
            ++live;
    }
    return live;
}

// Waits for a condition (a signal's delivery is not synchronous), giving
// up after a long while.
bool eventually(const std::function<bool()> &condition) {
    for (int i = 0; i < 500; ++i) {
        if (condition())
            return true;
        ::poll(nullptr, 0, 10);
    }
    return condition();
}

// A program that asks on its terminal, as zip does, and says how many bytes
// it read and whether they were the expected ones.
const std::vector<std::string> kAsker = {
    "sh", "-c",
    "printf 'Password: ' >&2; IFS= read -r x </dev/tty; "
    "printf '\\n%s %s\\n' \"${#x}\" \"$([ \"$x\" = \"$1\" ] && echo same)\"",
    "sh"};

TEST(TerminalRun, TheAnswerReachesTheProgramWholeAndIsNotShownBack) {
    // Characters a terminal would take as editing keys or signals stay bytes.
    const std::string answer = std::string("a b\x7f\x15\x03\x04\x1a\x16\\\r\t") + "z";
    for (const auto input : {platform::TerminalInput::ControllingOnly, platform::TerminalInput::AlsoStandardInput}) {
        TempDir dir;
        const std::string capture = dir / "out.txt";
        OnePrompt watch("Password: ", platform::Secret(answer.data(), answer.size()));
        std::vector<std::string> argv = kAsker;
        argv.push_back(answer); // the program compares; Pelzor never does this
        const platform::ProcessResult r = platform::runOnTerminal(argv, capture, watch, input);
        ASSERT_EQ(r.status, platform::ProcessResult::Status::Exited);
        EXPECT_EQ(r.code, 0);
        EXPECT_EQ(watch.asked, 1);
        const std::string expected = "Password: \n" + std::to_string(answer.size()) + " same\n";
        EXPECT_EQ(readFile(capture), expected);
        EXPECT_EQ(watch.seen, expected);
    }
}

TEST(TerminalRun, CancelAtThePromptEndsTheWholeGroupAndLeavesNoChild) {
    TempDir dir;
    OnePrompt watch("Password: ", std::nullopt);
    // A child of its own that would outlive it.
    const platform::ProcessResult r = platform::runOnTerminal(
        {"sh", "-c", "sleep 60 & printf 'Password: '; read x </dev/tty; echo never"}, dir / "out.txt", watch,
        platform::TerminalInput::ControllingOnly);
    EXPECT_EQ(r.status, platform::ProcessResult::Status::Cancelled);
    ASSERT_GT(watch.program, 0);
    EXPECT_EQ(::waitpid(watch.program, nullptr, WNOHANG), -1); // reaped: no zombie
    EXPECT_EQ(errno, ECHILD);
    // The group's other member (the sleep) was sent the same signals; it is
    // gone once its own end has been delivered (a zombie left to init counts
    // as gone).
    EXPECT_TRUE(eventually([&] { return liveMembersOfGroup(watch.program) == 0; }));
    EXPECT_EQ(readFile(dir / "out.txt"), "Password: ");
}

// What a program writes on its terminal as its last act is all in the
// output, however soon after it ends the run is over: the terminal is read
// until it says nothing more can come. Run many times, since the last bytes
// reach our side a moment after the program has gone.
TEST(TerminalRun, WhatTheProgramWroteOnItsTerminalLastIsAllThere) {
    // More than the terminal holds at once (4 KiB), so the end of it is still
    // on its way when the program ends.
    const std::string script = "i=0; while [ $i -lt 200 ]; do printf '%063d\\n' $i; i=$((i+1)); done >/dev/tty; "
                               "printf 'last words' >/dev/tty";
    std::string expected;
    for (int i = 0; i < 200; ++i) {
        const std::string n = std::to_string(i);
        expected += std::string(63 - n.size(), '0') + n + "\n";
    }
    expected += "last words";
    for (const auto input : {platform::TerminalInput::ControllingOnly, platform::TerminalInput::AlsoStandardInput}) {
        for (int run = 0; run < 10; ++run) {
            TempDir dir;
            OnePrompt watch("no prompt here", std::nullopt);
            const platform::ProcessResult r =
                platform::runOnTerminal({"sh", "-c", script}, dir / "out.txt", watch, input);
            ASSERT_EQ(r.status, platform::ProcessResult::Status::Exited);
            ASSERT_EQ(watch.seen, expected) << "run " << run;
            ASSERT_EQ(readFile(dir / "out.txt"), expected) << "run " << run;
        }
    }
}

TEST(TerminalRun, AMissingProgramFailsToStart) {
    TempDir dir;
    OnePrompt watch("", std::nullopt);
    const platform::ProcessResult r = platform::runOnTerminal({"no-such-program-of-pelzor"}, dir / "out.txt", watch,
                                                              platform::TerminalInput::ControllingOnly);
    EXPECT_EQ(r.status, platform::ProcessResult::Status::StartFailed);
    EXPECT_EQ(r.code, ENOENT);
}

TEST(SecretBuffer, MovesLeaveNothingBehindAndCopiesOnlyOnRequest) {
    platform::Secret a("pass", 4);
    a.append("word", 4);
    platform::Secret b = std::move(a);
    EXPECT_TRUE(a.empty());
    EXPECT_EQ(std::string_view(b.data(), b.size()), "password");
    const platform::Secret c = b.copy();
    EXPECT_TRUE(c.sameAs(b));
    EXPECT_FALSE(b.holds('\n'));
    b.wipe();
    EXPECT_TRUE(b.empty());
    EXPECT_FALSE(c.sameAs(b));
}

} // namespace
