#pragma once
// What one running program holds for its whole life: its two profiles, its
// private work directory and the means to run archivers.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/info.h"
#include "archivers/operations.h"
#include "platform/profile.h"
#include "platform/work_dir.h"

namespace platform {
class MessageBoxes;
class HelpInstance;
class Shell;
class DesktopServices;
class DragRunner;
}

namespace app {

// A run that took longer than this and ended while the window was not
// active is told by a desktop notification too.
inline constexpr std::chrono::milliseconds kNotifyAfterRun = std::chrono::seconds(10);

struct Program {
    Program();

    platform::Profile ini;         // Pelzor.ini: the settings
    platform::Profile userProfile; // ProgramPath and window positions
    platform::WorkDirectory work;
    archivers::ProcessRunner runner;
    platform::MessageBoxes *boxes = nullptr; // every user message goes here
    platform::HelpInstance *help = nullptr; // null when help could not be set up
    platform::Shell *shell = nullptr;       // opens folders and files for the user
    platform::DragRunner *drag = nullptr;   // drags files out of the window
    platform::DesktopServices *desktop = nullptr; // the file manager's "show items", notifications
    std::chrono::milliseconds notifyAfter = kNotifyAfterRun;
    // The open-file dialog: (owner, title, initial name, filters) -> the
    // chosen name.
    std::function<std::optional<std::string>(platform::HWND, const std::string &, const std::string &,
                                             const std::string &)>
        chooseFile;
    // The password dialog: (owner, record, question) -> the password, or
    // nothing for Cancel.
    std::function<std::optional<platform::Secret>(platform::HWND, INFO &, const archivers::PasswordQuestion &)>
        askPassword;

    archivers::ArchiverContext archiverContext() {
        return {ini, runner, work.capturePath(), work.contentsListPath()};
    }
};

// The start-up steps that need no window: the program's path written for
// the file-manager integration, the command line, and the archive's
// directory made current. False when the command line is unusable.
bool initialise(Program &program, const std::string &programPath,
                const std::vector<std::string> &words, INFO &info, platform::MessageBoxes &boxes);

} // namespace app
