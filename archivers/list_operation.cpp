#include "archivers/operations.h"

#include <cstdio>
#include <fstream>
#include <optional>
#include <set>

#include "archivers/contents_list.h"
#include "archivers/listed_names.h"
#include "archivers/listing_tap.h"
#include "archivers/operation_run.h"
#include "platform/file_helpers.h"
#include "platform/translation.h"

namespace archivers {

OpResult listArchive(const ArchiverContext &ctx, const ArchivePath &archive) {
    const Backend *b = backendFor(ctx.ini, archive.named());
    return b ? run(*b, OperationKind::List, ctx, archive.named()) : unknownKind();
}

namespace {

// The entries become the ones listed; the contents list file is written
// from them for other programs. False when it could not be written.
bool keepListed(const ArchiverContext &ctx, Listing entries) {
    auto shared = std::make_shared<const Listing>(std::move(entries));
    if (ctx.listed)
        ctx.listed->entries = shared;
    return writeContentsList(*shared, ctx.contentsListPath);
}

// The entries of the last listing in the capture file.
Listing parsedCapture(const Backend &b, const ArchiverContext &ctx) {
    const platform::MappedFile listing(ctx.capturePath);
    return b.parse ? parseListingWith(b.parse, listing.text()) : parseListing(b.listing, listing.text());
}

} // namespace

bool parseArchiveListing(const ArchiverContext &ctx, const ArchivePath &archive) {
    const Backend *b = backendFor(ctx.ini, archive.named());
    return b && keepListed(ctx, parsedCapture(*b, ctx));
}

namespace {

// What the tap parsed as the listing came, when it took all of the capture.
std::optional<Listing> tappedListing(std::optional<ListingTap> &tap, const std::string &capturePath) {
    if (!tap)
        return std::nullopt;
    return tap->finish(static_cast<std::uint64_t>(FileStamp::of(capturePath).size));
}

} // namespace

ListingRun listContents(const ArchiverContext &ctx, const ArchivePath &archive) {
    ListingRun l;
    const Backend *b = backendFor(ctx.ini, archive.named());
    if (!b) {
        l.result = unknownKind();
        return l;
    }
    // A listing that can be parsed as it comes is parsed while the program
    // writes it, its entries sent on in batches meanwhile (a run that is not
    // watched leaves it to the parse after).
    std::optional<ListingTap> tap = ListingTap::of(*b);
    ArchiverContext listing = ctx;
    if (tap) {
        tap->sendBatchesTo(ctx.control);
        listing.listing = &*tap;
    }
    l.result = run(*b, OperationKind::List, listing, archive.named());
    if (l.result.cancelled) {
        // What was listed before the cancel stays, known to be incomplete.
        if (tap && keepListed(ctx, tap->partial()) && !ctx.listed->entries->empty())
            l.entries = ctx.listed->entries;
        return l;
    }
    // What a failed run printed before it failed is read as a whole one is:
    // the parsers take only entries that arrived whole.
    std::optional<Listing> parsed = tappedListing(tap, ctx.capturePath);
    l.built = keepListed(ctx, parsed ? std::move(*parsed) : parsedCapture(*b, ctx));
    if (l.built)
        l.entries = ctx.listed->entries;
    if (!l.result.ok() && (!l.entries || l.entries->empty())) {
        l.built = false;
        l.entries = nullptr;
    }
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
    const std::set<std::string, std::less<>> encrypted(names.begin(), names.end());
    Listing marked = listedOf(ctx);
    for (std::size_t i = 0; i < marked.size(); ++i)
        if (encrypted.contains(marked[i].name))
            marked.markEncrypted(i);
    if (!keepListed(ctx, std::move(marked))) {
        r.rc = 1;
        r.detail = platform::formatted(PELZOR_TEXT("Unable to write %1."), {ctx.contentsListPath});
    }
    return r;
}

} // namespace archivers
