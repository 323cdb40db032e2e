#pragma once
// Starting a program and waiting for it, without a shell: the argument
// vector reaches the program exactly as given.
#include <string>
#include <sys/types.h>
#include <vector>

namespace platform {

struct ProcessResult {
    enum class Status {
        Exited,      // code = the program's exit status
        Signalled,   // code = the signal that ended it
        StartFailed, // code = errno of the start (ENOENT: no such program)
        WaitFailed,  // code = errno of the wait
    };
    Status status = Status::StartFailed;
    int code = 0;
};

// Runs argv[0] (searched in PATH when it holds no '/') with standard input
// from /dev/null and standard output and error both written to outputPath
// (truncated first; /dev/null when empty), and waits for it to end.
ProcessResult runProcess(const std::vector<std::string> &argv, const std::string &outputPath);

// Starts the program with standard input from /dev/null and, when output is
// given, standard output and error into that file (else the caller's). 0 and
// the child's id, or the errno of the start.
int startProcess(const std::vector<std::string> &argv, pid_t &pid, const std::string *output = nullptr);

// The full path a program name would be started from, or "" when there is
// none (not found, or not executable).
std::string findProgram(const std::string &name);

// True for a DOS or Windows executable: a file that starts with "MZ".
// Anything else, and a file that cannot be read, is not one.
bool isDosProgram(const std::string &name);

} // namespace platform
