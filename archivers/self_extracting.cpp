/*
 * Turns an archive into a self-extracting program, in the way its back-end prescribes. makeExe
 * finds the back-end from the archive's name, lets refuseUnable stop it, then runs the back-end's
 * command, joins a stub and the archive itself, or only returns a notice. The join goes to a
 * ".part" file first and is renamed once complete, so a failed write does not damage an existing
 * target.
 */
#include "archivers/operations.h"

#include <filesystem>
#include <fstream>

#include "archivers/operation_run.h"
#include "archivers/refusals.h"
#include "archivers/registry.h"
#include "platform/file_helpers.h"
#include "platform/translation.h"

namespace archivers {

namespace {

// The archive path cut at its last '.'.
std::string baseName(const std::string &archive) {
    const auto dot = archive.rfind('.');
    return dot == std::string::npos ? archive : archive.substr(0, dot);
}

OpResult joinStub(const Backend &b, const ArchiverContext &ctx, const std::string &archive) {
    OpResult r;
    const std::string stub = programOf(ctx.ini, b.stub);
    if (stub.empty()) {
        r.rc = 1;
        r.detail = PELZOR_TEXT("No self-extractor stub is set (\"LHSEFile\").");
        return r;
    }
    const std::string shown = platform::quotedIfBlank(archive);
    // This text is only recorded in the result; the streams below do the joining.
    r.command = "/C \"copy /b " + stub + " + " + shown + " " + baseName(shown) + ".exe\"";

    namespace fs = std::filesystem;
    const std::string &plain = archive;
    const std::string target = baseName(plain) + ".exe";
    const std::string partial = target + ".part";
    {
        // The block closes all three files before the rename. The stub setting may carry quotes,
        // which a file name must not.
        std::ifstream head(platform::unquoted(stub), std::ios::binary);
        std::ifstream body(plain, std::ios::binary);
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        if (head && body && out) {
            // The stub goes first, the archive straight after it. Inserting an empty buffer sets
            // failbit on out, so an empty stub or archive ends in the error below.
            out << head.rdbuf();
            out << body.rdbuf();
        }
        // Flushing brings out a write error, such as a full disk, while out can still be tested.
        out.flush();
        if (!head || !body || !out) {
            r.rc = 1;
            r.detail = platform::formatted(PELZOR_TEXT("Unable to join %1 and %2 into %3."), {stub, plain, target});
        }
    }
    std::error_code ec;
    if (r.rc == 0)
        fs::rename(partial, target, ec);
    // Must be looked at before the remove below, which overwrites ec. After a successful rename
    // the partial file is gone, and removing a missing file is no error.
    if (r.rc == 0 && ec) {
        r.rc = ec.value();
        r.detail = platform::formatted(PELZOR_TEXT("Unable to write %1: %2"), {target, ec.message()});
    }
    fs::remove(partial, ec); // nothing half-written stays behind
    return r;
}

} // namespace

OpResult makeExe(const ArchiverContext &ctx, const ArchivePath &archive) {
    const Backend *b = backendFor(ctx.ini, archive.named());
    if (!b)
        return unknownKind();
    if (OpResult refused = refuseUnable(*b, OperationKind::MakeExe); !refused.ok())
        return refused;
    switch (b->makeExeKind) {
    case MakeExeKind::Unsupported: {
        OpResult r;
        // Only the notice is set: rc and detail keep their defaults.
        r.notice = platform::formatted(PELZOR_TEXT("Sorry, no InfoZIP facilities exist for making\n%1\na self-extracting file."),
                                       {platform::quotedIfBlank(archive.named())});
        return r;
    }
    case MakeExeKind::Command:
        return run(*b, OperationKind::MakeExe, ctx, archive.named());
    case MakeExeKind::JoinStub:
        return joinStub(*b, ctx, archive.named());
    }
    return unknownKind();
}

} // namespace archivers
