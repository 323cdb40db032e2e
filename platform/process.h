#pragma once
// Starting a program and waiting for it, without a shell: the argument
// vector reaches the program exactly as given.
#include <cstdint>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace platform {

struct ProcessResult {
    enum class Status {
        Exited,      // code = the program's exit status
        Signalled,   // code = the signal that ended it
        StartFailed, // code = errno of the start (ENOENT: no such program)
        WaitFailed,  // code = errno of the wait
        Cancelled,   // ended on request (its whole process group)
    };
    Status status = Status::StartFailed;
    int code = 0;
};

// Runs argv[0] (searched in PATH when it holds no '/') with standard input
// from /dev/null and standard output and error both written to outputPath
// (truncated first; /dev/null when empty), and waits for it to end. It runs
// in workingDir when one is given (outputPath is opened before the change).
ProcessResult runProcess(const std::vector<std::string> &argv, const std::string &outputPath,
                         const std::string &workingDir = {});

// What a caller may do while its program runs: see the output as it is
// written and ask the program to end.
class RunWatch {
public:
    virtual ~RunWatch() = default;
    // Polled every kWatchIntervalMs while the program runs.
    virtual bool cancelRequested() = 0;
    // The output written since the last call, bytes as they are.
    virtual void output(std::string_view text) = 0;
    // Asked after a cancel, with the program (process id given) stopped:
    // true ends it; false lets it go on to its end (it has gone too far to
    // be stopped cleanly).
    virtual bool mayEnd(pid_t) { return true; }
    // No file the program writes may grow past this many bytes (0: no
    // limit); a write past it fails (EFBIG) instead of ending the program.
    virtual std::uint64_t fileSizeLimit() const { return 0; }
    // The program is killed when the thread that started it ends (the
    // caller's process killed included), for work no one would take up.
    virtual bool endsWithCaller() const { return false; }
};

inline constexpr int kWatchIntervalMs = 20;
// How long an ended program has to clean up after SIGTERM before SIGKILL.
inline constexpr int kEndGraceMs = 100;

// runProcess, watched: the program runs in a process group of its own; its
// output is handed to the watch as it grows, and a cancel stops the group,
// asks mayEnd() and, when it may end, sends it SIGTERM and after the grace
// SIGKILL. Cancelled only when the program was ended so.
ProcessResult runProcess(const std::vector<std::string> &argv, const std::string &outputPath, RunWatch &watch,
                         const std::string &workingDir = {});

// runProcess, watched, with standard output alone written to dataPath
// (truncated first) and standard error to outputPath: a program whose
// standard output is data (a decompressor's) keeps its words apart from it.
ProcessResult runProcessWithData(const std::vector<std::string> &argv, const std::string &dataPath,
                                 const std::string &outputPath, RunWatch &watch);

class Secret;

// What a program's unfinished last line of output asks for.
struct PromptReply {
    enum class Kind {
        NotAPrompt, // it is not asking: go on waiting
        Answer,     // type this answer and a line end on its terminal
        Cancel,     // end the run as a cancel would
    };
    Kind kind = Kind::NotAPrompt;
    const Secret *answer = nullptr; // Answer: held by the watch until the run ends
};

// A watch that also answers the program's questions on its terminal.
class TerminalWatch : public RunWatch {
public:
    // The program's output ends in this unfinished line and nothing more
    // came for a watch interval; asked once for each such line.
    virtual PromptReply prompted(std::string_view line) = 0;
};

// Where the program reads its terminal: only through /dev/tty (zip and
// unzip ask for a password there), or on standard input too (7z).
enum class TerminalInput { ControllingOnly, AlsoStandardInput };

// runProcess, watched, with a pseudo-terminal as the program's controlling
// terminal (it runs in a session of its own, whose process group a cancel
// ends), standard input from /dev/null or that terminal, and standard
// output and error in outputPath, where what it writes on the terminal is
// added too. The terminal never echoes: an answer typed on it reaches the
// program and nothing else (no argument, no environment, no output).
ProcessResult runOnTerminal(const std::vector<std::string> &argv, const std::string &outputPath,
                            TerminalWatch &watch, TerminalInput input, const std::string &workingDir = {});

// The regular files a process has open for writing (its descriptors from 3
// on), as paths; empty when they cannot be read.
std::vector<std::string> filesOpenForWriting(pid_t pid);

// Starts the program with standard input from /dev/null and, when output is
// given, standard output and error into that file (else the caller's). 0 and
// the child's id, or the errno of the start.
int startProcess(const std::vector<std::string> &argv, pid_t &pid, const std::string *output = nullptr,
                 const std::string &workingDir = {});

// Starts the program in a session of its own (a terminal's or the desktop
// session's end does not reach it), standard input from /dev/null, in the
// working directory when one is given; the argument vector's bytes reach it
// exactly, whatever their encoding. 0 and the child's id, or the errno of
// the start. The caller reaps the child.
int startInSession(const std::vector<std::string> &argv, pid_t &pid, const std::string &workingDirectory = {});

// The full path a program name would be started from, or "" when there is
// none (not found, or not executable).
std::string findProgram(const std::string &name);

// True for a DOS or Windows executable: a file that starts with "MZ".
// Anything else, and a file that cannot be read, is not one.
bool isDosProgram(const std::string &name);

} // namespace platform
