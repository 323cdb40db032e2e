#include "archivers/operations.h"

#include <algorithm>
#include <set>

#include "archivers/listed_names.h"
#include "archivers/operation_run.h"
#include "archivers/progress.h"
#include "archivers/refusals.h"
#include "platform/file_helpers.h"

namespace archivers {

namespace {

// Names beyond this many are not put on one command line: the whole
// archive is tested instead.
constexpr std::size_t kMostNamesTested = 2000;

bool takesNames(const Backend &b) {
    return std::any_of(b.test.pieces.begin(), b.test.pieces.end(),
                       [](const Piece &p) { return p.kind == PieceKind::Names; });
}

// The line as the program left it: after its last '\r', without the
// blanks around it.
std::string_view shownPart(std::string_view line) {
    if (const auto cr = line.rfind('\r'); cr != std::string_view::npos)
        line.remove_prefix(cr + 1);
    const auto start = line.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return {};
    line.remove_prefix(start);
    while (!line.empty() && line.back() == ' ')
        line.remove_suffix(1);
    return line;
}

// The entry a tested line names, cut of the blanks that pad it.
std::string_view namedBetween(std::string_view line, const TestedLine &row) {
    if (!line.starts_with(row.before))
        return {};
    std::string_view rest = line.substr(row.before.size());
    if (!row.after.empty()) {
        const auto at = rest.rfind(row.after);
        if (at == std::string_view::npos)
            return {};
        rest = rest.substr(0, at);
    }
    while (!rest.empty() && rest.back() == ' ')
        rest.remove_suffix(1);
    return rest;
}

// The program's own test of the compressed stream a tar archive is packed
// in, before tar reads it whole.
OpResult testCompression(const Backend &b, const ArchiverContext &ctx, const std::string &archive) {
    const Compressor *compressor = b.compressorFor ? b.compressorFor(archive) : nullptr;
    if (!compressor || compressor->test.empty())
        return {};
    Command cmd;
    std::string_view words = compressor->test;
    for (std::size_t pos = 0; (pos = words.find_first_not_of(' ', pos)) != std::string_view::npos;) {
        const auto end = std::min(words.find(' ', pos), words.size());
        cmd.argv.emplace_back(words.substr(pos, end - pos));
        pos = end;
    }
    cmd.argv.insert(cmd.argv.end(), {"--", archive});
    cmd.text = "/C \"" + std::string(words) + " -- " + archive + " > " + ctx.capturePath + "\"";
    // Watched for the user's Cancel alone: it names no entry.
    Unwatched unwatched;
    OutputWatch watch(ctx.control ? *ctx.control : unwatched, std::string(), {});
    OpResult r = runArchiver(ctx.runner, cmd, ctx.capturePath, 1, compressor->package, &watch);
    if (!r.ok() && !r.cancelled)
        r.detail = "The compressed archive is damaged: " + std::string(words.substr(0, words.find(' '))) +
                   " found a fault in it.\n" + platform::lastLines(ctx.capturePath, kOutputLinesInMessages);
    return r;
}

} // namespace

TestTally tallyTest(const Backend &b, std::string_view output) {
    TestTally tally;
    std::set<std::string, std::less<>> seen;
    std::set<std::string, std::less<>> bad;
    while (!output.empty()) {
        const auto lf = output.find('\n');
        const std::string_view line = shownPart(output.substr(0, lf));
        output.remove_prefix(lf == std::string_view::npos ? output.size() : lf + 1);
        for (const TestedLine &row : b.testedLines) {
            const std::string_view name = namedBetween(line, row);
            if (name.empty())
                continue;
            if (row.verdict != Verdict::Neither)
                seen.emplace(name);
            if (row.verdict == Verdict::Bad && bad.emplace(name).second)
                tally.bad.emplace_back(name);
            break;
        }
    }
    tally.checked = seen.size();
    return tally;
}

TestReport testArchive(const ArchiverContext &ctx, const ArchivePath &archive, const FileList &files) {
    TestReport report;
    const Backend *b = backendFor(ctx.ini, archive.named());
    if (!b) {
        report.result = unknownKind();
        return report;
    }
    if (OpResult refused = refuseUnable(*b, OperationKind::Test); !refused.ok()) {
        report.result = refused;
        return report;
    }
    const bool selected = !files.empty() && !files.everyListedEntry();
    const bool byName = selected && takesNames(*b) && files.size() <= kMostNamesTested;
    report.wholeForSelection = selected && !byName;
    if (byName) {
        for (OpResult refused : {refuseWildcardClashes(b->test, ctx, files), refuseNamesListedAlike(*b, ctx, files)})
            if (!refused.ok()) {
                report.result = refused;
                return report;
            }
    }
    report.result = testCompression(*b, ctx, archive.named());
    if (!report.result.ok())
        return report;
    const FileList named = byName ? withLineFeedsListed(*b, files) : FileList();
    report.result = run(*b, OperationKind::Test, ctx, archive.named(), byName ? &named : nullptr);
    if (report.result.cancelled)
        return report;
    const platform::MappedFile output(ctx.capturePath);
    static_cast<TestTally &>(report) = tallyTest(*b, output.text());
    // A program that names no entry checked the one stream whole: every
    // listed entry, all of them bad when it found a fault.
    if (b->testedLines.empty() && ctx.listed && ctx.listed->entries) {
        report.checked = ctx.listed->entries->size();
        if (!report.result.ok())
            for (const Entry &e : *ctx.listed->entries)
                report.bad.emplace_back(e.name);
    }
    return report;
}

} // namespace archivers
