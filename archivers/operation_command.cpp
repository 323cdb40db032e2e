/*
 * Fills a CommandInput from the operation's description, the context and the caller's arguments
 * for buildCommand, and finds an archive's back-end through its kind.
 */
#include "archivers/operations.h"

#include "archivers/archive_type.h"
#include "archivers/registry.h"

namespace archivers {

// Runs nothing; runCommand checks the result's refused text before starting it.
Command operationCommand(const Backend &, const Operation &op, const ArchiverContext &ctx,
                         const std::string &archive, const FileList *files,
                         const std::string &targetDir, const Options &options) {
    CommandInput in;
    in.program = programOf(ctx.ini, op.program);
    in.archive = archive;
    in.archiveStyle = op.archive;
    in.files = files;
    in.targetDir = targetDir;
    in.capturePath = ctx.capturePath;
    in.options = options;
    return buildCommand(op.pieces, op.names, in);
}

// May be null, which callers must check before use.
const Backend *backendFor(const platform::Profile &ini, std::string_view archive) {
    return backendOfKind(ini, ArchiveKindOf(archive));
}

} // namespace archivers
