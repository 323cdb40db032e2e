#pragma once
// Processes seen through /proc, for tests that must find and end an
// archiver a run started.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/types.h>

namespace testing_support {

// The process that the one given started to run the program named so; 0:
// none.
inline pid_t childOf(pid_t parent, const std::string &program) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it("/proc", ec), end; !ec && it != end; it.increment(ec)) {
        std::ifstream in(it->path() / "stat");
        std::string stat;
        if (!std::getline(in, stat))
            continue;
        // "pid (comm) state ppid ..."
        const auto open = stat.find('('), close = stat.rfind(')');
        if (open == std::string::npos || close == std::string::npos || stat.substr(open + 1, close - open - 1) != program)
            continue;
        std::istringstream rest(stat.substr(close + 1));
        char state = 0;
        pid_t ppid = 0;
        if (rest >> state >> ppid && ppid == parent)
            return static_cast<pid_t>(std::stol(it->path().filename().string()));
    }
    return 0;
}

} // namespace testing_support
