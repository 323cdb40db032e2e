#pragma once
// Opening a file or directory as the desktop would (its default program,
// the file manager for a directory), and starting a program. Through an
// interface, so tests can record what would be opened.
#include <string>
#include <vector>

namespace platform {

class Shell {
public:
    virtual ~Shell() = default;
    virtual bool open(const std::string &path) = 0;
    virtual bool start(const std::string &program, const std::vector<std::string> &arguments) = 0;
};

// Starts the program from an argument vector, detached (it outlives the
// caller and is not its child), in the working directory; false when it
// could not be started. Never through a shell.
bool startDetached(const std::string &program, const std::vector<std::string> &arguments,
                   const std::string &workingDirectory);

// QDesktopServices and a detached process, never a shell.
class DesktopShell : public Shell {
public:
    bool open(const std::string &path) override;
    bool start(const std::string &program, const std::vector<std::string> &arguments) override;
};

} // namespace platform
