// One file compressed on its own (a ".gz", ".bz2", ".xz" or ".zst" that is
// not a tar archive), read only, on the compressor's own program. The one
// entry is the file's own name without its ending, taken from the path the
// program prints (bytes as they are: blanks, '\\', bytes that are not
// UTF-8). Extract decompresses to standard output into a file of that name
// (Backend::extractTo). One row per compressor: they differ
// only in how their program lists.
#include <algorithm>
#include <cctype>

#include "archivers/backend.h"
#include "archivers/contents_list.h"

namespace archivers {
namespace {

using K = PieceKind;

// The entry a compressed file holds: the last part of the path less the
// format's ending (compared without regard to case).
std::string_view entryOfPath(std::string_view path, std::string_view ending) {
    std::string_view name = path.substr(path.rfind('/') + 1);
    if (name.size() <= ending.size())
        return name;
    const std::string_view tail = name.substr(name.size() - ending.size());
    const bool matches = std::equal(tail.begin(), tail.end(), ending.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
    return matches ? name.substr(0, name.size() - ending.size()) : name;
}

std::size_t oneEntry(Listing &entries, std::string_view name, std::string_view packed, std::string_view size) {
    if (!isEntryName(name))
        return 0;
    entries.add({name, "", packed, size, ""});
    return 1;
}

// The whole lines of a listing, '\r' cut; a cut last line is left out.
template <class F> void eachWholeLine(std::string_view listing, F &&line) {
    std::size_t pos = 0;
    for (auto end = listing.find('\n'); end != std::string_view::npos; end = listing.find('\n', pos)) {
        std::string_view l = listing.substr(pos, end - pos);
        pos = end + 1;
        if (l.ends_with('\r'))
            l.remove_suffix(1);
        if (!line(l))
            return;
    }
}

// gzip -l: a heading, then "COMPRESSED UNCOMPRESSED RATIO% NAME", the name
// being the path without ".gz". gzip keeps the size modulo 4 GiB.
std::size_t parseGzipListing(std::string_view listing, Listing &entries) {
    std::string_view name, packed, size;
    eachWholeLine(listing, [&](std::string_view l) {
        const auto first = l.find_first_not_of(' ');
        if (first == std::string_view::npos || !std::isdigit(static_cast<unsigned char>(l[first])))
            return true;
        const auto gap = l.find(' ', first);
        const auto second = l.find_first_not_of(' ', gap);
        const auto gap2 = l.find(' ', second);
        const auto ratioEnd = l.find("% ", gap2);
        if (gap == std::string_view::npos || second == std::string_view::npos || gap2 == std::string_view::npos ||
            ratioEnd == std::string_view::npos)
            return true;
        packed = l.substr(first, gap - first);
        size = l.substr(second, gap2 - second);
        name = entryOfPath(l.substr(ratioEnd + 2), ".gz");
        return false;
    });
    return oneEntry(entries, name, packed, size);
}

// xz --robot -l: "name<TAB>PATH", then "file<TAB>streams<TAB>blocks<TAB>
// compressed<TAB>uncompressed<TAB>...".
std::size_t parseXzListing(std::string_view listing, Listing &entries) {
    std::string_view name, packed, size;
    bool filed = false;
    eachWholeLine(listing, [&](std::string_view l) {
        if (l.starts_with("name\t")) {
            name = entryOfPath(l.substr(5), ".xz");
            return true;
        }
        if (!l.starts_with("file\t") || name.empty())
            return true;
        std::string_view fields[5];
        std::size_t pos = 0;
        for (std::string_view &f : fields) {
            const auto tab = l.find('\t', pos);
            f = l.substr(pos, tab == std::string_view::npos ? std::string_view::npos : tab - pos);
            pos = tab == std::string_view::npos ? l.size() : tab + 1;
        }
        packed = fields[3];
        size = fields[4];
        filed = true;
        return false;
    });
    return filed ? oneEntry(entries, name, packed, size) : 0;
}

// bzip2 keeps no sizes: its listing is a test run, "  PATH: ok" (blanks
// after the colon line the results up). The size stays unknown.
std::size_t parseBzip2Listing(std::string_view listing, Listing &entries) {
    std::string_view name;
    eachWholeLine(listing, [&](std::string_view l) {
        if (!l.starts_with("  ") || !l.ends_with(" ok"))
            return true;
        std::string_view path = l.substr(2, l.size() - 4);
        while (path.ends_with(' '))
            path.remove_suffix(1);
        if (!path.ends_with(':'))
            return true;
        path.remove_suffix(1);
        name = entryOfPath(path, ".bz2");
        return false;
    });
    return oneEntry(entries, name, "", "");
}

// "575 KiB (588895 B)": the exact figure in brackets.
std::string_view exactBytes(std::string_view value) {
    const auto open = value.rfind('(');
    const auto unit = value.rfind(" B)");
    if (open == std::string_view::npos || unit == std::string_view::npos || unit < open)
        return {};
    return value.substr(open + 1, unit - open - 1);
}

// zstd -lv: the file's line ("PATH ") stands right before the frame count,
// and its block ends with the check line; a listing without them names no
// entry (zstd said why). A stream written through a pipe has no size.
std::size_t parseZstdListing(std::string_view listing, Listing &entries) {
    std::string_view previous, name, size, packed;
    bool found = false, ended = false;
    eachWholeLine(listing, [&](std::string_view line) {
        if (!found && line.starts_with("# Zstandard Frames:")) {
            found = true;
            name = previous;
        } else if (found && line.starts_with("Decompressed Size: ")) {
            size = exactBytes(line);
        } else if (found && line.starts_with("Compressed Size: ")) {
            packed = exactBytes(line);
        } else if (found && line.starts_with("Check: ")) {
            ended = true;
        }
        previous = line;
        return !ended;
    });
    if (!ended || !name.ends_with(' '))
        return 0;
    name.remove_suffix(1);
    return oneEntry(entries, entryOfPath(name, ".zst"), packed, size);
}

// What sets one compressor's row apart.
struct Compressed {
    ArchiveKind kind;
    std::string_view format;     // "gzip file"
    std::string_view extensions[1];
    std::string_view mimeTypes[2];
    ProgramSetting program;
    std::string_view listWords;  // between the program and "-- ARCHIVE"
    ListingParser parse;
    // The listed size is the data's (xz and zstd check it as they
    // decompress); gzip keeps it modulo 4 GiB and of its last member only.
    ListedSizes sizes;
};

// No content signatures: a compressed tar under another name starts alike
// and would be taken for one file.
constexpr Compressed kRows[] = {
    {ARCHIVE_GZIP, "gzip file", {".gz"}, {"application/gzip", "application/x-gzip"}, {"Gzip", "gzip", "gzip"},
     "-l -- ", parseGzipListing, ListedSizes::NotTrusted},
    {ARCHIVE_BZIP2, "bzip2 file", {".bz2"}, {"application/x-bzip2", "application/x-bzip"},
     {"Bzip2", "bzip2", "bzip2"}, "-tv -- ", parseBzip2Listing, ListedSizes::NotTrusted},
    {ARCHIVE_XZ, "xz file", {".xz"}, {"application/x-xz", {}}, {"Xz", "xz", "xz-utils"}, "--robot -l -- ",
     parseXzListing, ListedSizes::Exact},
    {ARCHIVE_ZSTD, "zstd file", {".zst"}, {"application/zstd", {}}, {"Zstd", "zstd", "zstd"}, "-lv -- ",
     parseZstdListing, ListedSizes::Exact},
};

constexpr std::size_t kGzip = 0, kBzip2 = 1, kXz = 2, kZstd = 3;

constexpr Piece kLists[std::size(kRows)][4] = {
    {{K::Program}, {K::Text, kRows[kGzip].listWords}, {K::Archive}, {K::Capture, " > "}},
    {{K::Program}, {K::Text, kRows[kBzip2].listWords}, {K::Archive}, {K::Capture, " > "}},
    {{K::Program}, {K::Text, kRows[kXz].listWords}, {K::Archive}, {K::Capture, " > "}},
    {{K::Program}, {K::Text, kRows[kZstd].listWords}, {K::Archive}, {K::Capture, " > "}},
};

// Every one of them decompresses to standard output and tests with -t.
constexpr Piece kExtract[] = {
    {K::Program}, {K::Text, "-d -c -- "}, {K::Archive}, {K::Capture, " > "},
};
constexpr Piece kTest[] = {
    {K::Program}, {K::Text, "-t -q -- "}, {K::Archive}, {K::Capture, " > "},
};

constexpr std::size_t mimeCount(const Compressed &c) { return c.mimeTypes[1].empty() ? 1 : 2; }

constexpr Format formatOf(const Compressed &c) {
    return Format{c.kind, c.format, c.extensions, {}, std::span(c.mimeTypes, mimeCount(c))};
}

constexpr Format kFormats[] = {formatOf(kRows[kGzip]), formatOf(kRows[kBzip2]), formatOf(kRows[kXz]),
                               formatOf(kRows[kZstd])};

constexpr Backend backendOf(std::size_t i) {
    const Compressed &c = kRows[i];
    return Backend{
        .name = c.program.fallback,
        .list = {c.program, kLists[i]},
        .add = {},
        .remove = {},
        .extract = {c.program, kExtract},
        .test = {c.program, kTest},
        .listing = {},
        .failureStatus = 1,
        .format = &kFormats[i],
        .can = {.test = true},
        .parse = c.parse,
        .cannotChange = PELZOR_TEXT("A compressed file holds one file: there is nothing to add or delete."),
        .entriesBy = EntriesBy::Index,
        .extractTo = ExtractTo::StandardOutput,
        .listedSizes = c.sizes,
    };
}

// Made at compile time: other files' static objects read the registry
// (the Archivers dialog's rows) before this file's would be made at start.
constexpr Backend kBackends[] = {backendOf(kGzip), backendOf(kBzip2), backendOf(kXz), backendOf(kZstd)};

} // namespace

const Backend &gzipBackend() { return kBackends[kGzip]; }
const Backend &bzip2Backend() { return kBackends[kBzip2]; }
const Backend &xzBackend() { return kBackends[kXz]; }
const Backend &zstdBackend() { return kBackends[kZstd]; }

} // namespace archivers
