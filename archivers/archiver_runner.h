#pragma once
// Runs one archiver command and turns what happened into an operation
// result: 0 when the archiver ran and did its work, else a code and a text
// that says what went wrong, with the archiver's last lines of output.
#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

#include "archivers/command.h"
#include "platform/process.h"
#include "platform/translation.h"

namespace archivers {

struct OpResult {
    int rc = 0;          // 0: done
    std::string detail;  // what went wrong, for the error message
    std::string notice;  // an information text to show the user (rc stays 0)
    std::string command; // the command as shown
    bool cancelled = false; // ended on the user's request; detail is kCancelled
    // The program asked for a password that no one could give (the run had
    // no terminal, or its back-end cannot take one).
    bool needsPassword = false;

    bool ok() const { return rc == 0; }
};

// Starting programs goes through this, so tests can record what would run.
class CommandRunner {
public:
    virtual ~CommandRunner() = default;
    virtual platform::ProcessResult run(const std::vector<std::string> &argv,
                                        const std::string &capturePath) = 0;
    // The same, with its output and a cancel watched; a runner that cannot
    // watch just runs.
    virtual platform::ProcessResult runWatched(const std::vector<std::string> &argv,
                                               const std::string &capturePath, platform::RunWatch &) {
        return run(argv, capturePath);
    }
    // Either of the two (watched when a watch is given), in the working
    // directory given ("" for the caller's own). A runner that cannot run a
    // program elsewhere refuses one that must, rather than run it here.
    virtual platform::ProcessResult runIn(const std::string &workingDir, const std::vector<std::string> &argv,
                                          const std::string &capturePath, platform::RunWatch *watch) {
        if (!workingDir.empty())
            return {platform::ProcessResult::Status::StartFailed, ENOTSUP};
        return watch ? runWatched(argv, capturePath, *watch) : run(argv, capturePath);
    }
    // Watched, with the program's standard output alone in dataPath and its
    // standard error in capturePath. A runner that cannot keep the two
    // apart refuses, rather than let data into the words it shows.
    virtual platform::ProcessResult runWithData(const std::vector<std::string> &, const std::string &,
                                                const std::string &, platform::RunWatch &) {
        return {platform::ProcessResult::Status::StartFailed, ENOTSUP};
    }
    // Watched, on a terminal whose questions the watch answers; a runner
    // without terminals runs it watched as any other (a program that asks
    // then finds no one to ask).
    virtual platform::ProcessResult runOnTerminal(const std::string &workingDir, const std::vector<std::string> &argv,
                                                  const std::string &capturePath, platform::TerminalWatch &watch,
                                                  platform::TerminalInput) {
        return runIn(workingDir, argv, capturePath, &watch);
    }
};

class ProcessRunner : public CommandRunner {
public:
    platform::ProcessResult run(const std::vector<std::string> &argv,
                                const std::string &capturePath) override {
        return platform::runProcess(argv, capturePath);
    }
    platform::ProcessResult runWatched(const std::vector<std::string> &argv, const std::string &capturePath,
                                       platform::RunWatch &watch) override {
        return platform::runProcess(argv, capturePath, watch);
    }
    platform::ProcessResult runIn(const std::string &workingDir, const std::vector<std::string> &argv,
                                  const std::string &capturePath, platform::RunWatch *watch) override {
        return watch ? platform::runProcess(argv, capturePath, *watch, workingDir)
                     : platform::runProcess(argv, capturePath, workingDir);
    }
    platform::ProcessResult runWithData(const std::vector<std::string> &argv, const std::string &dataPath,
                                        const std::string &capturePath, platform::RunWatch &watch) override {
        return platform::runProcessWithData(argv, dataPath, capturePath, watch);
    }
    platform::ProcessResult runOnTerminal(const std::string &workingDir, const std::vector<std::string> &argv,
                                          const std::string &capturePath, platform::TerminalWatch &watch,
                                          platform::TerminalInput input) override {
        return platform::runOnTerminal(argv, capturePath, watch, input, workingDir);
    }
};

inline constexpr const char *kCancelled = PELZOR_TEXT("Cancelled.");
inline constexpr int kCancelledRc = -1;

// A result for a run that was cancelled (or not started, having been).
OpResult cancelledResult(std::string command);

inline constexpr int kOutputLinesInMessages = 6;

// failureStatus: the lowest exit status the archiver documents as an error;
// package: the Debian package to name when the program is not there.
// With a watch the run is watched (output as it comes, cancel).
OpResult runArchiver(CommandRunner &runner, const Command &command, const std::string &capturePath,
                     int failureStatus, std::string_view package = {}, platform::RunWatch *watch = nullptr);
// The same with standard output alone into dataPath (the program's data)
// and its words into capturePath, which the result's text quotes.
OpResult runArchiverWithData(CommandRunner &runner, const Command &command, const std::string &dataPath,
                             const std::string &capturePath, int failureStatus, std::string_view package,
                             platform::RunWatch &watch);
// The same on a terminal, the watch answering its questions.
OpResult runArchiverOnTerminal(CommandRunner &runner, const Command &command, const std::string &capturePath,
                               int failureStatus, std::string_view package, platform::TerminalWatch &watch,
                               platform::TerminalInput input);

} // namespace archivers
