#include "archivers/change_on_copy.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <climits>

#include "archivers/argument_runs.h"
#include "archivers/change_copy.h"
#include "archivers/operation_run.h"
#include "platform/file_helpers.h"
#include "platform/translation.h"

namespace archivers {

namespace {

// One step of a change on a copy: the program's words, "--" and the file;
// its output is the capture file given to runArchiver.
Command stepCommand(std::string_view words, const std::string &file) {
    Command cmd;
    std::size_t pos = 0;
    while ((pos = words.find_first_not_of(' ', pos)) != std::string_view::npos) {
        const auto end = std::min(words.find(' ', pos), words.size());
        cmd.argv.emplace_back(words.substr(pos, end - pos));
        pos = end;
    }
    cmd.argv.insert(cmd.argv.end(), {"--", file});
    cmd.text = "/C \"" + std::string(words) + " -- " + file + "\"";
    return cmd;
}

// A step of a change on a copy, watched for the user's cancel only: its
// output is the copy itself, not lines to show.
class CancelOnly : public platform::RunWatch {
public:
    explicit CancelOnly(RunControl &control) : control_(control) {}
    bool cancelRequested() override { return control_.cancelRequested(); }
    void output(std::string_view) override {}
    bool endsWithCaller() const override { return true; }

private:
    RunControl &control_;
};

// Unpacking or packing the copy: it may always be ended (the archive is
// replaced only after the last step), and the copy is removed after it. It
// dies with Pelzor, which alone would take its work up.
OpResult runStep(const ArchiverContext &ctx, const Command &cmd, const std::string &output,
                 std::string_view package) {
    struct Uncancelled : RunControl {
        bool cancelRequested() override { return false; }
        void entry(std::string_view) override {}
    } uncancelled;
    RunControl &control = ctx.control ? *ctx.control : uncancelled;
    if (control.cancelRequested())
        return cancelledResult(cmd.text);
    CancelOnly watch(control);
    return runArchiver(ctx.runner, cmd, output, 1, package, &watch);
}

// A change the program makes in place, or on a whole compressed archive,
// is made on a copy beside the archive (decompressed when the archive is
// compressed, compressed again afterwards) that replaces the archive only
// when every step succeeded: a failure or a cancel leaves it byte for byte.
OpResult changeWorkingCopy(const Backend &b, OperationKind kind, const ArchiverContext &ctx,
                           const ArchivePath &archive, const FileList &files, const Options &options) {
    namespace fs = std::filesystem;
    const std::string &path = archive.itself();
    const ChangeCopy working(directoryOf(path));
    if (working.error())
        return failedStep(platform::formatted(PELZOR_TEXT("Unable to make a working copy beside %1: %2."),
                                              {path, std::strerror(working.error())}));
    const std::string &copy = working.path();
    const std::string packed = working.packed();

    // Known by the name it was opened by (a link's own name).
    const Compressor *compressor = b.compressorFor ? b.compressorFor(archive.named()) : nullptr;
    std::error_code ec;
    const bool exists = fs::exists(path, ec);
    if (!exists) {
        // The archiver makes a new one in the empty copy.
    } else if (compressor) {
        const OpResult r = runStep(ctx, stepCommand(compressor->decompress, path), copy, compressor->package);
        if (!r.ok())
            return r;
    } else if (!fs::copy_file(path, copy, fs::copy_options::overwrite_existing, ec)) {
        return failedStep(platform::formatted(PELZOR_TEXT("Unable to copy %1: %2."), {path, ec.message()}));
    }

    OpResult r = kind == OperationKind::Delete ? runInRuns(b, kind, ctx, copy, files, {}, options, true)
                                               : run(b, kind, ctx, copy, &files, {}, options, true);
    if (!r.ok())
        return r;
    if (ctx.control && ctx.control->cancelRequested())
        return cancelledResult(r.command);
    std::string result = copy;
    if (compressor) {
        const OpResult c = runStep(ctx, stepCommand(compressor->compress, copy), packed, compressor->package);
        if (!c.ok())
            return c;
        result = packed;
    }
    const fs::perms mode = exists ? fs::status(path, ec).permissions() : fs::perms(0666 & ~currentUmask());
    fs::permissions(result, mode, ec);
    fs::rename(result, path, ec);
    if (ec)
        return failedStep(platform::formatted(PELZOR_TEXT("Unable to replace %1: %2."), {path, ec.message()}));
    return r;
}

} // namespace

// The same, first removing what a change that Pelzor did not live to end
// left beside it.
OpResult changeOnACopy(const Backend &b, OperationKind kind, const ArchiverContext &ctx,
                       const ArchivePath &archive, const FileList &files, const Options &options) {
    const std::vector<std::string> abandoned = removeAbandonedCopies(directoryOf(archive.itself()));
    OpResult r = changeWorkingCopy(b, kind, ctx, archive, files, options);
    if (abandoned.empty() || r.cancelled)
        return r;
    std::string &told = r.ok() ? r.notice : r.detail;
    told.append(told.empty() ? "" : "\n\n").append(abandonedCopiesNotice(abandoned));
    return r;
}


} // namespace archivers
