#include "platform/process.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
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

int startProcess(const std::vector<std::string> &argv, pid_t &pid, const std::string *output) {
    if (argv.empty() || argv.front().empty())
        return ENOENT;
    SpawnActions actions;
    posix_spawn_file_actions_addopen(actions.get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (output) {
        posix_spawn_file_actions_addopen(actions.get(), STDOUT_FILENO, output->c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(actions.get(), STDOUT_FILENO, STDERR_FILENO);
    }
    std::vector<char *> args;
    args.reserve(argv.size() + 1);
    for (const auto &arg : argv)
        args.push_back(const_cast<char *>(arg.c_str()));
    args.push_back(nullptr);
    return ::posix_spawnp(&pid, args[0], actions.get(), nullptr, args.data(), environ);
}

ProcessResult runProcess(const std::vector<std::string> &argv, const std::string &outputPath) {
    const std::string output = outputPath.empty() ? std::string("/dev/null") : outputPath;
    pid_t pid = 0;
    if (const int spawned = startProcess(argv, pid, &output); spawned != 0)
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

} // namespace platform
