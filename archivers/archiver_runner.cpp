/*
 * Three ways to start a command, plain or watched, with its data kept apart, or on a terminal, all
 * hand the process result to outcome(), which alone decides the code and the text. The text quotes
 * the end of the capture file, which is read after the run, so that file must still be there when
 * the runner returns.
 */
#include "archivers/archiver_runner.h"

#include <cerrno>
#include <cstring>

#include "platform/file_helpers.h"
#include "platform/translation.h"

namespace archivers {
namespace {

std::string withOutput(std::string text, const std::string &capturePath) {
    const std::string output = platform::lastLines(capturePath, kOutputLinesInMessages);
    if (!output.empty())
        text += "\n" + output;
    return text;
}

} // namespace

// The code is not zero, so ok() is false for a cancelled run too; callers that must tell it from a
// failure look at the cancelled flag.
OpResult cancelledResult(std::string command) {
    OpResult r;
    r.rc = kCancelledRc;
    r.cancelled = true;
    r.detail = kCancelled;
    r.command = std::move(command);
    return r;
}

namespace {

OpResult outcome(const platform::ProcessResult &run, const Command &command, const std::string &capturePath,
                 int failureStatus, std::string_view package) {
    OpResult result;
    result.command = command.text;
    // front() of an empty vector is undefined, so a command without arguments gets an empty
    // program name in the messages.
    const std::string program = command.argv.empty() ? std::string() : command.argv.front();
    using Status = platform::ProcessResult::Status;
    switch (run.status) {
    case Status::Cancelled:
        return cancelledResult(command.text);
    case Status::StartFailed:
        // A failure reported with code 0 still becomes 1, as ok() looks at rc alone.
        result.rc = run.code ? run.code : 1;
        result.detail = platform::formatted(PELZOR_TEXT("Unable to start \"%1\": %2."), {program, std::strerror(run.code)});
        // Only ENOENT brings the package line; other errors, such as EACCES or a runner's ENOTSUP,
        // do not show that the program is absent.
        if (run.code == ENOENT && !package.empty())
            result.detail += "\n" + platform::formatted(PELZOR_TEXT("It comes with the Debian package \"%1\"."), {package});
        break;
    case Status::WaitFailed:
        result.rc = run.code ? run.code : 1;
        result.detail = platform::formatted(PELZOR_TEXT("Unable to wait for \"%1\": %2."), {program, std::strerror(run.code)});
        break;
    case Status::Signalled:
        // As shells do it, signal 9 gives 137, while the message names the plain 9.
        result.rc = 128 + run.code;
        result.detail = withOutput(
            platform::formatted(PELZOR_TEXT("%1 was ended by signal %2 (%3)."),
                                {program, std::to_string(run.code), strsignal(run.code)}),
            capturePath);
        break;
    case Status::Exited:
        // With a failureStatus of 2, an exit status of 1 leaves rc at 0 and detail empty, and 2 is
        // the first to fail.
        if (run.code < failureStatus)
            break;
        result.rc = run.code;
        result.detail = withOutput(
            platform::formatted(PELZOR_TEXT("%1 ended with exit status %2."), {program, std::to_string(run.code)}),
            capturePath);
        break;
    }
    return result;
}

} // namespace

// The argument vector is what runs; the command's text only goes into the result, to be shown.
OpResult runArchiver(CommandRunner &runner, const Command &command, const std::string &capturePath,
                     int failureStatus, std::string_view package, platform::RunWatch *watch) {
    return outcome(runner.runIn(command.workingDir, command.argv, capturePath, watch), command, capturePath,
                   failureStatus, package);
}

OpResult runArchiverWithData(CommandRunner &runner, const Command &command, const std::string &dataPath,
                             const std::string &capturePath, int failureStatus, std::string_view package,
                             platform::RunWatch &watch) {
    return outcome(runner.runWithData(command.argv, dataPath, capturePath, watch), command, capturePath,
                   failureStatus, package);
}

OpResult runArchiverOnTerminal(CommandRunner &runner, const Command &command, const std::string &capturePath,
                               int failureStatus, std::string_view package, platform::TerminalWatch &watch,
                               platform::TerminalInput input) {
    return outcome(runner.runOnTerminal(command.workingDir, command.argv, capturePath, watch, input), command,
                   capturePath, failureStatus, package);
}

} // namespace archivers
