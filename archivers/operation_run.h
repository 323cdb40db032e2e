#pragma once
// Running one command of an operation: watched or not, answering the
// program's password prompts, its output read for the failures its exit
// status does not tell, and what a stopped run leaves removed.
#include <string>
#include <string_view>

#include "archivers/operations.h"

namespace archivers {

// Names a message lists before it says how many more there are.
inline constexpr std::size_t kNamesInMessages = 10;
// What follows the names a message lists: "and 5 more".
std::string moreText(std::size_t count);

// Limits alone are watched too: no cancel, no progress.
struct Unwatched : RunControl {
    bool cancelRequested() override { return false; }
    void entry(std::string_view) override {}
};

OpResult unknownKind();
OpResult failedStep(std::string text);
// A run stopped because the disk it writes to was nearly full.
OpResult outOfSpace(const WriteLimits &limits, std::string command);

mode_t currentUmask();
std::string directoryOf(const std::string &path);

OpResult runCommand(const Backend &b, OperationKind kind, const ArchiverContext &ctx, const Command &cmd,
                    const std::string &archive, const FileList *files = nullptr, bool onCopy = false);
// The operation's command made and run.
OpResult run(const Backend &b, OperationKind kind, const ArchiverContext &ctx, const std::string &archive,
             const FileList *files = nullptr, const std::string &targetDir = {}, const Options &options = {},
             bool onCopy = false);

} // namespace archivers
