#pragma once
// Opening a file or directory as the desktop would (its default program,
// the file manager for a directory), and starting a program. Through an
// interface, so tests can record what would be opened.
#include <functional>
#include <string>
#include <vector>

namespace platform {

class Shell {
public:
    virtual ~Shell() = default;
    // False when the opening could not even be started.
    virtual bool open(const std::string &path) = 0;
    virtual bool start(const std::string &program, const std::vector<std::string> &arguments) = 0;
};

// Starts the program from an argument vector, detached (it outlives the
// caller and is not its child), in the working directory; false when it
// could not be started. Never through a shell.
bool startDetached(const std::string &program, const std::vector<std::string> &arguments,
                   const std::string &workingDirectory);

// Opens with `xdg-open` as a child it watches: a failure status of
// xdg-open, which comes after open() has returned, goes to the failure
// handler with the path. The child is never killed, not even when the
// program ends. Starts programs detached. Never through a shell.
class DesktopShell : public Shell {
public:
    using FailureHandler = std::function<void(const std::string &path)>;
    explicit DesktopShell(FailureHandler onFailure = {}) : onFailure_(std::move(onFailure)) {}
    void setFailureHandler(FailureHandler onFailure) { onFailure_ = std::move(onFailure); }

    bool open(const std::string &path) override;
    bool start(const std::string &program, const std::vector<std::string> &arguments) override;

private:
    FailureHandler onFailure_;
};

} // namespace platform
