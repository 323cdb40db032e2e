#include "archivers/operations.h"

#include <cstdio>
#include <fstream>
#include <optional>
#include <set>

#include "archivers/contents_list.h"
#include "archivers/listing_tap.h"
#include "archivers/operation_run.h"
#include "platform/file_helpers.h"

namespace archivers {

OpResult listArchive(const ArchiverContext &ctx, const ArchivePath &archive) {
    const Backend *b = backendFor(ctx.ini, archive.named());
    return b ? run(*b, OperationKind::List, ctx, archive.named()) : unknownKind();
}

bool parseArchiveListing(const ArchiverContext &ctx, const ArchivePath &archive) {
    const Backend *b = backendFor(ctx.ini, archive.named());
    if (!b)
        return false;
    if (b->parse)
        return parseListingFileWith(b->parse, ctx.capturePath, ctx.contentsListPath);
    return parseListingFile(b->listing, ctx.capturePath, ctx.contentsListPath);
}

namespace {

// What the tap parsed as the listing came, when it took all of the capture.
std::optional<ParsedListing> tappedListing(std::optional<ListingTap> &tap, const std::string &capturePath) {
    if (!tap)
        return std::nullopt;
    return tap->finish(static_cast<std::uint64_t>(FileStamp::of(capturePath).size));
}

} // namespace

Listing listContents(const ArchiverContext &ctx, const ArchivePath &archive) {
    Listing l;
    const Backend *b = backendFor(ctx.ini, archive.named());
    if (!b) {
        l.result = unknownKind();
        return l;
    }
    // A listing that can be parsed as it comes is parsed while the program
    // writes it (a run that is not watched leaves it to the parse after).
    std::optional<ListingTap> tap;
    ArchiverContext listing = ctx;
    if (b->pieces.parse) {
        tap.emplace(b->pieces);
        listing.listing = &*tap;
    }
    l.result = run(*b, OperationKind::List, listing, archive.named());
    if (l.result.cancelled)
        return l;
    // What a failed run printed before it failed is read as a whole one is:
    // the parsers take only entries that arrived whole.
    if (std::optional<ParsedListing> parsed = tappedListing(tap, ctx.capturePath)) {
        l.built = writeContentsList(parsed->contents, ctx.contentsListPath);
        if (l.built)
            l.rows = std::move(parsed->rows);
    } else {
        l.built = parseArchiveListing(ctx, archive);
        if (l.built)
            l.rows = readContentsList(ctx.contentsListPath);
    }
    if (!l.result.ok() && l.rows.empty())
        l.built = false;
    return l;
}

OpResult markEncryptedEntries(const ArchiverContext &ctx, const ArchivePath &archive) {
    const Backend *b = backendFor(ctx.ini, archive.named());
    if (!b)
        return unknownKind();
    if (!b->encryptedNames)
        return {};
    ArchiverContext own = ctx;
    own.capturePath = ctx.capturePath + ".encrypted";
    own.passwords = nullptr;
    struct Removed {
        std::string path;
        ~Removed() { std::remove(path.c_str()); }
    } removed{own.capturePath};
    OpResult r = run(*b, OperationKind::ListEncrypted, own, archive.named());
    if (!r.ok())
        return r;
    const std::vector<std::string> names = b->encryptedNames(platform::MappedFile(own.capturePath).text());
    if (names.empty())
        return r;
    const std::set<std::string> encrypted(names.begin(), names.end());
    std::string contents;
    for (const std::string &line : readContentsList(ctx.contentsListPath)) {
        std::optional<ContentsRow> row = splitContentsLine(line);
        if (row && encrypted.contains(row->name))
            row->encrypted = true;
        contents += row ? contentsLine(*row) : line;
        contents += '\n';
    }
    std::ofstream out(ctx.contentsListPath, std::ios::binary | std::ios::trunc);
    out << contents;
    out.flush();
    if (!out) {
        r.rc = 1;
        r.detail = "Unable to write " + ctx.contentsListPath + ".";
    }
    return r;
}

} // namespace archivers
