#include "archivers/archiver_runner.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/file_helpers.h"

namespace archivers {
namespace {

std::string format(const char *fmt, auto... args) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, fmt, args...);
    return buffer;
}

std::string withOutput(std::string text, const std::string &capturePath) {
    const std::string output = platform::lastLines(capturePath, kOutputLinesInMessages);
    if (!output.empty())
        text += "\n" + output;
    return text;
}

} // namespace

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
    const std::string program = command.argv.empty() ? std::string() : command.argv.front();
    using Status = platform::ProcessResult::Status;
    switch (run.status) {
    case Status::Cancelled:
        return cancelledResult(command.text);
    case Status::StartFailed:
        result.rc = run.code ? run.code : 1;
        result.detail = format("Unable to start \"%s\": %s.", program.c_str(), std::strerror(run.code));
        if (run.code == ENOENT && !package.empty())
            result.detail += format("\nIt comes with the Debian package \"%.*s\".",
                                    static_cast<int>(package.size()), package.data());
        break;
    case Status::WaitFailed:
        result.rc = run.code ? run.code : 1;
        result.detail = format("Unable to wait for \"%s\": %s.", program.c_str(), std::strerror(run.code));
        break;
    case Status::Signalled:
        result.rc = 128 + run.code;
        result.detail = withOutput(
            format("%s was ended by signal %d (%s).", program.c_str(), run.code, strsignal(run.code)),
            capturePath);
        break;
    case Status::Exited:
        if (run.code < failureStatus)
            break;
        result.rc = run.code;
        result.detail = withOutput(
            format("%s ended with exit status %d.", program.c_str(), run.code), capturePath);
        break;
    }
    return result;
}

} // namespace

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
