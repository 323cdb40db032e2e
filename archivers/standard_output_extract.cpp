#include "archivers/standard_output_extract.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <unistd.h>

#include "archivers/contents_list.h"
#include "archivers/listed_names.h"
#include "archivers/operation_run.h"
#include "platform/file_helpers.h"
#include "platform/translation.h"

namespace archivers {

namespace {

// Whether a compressed file's one entry is listed with a size its program
// keeps exactly: not for bzip2 (it keeps none), gzip (modulo 4 GiB, and of
// the last member only) or a zstd stream written through a pipe.
bool sizeIsTrusted(const Backend &b, const ArchiverContext &ctx) {
    if (b.listedSizes != ListedSizes::Exact)
        return false;
    const Listing &listed = listedOf(ctx);
    return listed.size() == 1 && !listed[0].origSize.empty() &&
           listed[0].origSize.find_first_not_of("0123456789") == std::string_view::npos;
}

// A decompressor's words, quoted whole up to this many lines.
constexpr int kWordsLinesInMessages = 20;

// The data run: its standard output into the working file, its words into
// the capture. An entry whose size cannot be trusted is held to the floor
// of free space a copy has (View, a drag), and to no size limit.
OpResult decompress(const Backend &b, const ArchiverContext &ctx, const Command &cmd, const std::string &working,
                    const std::string &dir) {
    if (ctx.control && ctx.control->cancelRequested())
        return cancelledResult(cmd.text);
    WriteLimits limits = ctx.limits;
    if (!sizeIsTrusted(b, ctx)) {
        limits.maxFileBytes = 0;
        if (limits.spaceOf.empty())
            limits = spaceFloorOf(dir, 0);
    }
    Unwatched unwatched;
    OutputWatch watch(ctx.control ? *ctx.control : unwatched, {}, {}, limits);
    OpResult r = runArchiverWithData(ctx.runner, cmd, working, ctx.capturePath, b.failureStatus,
                                     b.extract.program.package, watch);
    if (r.cancelled && watch.ranOutOfSpace())
        return outOfSpace(limits, r.command);
    // The capture holds the program's words alone (bzip2 says why before
    // its advice): all of them, up to a bound.
    if (!r.ok() && !r.cancelled)
        if (const std::string words = platform::lastLines(ctx.capturePath, kWordsLinesInMessages); !words.empty())
            r.detail = r.detail.substr(0, r.detail.find('\n')) + "\n" + words;
    return r;
}

} // namespace

// The one entry of a compressed file, decompressed to standard output into
// a working file beside its place, which takes the entry's name only when
// the program ended well: a failure or a cancel leaves no part of it, and
// the data never reaches the capture (the words an error box shows).
OpResult extractToStandardOutput(const Backend &b, const ArchiverContext &ctx, const std::string &archive,
                                 const FileList &files, const std::string &targetDir, const Options &options) {
    namespace fs = std::filesystem;
    OpResult r;
    if (!files.everyListedEntry() && !files.names().empty() && !indexesOf(ctx, files, r))
        return r;
    const std::vector<std::string> listed = listedFiles(ctx);
    if (listed.size() != 1)
        return failedStep(
            PELZOR_TEXT("The compressed file's one entry is not in its list: list it again. Nothing was extracted."));
    const std::string dir = targetDir.empty() ? std::string(".") : platform::unquoted(targetDir);
    std::error_code ec;
    fs::create_directories(dir, ec);
    const std::string target = dir + "/" + listed.front();
    if (options.keepExisting && fs::exists(target, ec))
        return r;
    if (fs::equivalent(target, archive, ec))
        return failedStep(target + "\nis the compressed file itself; it was left as it is. Nothing was extracted.");
    std::string working = dir + "/.pelzor-extract-XXXXXX";
    const int fd = ::mkstemp(working.data());
    if (fd < 0)
        return failedStep(platform::formatted(PELZOR_TEXT("Unable to write in %1: %2."), {dir, std::strerror(errno)}));
    ::close(fd);
    struct Cleanup {
        std::string path;
        ~Cleanup() {
            std::error_code ignored;
            fs::remove(path, ignored);
        }
    } cleanup{working};

    ArchiverContext shown = ctx;
    shown.capturePath = target;
    const Command cmd = operationCommand(b, b.extract, shown, archive, nullptr, targetDir, {});
    r = decompress(b, ctx, cmd, working, dir);
    if (!r.ok())
        return r;
    fs::permissions(working, fs::perms(0666 & ~currentUmask()), ec);
    fs::rename(working, target, ec);
    if (ec)
        return failedStep(platform::formatted(PELZOR_TEXT("Unable to write %1: %2."), {target, ec.message()}));
    return r;
}

} // namespace archivers
