/*
 * Carries out an extract, from the chosen names to the final notice. extractFiles finds the
 * backend, rewrites the names as its program reads them, leaves out special entries and makes the
 * checks that can refuse the extract. runExtract then takes one of three ways: standard output,
 * the whole archive without names, or the named entries in runs. A refusal here comes before the
 * extract command, but the target folder may already have been made by then. Entries skipped and
 * links removed are reported whether the run succeeded or failed.
 */
#include "archivers/operations.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "archivers/argument_runs.h"
#include "archivers/chosen_files.h"
#include "archivers/extract_failure.h"
#include "archivers/entry_pick.h"
#include "archivers/extract_links.h"
#include "archivers/listed_names.h"
#include "archivers/operation_run.h"
#include "archivers/refusals.h"
#include "archivers/registry.h"
#include "archivers/standard_output_extract.h"
#include "platform/file_helpers.h"

namespace archivers {

namespace {

// Whether the extract leaves the paths out when asked to (else it keeps
// them always).
bool extractDropsPaths(const Backend &b) {
    // Either kind of piece makes the command differ with the option: unzip's "-j " is added for a
    // flat extract, LHA's " /s" for one that restores folders.
    return std::any_of(b.extract.pieces.begin(), b.extract.pieces.end(),
                       [](const Piece &p) { return p.when == When::FlatExtract || p.when == When::RestoreDirs; });
}

OpResult runExtract(const Backend &b, const ArchiverContext &ctx, const std::string &archive, const FileList &files,
                    const std::string &targetDir, const Options &options) {
    if (b.extractTo == ExtractTo::StandardOutput)
        return extractToStandardOutput(b, ctx, archive, files, targetDir, options);
    // Gathered before the archiver starts, so the time in it comes before anything the run writes.
    // The list may be absent, which leaves the entries pointer null.
    ExtractRun ran{b,
                   ctx.capturePath,
                   ctx.listed ? ctx.listed->entries : nullptr,
                   platform::unquoted(targetDir),
                   files.everyListedEntry() ? listedFiles(ctx) : namesOf(files),
                   !options.restoreDirs && extractDropsPaths(b),
                   ctx.limits.maxFileBytes,
                   std::chrono::system_clock::now()};
    // Every listed entry is the whole archive: no names at all, which is
    // also the quickest command.
    if (files.everyListedEntry()) {
        OpResult r = run(b, OperationKind::Extract, ctx, archive, nullptr, targetDir, options);
        explainFailedExtract(ran, r);
        return r;
    }
    // Needed only from here on: the whole-archive command above passes no names that could clash.
    if (OpResult refused = refuseWildcardClashes(b.extract, ctx, files); !refused.ok())
        return refused;
    if (OpResult refused = refuseNamesListedAlike(b, ctx, files); !refused.ok())
        return refused;
    OpResult r;
    if (b.entriesBy == EntriesBy::Index) {
        // Without indexes there is nothing to run, and r brings the reason back.
        const std::optional<FileList> indexes = indexesOf(ctx, files, r);
        if (!indexes)
            return r;
        r = runInRuns(b, OperationKind::Extract, ctx, archive, *indexes, targetDir, options);
    } else {
        r = runInRuns(b, OperationKind::Extract, ctx, archive, withLineFeedsListed(b, files), targetDir, options);
    }
    explainFailedExtract(ran, r);
    return r;
}

} // namespace

OpResult extractFiles(const ArchiverContext &ctx, const ArchivePath &archive, FileList files,
                      const std::string &targetDir, const Options &options) {
    const Backend *b = backendFor(ctx.ini, archive.named());
    if (!b)
        return unknownKind();
    // tar does not make its target directory; one that cannot be made is
    // reported by the extractor.
    if (b->targetDir == TargetDir::MadeFirst && !targetDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(platform::unquoted(targetDir), ec);
    }
    files = namesForProgram(listedOf(ctx), files, b->extract.names);
    std::vector<std::string> entries = pickedNames(listedOf(ctx), pickEntries(listedOf(ctx), files, b->extract.names));
    const std::vector<std::string> skipped = leaveOutSpecialEntries(ctx, files, entries);
    // Once no name is left, no archiver is started and the notice is the whole result.
    if (!skipped.empty() && files.empty()) {
        OpResult r;
        r.notice = specialEntriesNotice(skipped);
        return r;
    }
    std::vector<ExtractedPath> paths = extractedPaths(entries, options.restoreDirs);
    if (OpResult refused = refuseLinksOnTheWay(targetDir, paths); !refused.ok())
        return refused;
    if (OpResult refused = refuseEncryptedEntries(*b, ctx, files); !refused.ok())
        return refused;
    const bool keepLinks = options.keepLinks || switchOf(ctx.ini, kExtractLinksSetting) != 0;
    // Must be built before the run, because it records the links already there, and after the link
    // check, because paths is moved from here. When links are kept it gets an empty list, so
    // removeNew has no entries to remove.
    const LinksMadeByRun links(targetDir, keepLinks ? std::vector<ExtractedPath>() : std::move(paths));
    OpResult r = runExtract(*b, ctx, archive.named(), files, targetDir, options);
    const std::vector<std::string> removed = links.removeNew();
    std::string notice = skipped.empty() ? std::string() : specialEntriesNotice(skipped);
    if (!removed.empty())
        notice.append(notice.empty() ? "" : "\n\n").append(linksNotExtractedNotice(removed));
    if (notice.empty())
        return r;
    // A success carries the text as its notice; a failure keeps its own explanation first and gets
    // the text after a blank line.
    if (r.ok())
        r.notice = notice;
    else
        r.detail.append("\n\n").append(notice);
    return r;
}

} // namespace archivers
