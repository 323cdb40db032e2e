#include "archivers/operation_run.h"

#include <fstream>
#include <optional>
#include <set>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "archivers/delete_proof.h"
#include "archivers/extract_failure.h"
#include "archivers/listing_tap.h"
#include "archivers/registry.h"
#include "platform/file_helpers.h"
#include "platform/translation.h"

namespace archivers {

namespace {

constexpr std::string_view kUnknownType = PELZOR_TEXT("Unknown archive type.");

} // namespace

OpResult unknownKind() {
    OpResult r;
    r.rc = 1;
    r.detail = std::string(kUnknownType);
    return r;
}

namespace {

bool printedFailure(const Backend &b, const std::string &capturePath) {
    if (b.failureOutput.empty())
        return false;
    std::ifstream in(capturePath, std::ios::binary);
    for (std::string line; std::getline(in, line);)
        for (std::string_view marker : b.failureOutput)
            if (line.starts_with(marker))
                return true;
    return false;
}

OpResult refused(const Command &cmd) {
    OpResult r;
    r.rc = 1;
    r.detail = cmd.refused;
    r.command = cmd.text;
    return r;
}

// A program that only warns about a name it did not find has still failed
// the user, who picked that name.
void failOnUnmatched(const Operation &op, const ArchiverContext &ctx, const Command &cmd, OpResult &r) {
    if (!r.ok() || op.unmatched.empty())
        return;
    const platform::MappedFile output(ctx.capturePath);
    if (output.text().find(op.unmatched) == std::string_view::npos)
        return;
    r.rc = 1;
    r.detail = cmd.argv.front() + " did not find every name it was given.";
    if (const std::string lines = platform::lastLines(ctx.capturePath, kOutputLinesInMessages); !lines.empty())
        r.detail += "\n" + lines;
}

} // namespace

mode_t currentUmask() {
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

std::string directoryOf(const std::string &path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string moreText(std::size_t count) {
    return platform::formatted(PELZOR_TEXT("and %1 more"), {std::to_string(count)});
}

OpResult outOfSpace(const WriteLimits &limits, std::string command) {
    OpResult r;
    r.rc = 1;
    r.command = std::move(command);
    r.detail = platform::formatted(PELZOR_TEXT("Less than %1 MiB were left free on the disk of %2; the extraction was "
                                               "stopped and the part written removed."),
                                   {std::to_string(limits.minFreeBytes / (1024 * 1024)), limits.spaceOf});
    return r;
}

namespace {

bool answersPasswords(const Backend &b, const ArchiverContext &ctx) {
    return ctx.passwords && !b.password.prompts.empty();
}

// A run on a terminal whose password prompts are answered from the
// context's source; one that a wrong password ended is made again with the
// next answer (the question then says the last was wrong).
OpResult runAnswering(const Backend &b, OperationKind kind, const ArchiverContext &ctx, const Command &cmd,
                      platform::RunWatch &watch, const std::string &archivePath) {
    const Operation &op = b.operation(kind);
    const platform::TerminalInput input = b.password.readsStandardInput
                                              ? platform::TerminalInput::AlsoStandardInput
                                              : platform::TerminalInput::ControllingOnly;
    HeldPassword held;
    for (;;) {
        if (ctx.listing)
            ctx.listing->restart(); // each run's capture starts empty
        PasswordWatch answering(watch, b.password, *ctx.passwords, archivePath, kind == OperationKind::Add, held);
        OpResult r = runArchiverOnTerminal(ctx.runner, cmd, ctx.capturePath, b.failureStatus, op.program.package,
                                           answering, input);
        if (answering.refusedLineEnd()) {
            r.detail = std::string(kLineEndInPassword);
            return r;
        }
        if (r.cancelled || !answering.asked() || !held.wrong || !b.password.wrongEndsRun ||
            kind == OperationKind::Add)
            return r;
    }
}

// A watched run. Cancelled, it leaves nothing of its own: no temporary
// file of the archiver's, no half-extracted entry.
// A run on a copy of the archive (onCopy) may always be ended: the archive
// itself is replaced only after it.
OpResult runWatched(const Backend &b, OperationKind kind, const ArchiverContext &ctx, const Command &cmd,
                    const std::string &archive, bool onCopy) {
    const Operation &op = b.operation(kind);
    const std::string &path = archive;
    const std::string dir = directoryOf(path);
    Unwatched unwatched;
    OutputWatch watch(ctx.control ? *ctx.control : unwatched, onCopy ? std::string() : path, b.progressPrefixes,
                      ctx.limits);
    if (onCopy)
        watch.endWithCaller(); // no one but this Pelzor would take its copy up
    std::optional<TappedWatch> tapped;
    if (ctx.listing)
        tapped.emplace(watch, *ctx.listing);
    platform::RunWatch &watched = tapped ? static_cast<platform::RunWatch &>(*tapped) : watch;
    OpResult r = answersPasswords(b, ctx) ? runAnswering(b, kind, ctx, cmd, watched, path)
                                          : runArchiver(ctx.runner, cmd, ctx.capturePath, b.failureStatus,
                                                        op.program.package, &watched);
    if (!r.cancelled)
        return r;
    if (watch.ranOutOfSpace())
        r = outOfSpace(ctx.limits, r.command);
    if (b.isLeftover)
        removeOwnTemporaryFiles(dir, watch.filesBeingWritten(), watch.stampsBeingWritten(), b.isLeftover);
    if (kind == OperationKind::Extract) { // also after a stop for space
        // What it had open for writing when stopped is exact; the entry its
        // output was on covers a system without /proc.
        for (const std::string &path : watch.filesBeingWritten())
            removeUnfinishedEntry(path, watch.started());
        if (b.extractOutputNames == OutputNames::Paths)
            removeUnfinishedEntry(watch.currentEntry(), watch.started());
    }
    return r;
}

// A program that wanted a password and had no one to ask says so in its
// output (7z whose archive hides its names cannot even list it).
void notePasswordWanted(const Backend &b, const ArchiverContext &ctx, OpResult &r) {
    if (b.password.noAnswerWords.empty())
        return;
    const platform::MappedFile output(ctx.capturePath);
    for (std::string_view words : b.password.noAnswerWords) {
        if (output.text().find(words) == std::string_view::npos)
            continue;
        r.needsPassword = true;
        if (r.ok())
            r.rc = 1;
        r.detail = platform::formatted(
            PELZOR_TEXT("The archive is encrypted: the archiver asked for a password and had no one to ask.\n%1"),
            {r.detail});
        return;
    }
}

// The temporary files a change names after its archive ("NAME.tmp",
// "NAME.tmp1": 7z takes the first name that is free) that were not there
// before its run: after a run that did not end well (killed, failed), they
// are its own, and removed. Those that were there are the user's.
class LeftoversNamedAfter {
public:
    LeftoversNamedAfter(const Backend &b, const std::string &archive, bool changes)
        : path_(archive), isLeftover_(changes ? b.isLeftover : nullptr) {
        if (isLeftover_)
            before_ = present();
    }
    void removeNew() const {
        if (!isLeftover_)
            return;
        for (const auto &[path, id] : present())
            if (!before_.contains({path, id}))
                ::unlink(path.c_str());
    }

private:
    using Id = std::pair<dev_t, ino_t>;
    std::set<std::pair<std::string, Id>> present() const {
        namespace fs = std::filesystem;
        std::set<std::pair<std::string, Id>> found;
        const std::string name = fs::path(path_).filename().string();
        std::error_code ec;
        for (fs::directory_iterator it(directoryOf(path_), ec), end; !ec && it != end; it.increment(ec)) {
            const std::string leftover = it->path().filename().string();
            struct stat st {};
            if (leftover.size() > name.size() && leftover.starts_with(name) && isLeftover_(leftover) &&
                ::lstat(it->path().c_str(), &st) == 0 && S_ISREG(st.st_mode))
                found.insert({it->path().string(), {st.st_dev, st.st_ino}});
        }
        return found;
    }

    std::string path_;
    TemporaryName isLeftover_;
    std::set<std::pair<std::string, Id>> before_;
};

} // namespace

OpResult runCommand(const Backend &b, OperationKind kind, const ArchiverContext &ctx, const Command &cmd,
                    const std::string &archive, const FileList *files, bool onCopy) {
    const Operation &op = b.operation(kind);
    if (!cmd.refused.empty())
        return refused(cmd);
    // Asked to stop before this run (or between two runs of one operation).
    if (ctx.control && ctx.control->cancelRequested())
        return cancelledResult(cmd.text);
    const bool limited = ctx.limits.maxFileBytes > 0 || !ctx.limits.spaceOf.empty();
    const bool changes = operationRow(kind).effect == Effect::Changes;
    const LeftoversNamedAfter leftovers(b, archive, !onCopy && changes);
    OpResult r = ctx.control || limited || answersPasswords(b, ctx) || onCopy
                     ? runWatched(b, kind, ctx, cmd, archive, onCopy)
                     : runArchiver(ctx.runner, cmd, ctx.capturePath, b.failureStatus, op.program.package);
    if (!r.ok())
        leftovers.removeNew();
    if (r.cancelled)
        return r;
    if (!answersPasswords(b, ctx))
        notePasswordWanted(b, ctx, r);
    if (r.ok() && printedFailure(b, ctx.capturePath)) {
        r.rc = 1;
        r.detail = cmd.argv.front() + " reported a failure.\n" +
                   platform::lastLines(ctx.capturePath, kOutputLinesInMessages);
    }
    failOnUnmatched(op, ctx, cmd, r);
    if (files)
        proveDeleted(b, kind, ctx, archive, *files, r);
    return r;
}

OpResult run(const Backend &b, OperationKind kind, const ArchiverContext &ctx, const std::string &archive,
             const FileList *files, const std::string &targetDir, const Options &options, bool onCopy) {
    const Operation &op = b.operation(kind);
    return runCommand(b, kind, ctx, operationCommand(b, op, ctx, archive, files, targetDir, options), archive,
                      files, onCopy);
}

OpResult failedStep(std::string text) {
    OpResult r;
    r.rc = 1;
    r.detail = std::move(text);
    return r;
}

} // namespace archivers
