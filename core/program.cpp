/*
 * Sets up the program's profiles and does the window-free start-up, where the command line is read
 * before the directory change that depends on info.szArchive.
 */
#include "core/program.h"

#include "core/command_line.h"
#include "core/settings.h"
#include "platform/file_helpers.h"

namespace app {

Program::Program()
    : ini(platform::configDirectory() + "/Pelzor.ini"),
      userProfile(platform::userProfilePath()) {}

bool initialise(Program &program, const std::string &programPath,
                const std::vector<std::string> &words, INFO &info, platform::MessageBoxes &boxes) {
    program.userProfile.write(platform::kPelzorApp, kProgramPathKey, programPath);
    const bool usable = interpretCommandLine(words, info, boxes);
    // Done even when the command line was unusable.
    if (!info.szArchive.empty())
        platform::changeToDirectoryOf(info.szArchive);
    return usable;
}

} // namespace app
