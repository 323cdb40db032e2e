#include "platform/process.h"

#include "platform/secret.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <csignal>
#include <spawn.h>
#include <sys/prctl.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

extern char **environ;

namespace platform {
namespace {

bool isExecutableFile(const std::string &path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

class SpawnActions {
public:
    SpawnActions() { posix_spawn_file_actions_init(&actions_); }
    ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }
    SpawnActions(const SpawnActions &) = delete;
    SpawnActions &operator=(const SpawnActions &) = delete;
    posix_spawn_file_actions_t *get() { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

class SpawnAttributes {
public:
    SpawnAttributes() { posix_spawnattr_init(&attr_); }
    ~SpawnAttributes() { posix_spawnattr_destroy(&attr_); }
    SpawnAttributes(const SpawnAttributes &) = delete;
    SpawnAttributes &operator=(const SpawnAttributes &) = delete;
    posix_spawnattr_t *get() { return &attr_; }

private:
    posix_spawnattr_t attr_;
};

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// The change of directory comes after the files are opened, so that their
// names mean what the caller meant. A directory that cannot be entered
// fails the start (with its errno).
void changeDirectoryLast(SpawnActions &actions, const std::string &workingDir) {
    if (!workingDir.empty())
        posix_spawn_file_actions_addchdir_np(actions.get(), workingDir.c_str());
}

// In the child: killed when the thread that forks it ends; it ends at once
// when that thread has already gone (it is then a child of another).
bool endWithParent(pid_t parent) {
    return ::prctl(PR_SET_PDEATHSIG, SIGKILL) == 0 && ::getppid() == parent;
}

// posix_spawn cannot set a resource limit nor a parent's death signal: with
// either, the child is forked and sets them before it runs the program. Only
// async-signal-safe calls between fork and exec; a failed start reports its
// errno through a pipe that the exec closes.
int spawnLimited(const std::vector<char *> &args, int data, int output, std::uint64_t maxFileBytes,
                 bool endsWithCaller,
                 const std::string &workingDir, pid_t &pid) {
    const std::string program = findProgram(args[0]);
    if (program.empty())
        return ENOENT;
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return errno;
    const pid_t parent = ::getpid();
    pid = ::fork();
    if (pid < 0) {
        const int e = errno;
        ::close(report[0]);
        ::close(report[1]);
        return e;
    }
    if (pid == 0) {
        ::setpgid(0, 0);
        const int in = ::open("/dev/null", O_RDONLY);
        ::dup2(in, STDIN_FILENO);
        ::dup2(data, STDOUT_FILENO);
        ::dup2(output, STDERR_FILENO);
        const struct rlimit limit {static_cast<rlim_t>(maxFileBytes), static_cast<rlim_t>(maxFileBytes)};
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        const bool limited = maxFileBytes == 0 || (::setrlimit(RLIMIT_FSIZE, &limit) == 0 &&
                                                   ::sigaction(SIGXFSZ, &ignore, nullptr) == 0);
        if ((workingDir.empty() || ::chdir(workingDir.c_str()) == 0) && limited &&
            (!endsWithCaller || endWithParent(parent)))
            ::execve(program.c_str(), args.data(), environ);
        const int e = errno;
        [[maybe_unused]] const auto n = ::write(report[1], &e, sizeof e);
        ::_exit(127);
    }
    ::setpgid(pid, pid); // also here, so the group exists before any signal to it
    ::close(report[1]);
    int e = 0;
    const ssize_t n = ::read(report[0], &e, sizeof e);
    ::close(report[0]);
    if (n == sizeof e) {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        return e;
    }
    return 0;
}

void sleepMs(int ms) { ::poll(nullptr, 0, ms); }

// A descriptor that becomes readable when the process ends; -1 where the
// system has none. (Debian 12's C library declares pidfd_open without C
// linkage for C++, so the call is made directly.)
int processDescriptor(pid_t pid) { return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)); }

// Waits the watch interval, or less: until the program ends (its process
// descriptor, -1 where the system gives none). Its end wakes the wait at
// once, so that a run is not kept waiting for the rest of an interval; what
// it wrote is in the output file by then.
void awaitEnd(int processFd) {
    struct pollfd watched {processFd, POLLIN, 0};
    ::poll(&watched, 1, kWatchIntervalMs);
}

ProcessResult resultOf(int status) {
    if (WIFSIGNALED(status))
        return {ProcessResult::Status::Signalled, WTERMSIG(status)};
    return {ProcessResult::Status::Exited, WEXITSTATUS(status)};
}

// Hands what the program wrote since the last call to the watch.
void drain(int fd, RunWatch &watch) {
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
            return;
        watch.output(std::string_view(buffer, static_cast<std::size_t>(n)));
    }
}

// Waits for the child without blocking: true once it has ended (status
// set), false while it runs; a failed wait ends it as far as we can tell.
bool ended(pid_t pid, int &status, int &waitError) {
    for (;;) {
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid)
            return true;
        if (r == 0)
            return false;
        if (errno == EINTR)
            continue;
        waitError = errno;
        return true;
    }
}

// Stops the group and waits until the program is seen stopped; false when
// it ended first (status set).
bool stopGroup(pid_t pid, int &status) {
    ::kill(-pid, SIGSTOP);
    for (;;) {
        const pid_t r = ::waitpid(pid, &status, WUNTRACED);
        if (r == pid)
            return WIFSTOPPED(status);
        if (r < 0 && errno != EINTR)
            return false;
    }
}

// SIGTERM lets the program clean up (zip removes its temporary file); one
// that does not end within the grace is killed.
void endGroup(pid_t pid) {
    ::kill(-pid, SIGTERM);
    ::kill(-pid, SIGCONT);
    int status = 0, waitError = 0;
    for (int waited = 0; waited < kEndGraceMs; waited += 5) {
        if (ended(pid, status, waitError))
            return;
        sleepMs(5);
    }
    ::kill(-pid, SIGKILL);
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

enum class CancelOutcome { Ended, EndedByItself, GoesOn };

// A cancel: the group is stopped and the watch asked whether it may end.
CancelOutcome cancelGroup(pid_t pid, int &status, RunWatch &watch) {
    if (!stopGroup(pid, status))
        return CancelOutcome::EndedByItself;
    if (watch.mayEnd(pid)) {
        endGroup(pid);
        return CancelOutcome::Ended;
    }
    ::kill(-pid, SIGCONT);
    return CancelOutcome::GoesOn;
}

bool writeAll(int fd, const char *bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, bytes, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// A pseudo-terminal that takes lines as typed and shows nothing back: no
// echo, no special characters (an answer's bytes are its own), no signals
// from keys. Our end is the master; the slave stays open here too until the
// program has ended, so the master never reads as hung up before the
// program has opened it.
class Terminal {
public:
    Terminal() {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        char name[128];
        if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0 ||
            ::ptsname_r(master_, name, sizeof name) != 0) {
            error_ = errno ? errno : EIO;
            return;
        }
        slave_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
        struct termios t {};
        if (slave_ < 0 || ::tcgetattr(slave_, &t) != 0) {
            error_ = errno ? errno : EIO;
            return;
        }
        t.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHOE | ECHOK | ECHONL | ISIG | IEXTEN);
        t.c_lflag |= ICANON;
        t.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | IXON | IXOFF | ISTRIP);
        t.c_oflag &= ~static_cast<tcflag_t>(OPOST);
        for (const int key : {VINTR, VQUIT, VERASE, VKILL, VEOF, VSTART, VSTOP, VSUSP, VEOL, VEOL2, VREPRINT,
                              VWERASE, VLNEXT, VDISCARD})
            t.c_cc[key] = _POSIX_VDISABLE;
        if (::tcsetattr(slave_, TCSANOW, &t) != 0)
            error_ = errno;
        int nonBlocking = ::fcntl(master_, F_GETFL);
        ::fcntl(master_, F_SETFL, nonBlocking | O_NONBLOCK);
    }
    ~Terminal() {
        if (slave_ >= 0)
            ::close(slave_);
        if (master_ >= 0)
            ::close(master_);
    }
    Terminal(const Terminal &) = delete;
    Terminal &operator=(const Terminal &) = delete;

    int error() const { return error_; }
    int master() const { return master_; }
    int slave() const { return slave_; }

    // Once the program has ended: with no one left on the other side, the
    // master reads as hung up (EIO), but only after everything written
    // there has been read, which is the sign that all of it has arrived.
    void closeSlave() {
        if (slave_ >= 0)
            ::close(slave_);
        slave_ = -1;
    }

    // Types the answer and a line end. A program turns the echo back on
    // after it has read a password; it is turned off again first, so that
    // nothing typed comes back to be written into the output.
    void type(const Secret &answer) const {
        struct termios t {};
        if (::tcgetattr(slave_, &t) == 0 && (t.c_lflag & (ECHO | ECHONL))) {
            t.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL);
            ::tcsetattr(slave_, TCSANOW, &t);
        }
        writeAll(master_, answer.data(), answer.size());
        writeAll(master_, "\n", 1);
    }

private:
    int master_ = -1;
    int slave_ = -1;
    int error_ = 0;
};

// The child's side of a terminal run, between fork and exec: only
// async-signal-safe calls. A failed start reports its errno on the pipe.
[[noreturn]] void startOnTerminal(const std::string &program, const std::vector<char *> &args, int slave, int input,
                                  int output, const std::string &workingDir, std::uint64_t maxFileBytes,
                                  pid_t endWith, int report) {
    ::setsid();
    if (::ioctl(slave, TIOCSCTTY, 0) == 0 && ::dup2(input, STDIN_FILENO) >= 0 && ::dup2(output, STDOUT_FILENO) >= 0 &&
        ::dup2(output, STDERR_FILENO) >= 0 && (workingDir.empty() || ::chdir(workingDir.c_str()) == 0)) {
        bool limited = true;
        if (maxFileBytes > 0) {
            const struct rlimit limit {static_cast<rlim_t>(maxFileBytes), static_cast<rlim_t>(maxFileBytes)};
            struct sigaction ignore {};
            ignore.sa_handler = SIG_IGN;
            limited = ::setrlimit(RLIMIT_FSIZE, &limit) == 0 && ::sigaction(SIGXFSZ, &ignore, nullptr) == 0;
        }
        if (limited && (endWith == 0 || endWithParent(endWith)))
            ::execve(program.c_str(), args.data(), environ);
    }
    const int e = errno;
    [[maybe_unused]] const auto n = ::write(report, &e, sizeof e);
    ::_exit(127);
}

// What the program wrote so far, as lines: the unfinished last one is
// what a prompt looks like. Only its last bytes are kept.
class LastLine {
public:
    void add(std::string_view text) {
        const auto lf = text.rfind('\n');
        if (lf != std::string_view::npos) {
            line_.clear();
            text.remove_prefix(lf + 1);
        }
        line_.append(text);
        if (line_.size() > kKept)
            line_.erase(0, line_.size() - kKept);
    }
    const std::string &text() const { return line_; }

private:
    static constexpr std::size_t kKept = 4096;
    std::string line_;
};

// Moves what the program wrote on its terminal into the output file. True
// once the terminal reads as hung up: all of it has been moved.
bool moveTerminalOutput(const Terminal &tty, int output) {
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(tty.master(), buffer, sizeof buffer);
        if (n > 0) {
            writeAll(output, buffer, static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        return n < 0 && errno == EIO;
    }
}

// The program has ended: what it wrote on its terminal just before may
// still be on its way to our side. With our slave closed the master reads
// as hung up once the last of it is in; a child of the program that still
// holds the terminal gets a watch interval to finish.
void moveLastTerminalOutput(Terminal &tty, int output) {
    tty.closeSlave();
    struct pollfd terminalOutput {tty.master(), POLLIN, 0};
    for (int waited = 0; !moveTerminalOutput(tty, output) && waited < kWatchIntervalMs; waited += 5)
        ::poll(&terminalOutput, 1, 5);
}

// Hands the output written since the last call to the watch. True when
// there was any.
bool pass(int readEnd, RunWatch &watch, LastLine &last) {
    char buffer[64 * 1024];
    bool any = false;
    for (;;) {
        const ssize_t n = ::read(readEnd, buffer, sizeof buffer);
        if (n <= 0)
            return any;
        const std::string_view text(buffer, static_cast<std::size_t>(n));
        watch.output(text);
        last.add(text);
        any = true;
    }
}

// Moves what the program wrote on its terminal into the output file, then
// hands the new output to the watch. True when there was any.
bool pump(const Terminal &tty, int output, int readEnd, RunWatch &watch, LastLine &last) {
    moveTerminalOutput(tty, output);
    return readEnd >= 0 && pass(readEnd, watch, last);
}

} // namespace

std::string findProgram(const std::string &name) {
    if (name.empty())
        return {};
    if (name.find('/') != std::string::npos)
        return isExecutableFile(name) ? name : std::string();
    const char *path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/local/bin:/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        const std::string candidate = (dir.empty() ? "." : dir) + "/" + name;
        if (isExecutableFile(candidate))
            return candidate;
    }
    return {};
}

bool isDosProgram(const std::string &name) {
    std::string path = name.find('/') == std::string::npos ? findProgram(name) : name;
    if (path.empty())
        path = name;
    std::ifstream in(path, std::ios::binary);
    char magic[2] = {};
    return in.read(magic, 2) && magic[0] == 'M' && magic[1] == 'Z';
}

int startProcess(const std::vector<std::string> &argv, pid_t &pid, const std::string *output,
                 const std::string &workingDir) {
    if (argv.empty() || argv.front().empty())
        return ENOENT;
    SpawnActions actions;
    posix_spawn_file_actions_addopen(actions.get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (output) {
        posix_spawn_file_actions_addopen(actions.get(), STDOUT_FILENO, output->c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(actions.get(), STDOUT_FILENO, STDERR_FILENO);
    }
    changeDirectoryLast(actions, workingDir);
    std::vector<char *> args;
    args.reserve(argv.size() + 1);
    for (const auto &arg : argv)
        args.push_back(const_cast<char *>(arg.c_str()));
    args.push_back(nullptr);
    return ::posix_spawnp(&pid, args[0], actions.get(), nullptr, args.data(), environ);
}

int startInSession(const std::vector<std::string> &argv, pid_t &pid, const std::string &workingDirectory) {
    if (argv.empty() || argv.front().empty())
        return ENOENT;
    SpawnActions actions;
    posix_spawn_file_actions_addopen(actions.get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (!workingDirectory.empty())
        posix_spawn_file_actions_addchdir_np(actions.get(), workingDirectory.c_str());
    SpawnAttributes attributes;
    posix_spawnattr_setflags(attributes.get(), POSIX_SPAWN_SETSID);
    std::vector<char *> args;
    args.reserve(argv.size() + 1);
    for (const auto &arg : argv)
        args.push_back(const_cast<char *>(arg.c_str()));
    args.push_back(nullptr);
    return ::posix_spawnp(&pid, args[0], actions.get(), attributes.get(), args.data(), environ);
}

ProcessResult runProcess(const std::vector<std::string> &argv, const std::string &outputPath,
                         const std::string &workingDir) {
    const std::string output = outputPath.empty() ? std::string("/dev/null") : outputPath;
    pid_t pid = 0;
    if (const int spawned = startProcess(argv, pid, &output, workingDir); spawned != 0)
        return {ProcessResult::Status::StartFailed, spawned};

    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return {ProcessResult::Status::WaitFailed, errno};
    }
    if (WIFSIGNALED(status))
        return {ProcessResult::Status::Signalled, WTERMSIG(status)};
    return {ProcessResult::Status::Exited, WEXITSTATUS(status)};
}

std::vector<std::string> filesOpenForWriting(pid_t pid) {
    std::vector<std::string> paths;
    const std::string proc = "/proc/" + std::to_string(pid);
    for (int fd = 3; fd < 1024; ++fd) {
        const std::string link = proc + "/fd/" + std::to_string(fd);
        char target[4096];
        const ssize_t n = ::readlink(link.c_str(), target, sizeof target - 1);
        if (n <= 0)
            continue;
        std::ifstream info(proc + "/fdinfo/" + std::to_string(fd));
        unsigned flags = 0;
        for (std::string key; info >> key;) {
            if (key == "flags:") {
                info >> std::oct >> flags;
                break;
            }
        }
        const std::string path(target, static_cast<std::size_t>(n));
        struct stat st {};
        if ((flags & O_ACCMODE) != O_RDONLY && ::stat(link.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            paths.push_back(path);
    }
    return paths;
}

namespace {

// The watched run; standard output goes to dataPath when one is given,
// else with standard error to outputPath.
ProcessResult runWatched(const std::vector<std::string> &argv, const std::string &dataPath,
                         const std::string &outputPath, RunWatch &watch, const std::string &workingDir) {
    if (argv.empty() || argv.front().empty())
        return {ProcessResult::Status::StartFailed, ENOENT};
    const std::string output = outputPath.empty() ? std::string("/dev/null") : outputPath;
    // Made empty here, so what is read from it is this run's output only.
    const FileDescriptor writeEnd(::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (writeEnd.get() < 0)
        return {ProcessResult::Status::StartFailed, errno};
    const FileDescriptor readEnd(::open(output.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    const FileDescriptor dataEnd(
        dataPath.empty() ? -1 : ::open(dataPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (!dataPath.empty() && dataEnd.get() < 0)
        return {ProcessResult::Status::StartFailed, errno};
    const int data = dataPath.empty() ? writeEnd.get() : dataEnd.get();

    SpawnActions actions;
    posix_spawn_file_actions_addopen(actions.get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(actions.get(), data, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(actions.get(), writeEnd.get(), STDERR_FILENO);
    changeDirectoryLast(actions, workingDir);
    // A group of its own, so that a cancel reaches whatever it starts.
    SpawnAttributes attributes;
    posix_spawnattr_setflags(attributes.get(), POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(attributes.get(), 0);
    std::vector<char *> args;
    args.reserve(argv.size() + 1);
    for (const auto &arg : argv)
        args.push_back(const_cast<char *>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = watch.fileSizeLimit() > 0 || watch.endsWithCaller()
                            ? spawnLimited(args, data, writeEnd.get(), watch.fileSizeLimit(), watch.endsWithCaller(),
                                           workingDir, pid)
                            : ::posix_spawnp(&pid, args[0], actions.get(), attributes.get(), args.data(), environ);
    if (spawned != 0)
        return {ProcessResult::Status::StartFailed, spawned};

    const FileDescriptor processFd(processDescriptor(pid));
    int status = 0, waitError = 0;
    bool cancelAsked = false;
    for (;;) {
        const bool done = ended(pid, status, waitError);
        if (readEnd.get() >= 0)
            drain(readEnd.get(), watch);
        if (done)
            break;
        if (!cancelAsked && watch.cancelRequested()) {
            cancelAsked = true; // asked once: a program that may not end runs on to its end
            const CancelOutcome outcome = cancelGroup(pid, status, watch);
            if (outcome != CancelOutcome::GoesOn && readEnd.get() >= 0)
                drain(readEnd.get(), watch);
            if (outcome == CancelOutcome::EndedByItself)
                break;
            if (outcome == CancelOutcome::Ended) {
                return {ProcessResult::Status::Cancelled, 0};
            }
        }
        awaitEnd(processFd.get());
    }
    if (waitError)
        return {ProcessResult::Status::WaitFailed, waitError};
    return resultOf(status);
}

} // namespace

ProcessResult runProcess(const std::vector<std::string> &argv, const std::string &outputPath, RunWatch &watch,
                         const std::string &workingDir) {
    return runWatched(argv, {}, outputPath, watch, workingDir);
}

ProcessResult runProcessWithData(const std::vector<std::string> &argv, const std::string &dataPath,
                                 const std::string &outputPath, RunWatch &watch) {
    return runWatched(argv, dataPath, outputPath, watch, {});
}

ProcessResult runOnTerminal(const std::vector<std::string> &argv, const std::string &outputPath,
                            TerminalWatch &watch, TerminalInput input, const std::string &workingDir) {
    if (argv.empty() || argv.front().empty())
        return {ProcessResult::Status::StartFailed, ENOENT};
    const std::string program = findProgram(argv.front());
    if (program.empty())
        return {ProcessResult::Status::StartFailed, ENOENT};
    const std::string output = outputPath.empty() ? std::string("/dev/null") : outputPath;
    // Appending, so that what is copied from the terminal and what the
    // program writes itself never overwrite each other.
    const FileDescriptor writeEnd(::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0600));
    if (writeEnd.get() < 0)
        return {ProcessResult::Status::StartFailed, errno};
    const FileDescriptor readEnd(::open(output.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    const FileDescriptor nullInput(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    Terminal tty;
    if (tty.error())
        return {ProcessResult::Status::StartFailed, tty.error()};
    std::vector<char *> args;
    args.reserve(argv.size() + 1);
    for (const auto &arg : argv)
        args.push_back(const_cast<char *>(arg.c_str()));
    args.push_back(nullptr);
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return {ProcessResult::Status::StartFailed, errno};
    const pid_t parent = watch.endsWithCaller() ? ::getpid() : 0;
    const pid_t pid = ::fork();
    if (pid < 0) {
        const int e = errno;
        ::close(report[0]);
        ::close(report[1]);
        return {ProcessResult::Status::StartFailed, e};
    }
    if (pid == 0)
        startOnTerminal(program, args, tty.slave(),
                        input == TerminalInput::AlsoStandardInput ? tty.slave() : nullInput.get(), writeEnd.get(),
                        workingDir, watch.fileSizeLimit(), parent, report[1]);
    ::close(report[1]);
    int startError = 0;
    const ssize_t reported = ::read(report[0], &startError, sizeof startError);
    ::close(report[0]);
    int status = 0, waitError = 0;
    if (reported == sizeof startError) {
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        return {ProcessResult::Status::StartFailed, startError};
    }

    const FileDescriptor processFd(processDescriptor(pid));
    LastLine last;
    bool lineAsked = false;
    bool cancelAsked = false;
    // Once the program has ended, the last of its output.
    const auto collectLast = [&] {
        moveLastTerminalOutput(tty, writeEnd.get());
        pump(tty, writeEnd.get(), readEnd.get(), watch, last);
    };
    for (;;) {
        if (ended(pid, status, waitError)) {
            collectLast();
            break;
        }
        const bool fresh = pump(tty, writeEnd.get(), readEnd.get(), watch, last);
        bool cancel = false;
        if (fresh) {
            lineAsked = false;
        } else if (!lineAsked && !last.text().empty()) {
            // Nothing more came after an unfinished line: it may be a question.
            lineAsked = true;
            const PromptReply reply = watch.prompted(last.text());
            if (reply.kind == PromptReply::Kind::Answer && reply.answer)
                tty.type(*reply.answer);
            cancel = reply.kind == PromptReply::Kind::Cancel;
        }
        if (!cancelAsked && (cancel || watch.cancelRequested())) {
            cancelAsked = true;
            const CancelOutcome outcome = cancelGroup(pid, status, watch);
            if (outcome != CancelOutcome::GoesOn)
                collectLast();
            if (outcome == CancelOutcome::EndedByItself)
                break;
            if (outcome == CancelOutcome::Ended)
                return {ProcessResult::Status::Cancelled, 0};
        }
        // New output on the terminal or the program's end wakes the wait.
        struct pollfd awaited[] = {{tty.master(), POLLIN, 0}, {processFd.get(), POLLIN, 0}};
        ::poll(awaited, 2, kWatchIntervalMs);
    }
    if (waitError)
        return {ProcessResult::Status::WaitFailed, waitError};
    return resultOf(status);
}

} // namespace platform
