#include "archivers/listed_names.h"

#include <algorithm>
#include <set>

#include "archivers/contents_list.h"
#include "archivers/entry_pick.h"
#include "archivers/operation_run.h"
#include "platform/translation.h"

namespace archivers {

const Listing &listedOf(const ArchiverContext &ctx) {
    static const Listing none;
    return ctx.listed && ctx.listed->entries ? *ctx.listed->entries : none;
}

// The lister has no way to take '*' or '?' literally. A listed name that
// holds them goes on as it is only when it matches no other entry of the
// list, so that no entry but the picked ones is extracted.
OpResult refuseWildcardClashes(const Operation &op, const ArchiverContext &ctx, const FileList &files) {
    OpResult r;
    if (op.names != NameStyle::LhasaEntries)
        return r;
    const Listing &listed = listedOf(ctx);
    for (const FileName &n : files.names()) {
        if (!n.literal || n.name.find_first_of("*?") == std::string::npos)
            continue;
        FileList asPattern;
        asPattern.add({n.name, false});
        for (std::size_t row : pickEntries(listed, asPattern, NameStyle::LhasaEntries).rows) {
            const std::string other(listed[row].name);
            if (other == n.name)
                continue;
            r.rc = 1;
            r.detail = platform::formatted(PELZOR_TEXT("The name \"%1\" would also extract \"%2\": the LHA lister reads "
                                                       "'*' and '?' in names as wildcards.\nNothing was extracted."),
                                           {n.name, other});
            return r;
        }
    }
    return r;
}

// The entries of the contents list, in its order.
std::vector<std::string> listedEntries(const ArchiverContext &ctx) {
    std::vector<std::string> entries;
    const Listing &listed = listedOf(ctx);
    entries.reserve(listed.size());
    for (const Entry &e : listed)
        entries.emplace_back(e.name);
    return entries;
}

// A listed name that holds the character a back-end's listing prints for a
// line feed may stand for another name in the archive. On two or more rows
// the archiver would act on one entry of them at most, maybe not the one
// picked: refused.
OpResult refuseNamesListedAlike(const Backend &b, const ArchiverContext &ctx, const FileList &files) {
    OpResult r;
    const char as = b.lineFeedListedAs;
    const auto mayBeAltered = [as](const FileName &n) { return n.literal && n.name.find(as) != std::string::npos; };
    if (as == '\0' || std::none_of(files.names().begin(), files.names().end(), mayBeAltered))
        return r;
    const std::vector<std::string> listed = listedEntries(ctx);
    for (const FileName &n : files.names()) {
        if (!mayBeAltered(n))
            continue;
        const auto rows = std::count(listed.begin(), listed.end(), n.name);
        if (rows < 2)
            continue;
        r.rc = 1;
        r.detail = platform::formatted(
            PELZOR_TEXT("The name \"%1\" stands on %2 rows: the archiver lists a line feed in a name as '%3', so the "
                        "name may not be the entry's own, and it cannot pick one of them. Nothing was done."),
            {n.name, std::to_string(rows), std::string(1, as)});
        return r;
    }
    return r;
}

// A listed name that holds that character and stands on one row can only
// be that row's entry, however the archive spells it: it goes as it is and
// with every such character as a line feed (the archiver finds the one of
// the two the archive holds).
FileList withLineFeedsListed(const Backend &b, const FileList &files) {
    const char as = b.lineFeedListedAs;
    if (as == '\0')
        return files;
    FileList out = files;
    for (const FileName &n : files.names()) {
        if (!n.literal || n.name.find(as) == std::string::npos)
            continue;
        FileName fed = n;
        std::replace(fed.name.begin(), fed.name.end(), as, '\n');
        out.add(std::move(fed));
    }
    return out;
}

// Those that are files (a folder's entry ends in '/').
std::vector<std::string> listedFiles(const ArchiverContext &ctx) {
    std::vector<std::string> names = listedEntries(ctx);
    std::erase_if(names, [](const std::string &name) { return name.empty() || name.back() == '/'; });
    return names;
}

std::vector<std::string> namesOf(const FileList &files) {
    std::vector<std::string> names;
    for (const FileName &n : files.names())
        names.push_back(n.name);
    return names;
}

// The entries a back-end that takes indexes is given: the place of each
// listed entry of the name, counting from 0 (a name listed twice gives both).
std::optional<FileList> indexesOf(const ArchiverContext &ctx, const FileList &files, OpResult &r) {
    const std::vector<std::string> listed = listedEntries(ctx);
    FileList indexes;
    for (const FileName &n : files.names()) {
        bool found = false;
        for (std::size_t i = 0; i < listed.size(); ++i)
            if (listed[i] == n.name) {
                indexes.add({std::to_string(i), true});
                found = true;
            }
        if (!found) {
            r.rc = 1;
            r.detail = platform::formatted(PELZOR_TEXT("The name \"%1\" is not in the archive's list; names cannot be "
                                                       "given to this extractor as patterns. Nothing was extracted."),
                                           {n.name});
            return std::nullopt;
        }
    }
    return indexes;
}

// A back-end that cannot take a password over a terminal does not extract
// an encrypted entry (it would fail on it, or want the password on its
// command line).
OpResult refuseEncryptedEntries(const Backend &b, const ArchiverContext &ctx, const FileList &files) {
    OpResult r;
    if (b.password.cannotAsk.empty())
        return r;
    // The entries the names pick as the extractor reads them, patterns and folders too.
    std::vector<std::string> encrypted;
    const Listing &listed = listedOf(ctx);
    for (std::size_t row : pickEntries(listed, files, b.extract.names).rows)
        if (listed[row].encrypted)
            encrypted.emplace_back(listed[row].name);
    if (encrypted.empty())
        return r;
    r.rc = 1;
    r.detail = platform::translated(PELZOR_TEXT("These entries are encrypted and cannot be extracted here:"));
    for (std::size_t i = 0; i < encrypted.size() && i < kNamesInMessages; ++i)
        r.detail.append("\n    ").append(encrypted[i]);
    if (encrypted.size() > kNamesInMessages)
        r.detail.append("\n    ").append(moreText(encrypted.size() - kNamesInMessages));
    r.detail.append("\n").append(platform::translated(b.password.cannotAsk)).append("\n");
    r.detail.append(platform::translated(PELZOR_TEXT("Nothing was extracted.")));
    return r;
}

// The listed entries marked as devices, FIFOs or sockets are taken out of
// what an extract is given: the rest goes by name (never every entry, which
// would take them too). The entries left out, each once; none when the
// names stand for none of them.
std::vector<std::string> leaveOutSpecialEntries(const ArchiverContext &ctx, FileList &files,
                                                std::vector<std::string> &entries) {
    std::set<std::string> special;
    for (const Entry &row : listedOf(ctx))
        if (row.special)
            special.emplace(row.name);
    if (special.empty() ||
        std::none_of(entries.begin(), entries.end(), [&](const std::string &e) { return special.contains(e); }))
        return {};
    std::vector<std::string> skipped, kept;
    std::set<std::string> seen;
    for (const std::string &entry : entries) {
        if (!seen.insert(entry).second)
            continue;
        (special.contains(entry) ? skipped : kept).push_back(entry);
    }
    entries = kept;
    files = FileList::literal(kept);
    return skipped;
}

std::string specialEntriesNotice(const std::vector<std::string> &entries) {
    std::string text =
        platform::translated(PELZOR_TEXT("These entries are devices, FIFOs or sockets and were not extracted:"));
    for (std::size_t i = 0; i < entries.size() && i < kNamesInMessages; ++i)
        text.append("\n").append(entries[i]);
    if (entries.size() > kNamesInMessages)
        text.append("\n").append(moreText(entries.size() - kNamesInMessages));
    return text;
}

} // namespace archivers
