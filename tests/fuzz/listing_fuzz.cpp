// A libFuzzer target for one of the parsers of the archivers' listings,
// picked at build time by PELZOR_FUZZ_PARSER (one binary per parser, all
// from the table below). A parse must not crash or read out of bounds, and
// what it gives must hold together: one row per entry it counted, each a
// whole contents line, whose name the listing printed (spelt as that
// format spells names) and holds no byte that cuts a name short.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "archivers/backend.h"
#include "archivers/contents_list.h"
#include "archivers/listing_parser.h"
#include "archivers/listing_tap.h"

namespace {

using namespace archivers;

// A back-end parser's entries as the contents list file holds them, added
// to contents; the number of entries.
inline std::size_t parseToText(ListingParser parse, std::string_view listing, std::string &contents) {
    Listing entries;
    const std::size_t count = parse(listing, entries);
    contents += contentsText(entries);
    return count;
}


// Which parser entry point a target drives.
enum class ParserEntry {
    Table,     // parseListing with the back-end's ListingFormat
    Own,       // the back-end's own parser of a whole listing
    Pieces,    // the back-end's piece parser through a ListingTap
    Encrypted, // the back-end's reader of its encryption listing
};

// How the listing spells a name.
enum class Spelling {
    Literal, // byte for byte
    CQuoted, // tar --quoting-style=c; a row spells a line feed as "\n" (spelledName)
    Json,    // a JSON string; a line feed stays spelt "\n"
};

struct Target {
    std::string_view name;
    const Backend &(*backend)();
    ParserEntry entry;
    Spelling spelling;
    bool sizesAreDigits; // the parser takes only digits as a size
};

constexpr Target kTargets[] = {
    {"infozip", infoZipBackend, ParserEntry::Table, Spelling::Literal, true},
    {"zipinfo", infoZipBackend, ParserEntry::Encrypted, Spelling::Literal, false},
    {"pkzip", pkzipBackend, ParserEntry::Table, Spelling::Literal, true},
    {"lha", lhaBackend, ParserEntry::Table, Spelling::Literal, true},
    {"lha_unix", lhaUnixBackend, ParserEntry::Table, Spelling::Literal, true},
    {"tar", gnuTarBackend, ParserEntry::Own, Spelling::CQuoted, true},
    {"sevenzip", sevenZipBackend, ParserEntry::Own, Spelling::Literal, false},
    {"sevenzip_pieces", sevenZipBackend, ParserEntry::Pieces, Spelling::Literal, false},
    {"lsar", rarBackend, ParserEntry::Own, Spelling::Json, false},
    {"gzip", gzipBackend, ParserEntry::Own, Spelling::Literal, false},
    {"bzip2", bzip2Backend, ParserEntry::Own, Spelling::Literal, false},
    {"xz", xzBackend, ParserEntry::Own, Spelling::Literal, false},
    {"zstd", zstdBackend, ParserEntry::Own, Spelling::Literal, false},
};

const Target &target() {
    static const Target *const picked = [] {
        for (const Target &t : kTargets)
            if (t.name == PELZOR_FUZZ_PARSER)
                return &t;
        std::fprintf(stderr, "no fuzz target named %s\n", PELZOR_FUZZ_PARSER);
        std::abort();
    }();
    return *picked;
}

[[noreturn]] void fail(std::string_view what, std::string_view row) {
    std::fprintf(stderr, "%s: %.*s: [%.*s]\n", PELZOR_FUZZ_PARSER, static_cast<int>(what.size()), what.data(),
                 static_cast<int>(row.size()), row.data());
    std::abort();
}

int octal(char c) { return c >= '0' && c <= '7' ? c - '0' : -1; }

// The listing with every C escape in it read, as tar writes them. Read
// from the start of a line, an escape stays in step with the parser's: the
// name's opening quote follows a blank, which no escape runs past.
std::string cUnquoted(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 >= text.size()) {
            out += text[i];
            continue;
        }
        const char e = text[++i];
        const std::string_view simple = "tranbfv";
        const std::string_view meant = "\t\r\a\n\b\f\v";
        if (simple.find(e) != std::string_view::npos) {
            out += meant[simple.find(e)];
        } else if (octal(e) >= 0) {
            int value = octal(e);
            for (int n = 0; n < 2 && i + 1 < text.size() && octal(text[i + 1]) >= 0; ++n)
                value = value * 8 + octal(text[++i]);
            out += static_cast<char>(value);
        } else {
            out += e;
        }
    }
    return out;
}

void appendUtf8(unsigned code, std::string &out) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The four hex digits at text[at...], or none.
bool hex4(std::string_view text, std::size_t at, unsigned &code) {
    if (at + 4 > text.size())
        return false;
    code = 0;
    for (std::size_t i = at; i < at + 4; ++i) {
        const char c = text[i];
        const std::string_view digits = "0123456789abcdef";
        const auto d = digits.find(static_cast<char>(c >= 'A' && c <= 'F' ? c - 'A' + 'a' : c));
        if (d == std::string_view::npos)
            return false;
        code = code * 16 + static_cast<unsigned>(d);
    }
    return true;
}

// The listing with every JSON escape in it read: a pair of \u escapes that
// make one character outside the BMP as that character, any other \u
// escape as its own. Outside a string no escape runs past the blank or
// punctuation that ends a bare word, so a string's quote stays in step.
std::string jsonUnescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 >= text.size()) {
            out += text[i];
            continue;
        }
        const char e = text[++i];
        const std::string_view simple = "trbfn";
        const std::string_view meant = "\t\r\b\f\n";
        unsigned code = 0, low = 0;
        if (simple.find(e) != std::string_view::npos) {
            out += meant[simple.find(e)];
        } else if (e != 'u') {
            out += e;
        } else if (hex4(text, i + 1, code)) {
            i += 4;
            if (code >= 0xD800 && code < 0xDC00 && text.substr(i + 1, 2) == "\\u" && hex4(text, i + 3, low) &&
                low >= 0xDC00 && low < 0xE000) {
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                i += 6;
            }
            appendUtf8(code, out);
        }
    }
    return out;
}

std::string spelt(std::string_view listing, Spelling spelling) {
    switch (spelling) {
    case Spelling::Literal: return std::string(listing);
    case Spelling::CQuoted: return cUnquoted(listing);
    case Spelling::Json: return jsonUnescaped(listing);
    }
    return {};
}

bool allDigits(std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// A name the listing printed: a folder's name may have had its '/' added.
bool printed(std::string_view listing, std::string_view name) {
    if (listing.find(name) != std::string_view::npos)
        return true;
    return name.ends_with('/') && listing.find(name.substr(0, name.size() - 1)) != std::string_view::npos;
}

// shown: the row's name; name: the entry's name it stands for.
void checkName(std::string_view listing, std::string_view shown, std::string_view name, std::string_view row) {
    if (shown.empty())
        fail("an empty name", row);
    // A line feed would end the contents line. Given to a program, a name
    // ends at its first NUL: it would name another entry.
    if (shown.find('\n') != std::string_view::npos)
        fail("a row's name holding a line feed", row);
    if (shown.find('\0') != std::string_view::npos || name.find('\0') != std::string_view::npos)
        fail("a name holding a NUL", row);
    if (!printed(listing, name))
        fail("a name the listing did not print", row);
}

// The listing as the fields after the name can show it: without '*', tabs
// and line feeds, which end a contents line's fields.
std::string withoutSeparators(std::string_view listing) {
    std::string out;
    for (const char c : listing)
        if (c != kContentsSeparator && c != '\t' && c != '\n')
            out += c;
    return out;
}

// An empty field is a size not known (tar's packed size, a solid 7z
// block's files).
void checkSize(std::string_view shown, std::string_view size, std::string_view row) {
    if (size.empty())
        return;
    if (target().sizesAreDigits ? !allDigits(size) : size != "0" && shown.find(size) == std::string_view::npos)
        fail("a size the listing did not print", row);
}

void checkContents(std::string_view listing, const std::string &contents, std::size_t entries) {
    std::vector<std::string> rows;
    appendContentsRows(contents, rows);
    if (rows.size() != entries || std::count(contents.begin(), contents.end(), '\n') != static_cast<long>(entries))
        fail("not one row per entry", contents);
    const std::string names = spelt(listing, target().spelling);
    const std::string shown = withoutSeparators(listing);
    for (const std::string &row : rows) {
        const auto fields = splitContentsFields(row);
        if (!fields)
            fail("a row that is not a contents line", row);
        const std::string name =
            target().spelling == Spelling::CQuoted ? unspelledName(fields->name) : std::string(fields->name);
        checkName(names, fields->name, name, row);
        checkSize(shown, fields->size, row);
        checkSize(shown, fields->origSize, row);
    }
}

std::size_t parseWhole(const Backend &b, std::string_view listing, std::string &contents) {
    if (b.parse)
        return parseToText(b.parse, listing, contents);
    std::istringstream in{std::string(listing)};
    std::ostringstream out;
    const std::size_t entries = parseListing(b.listing, in, out);
    contents = out.str();
    return entries;
}

// A small deterministic generator of piece lengths, seeded by the input.
struct Lengths {
    std::uint64_t state;
    std::size_t next(std::size_t longest) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return 1 + static_cast<std::size_t>(state % longest);
    }
};

std::uint64_t hashOf(std::string_view text) {
    std::uint64_t h = 1469598103934665603ull;
    for (const char c : text)
        h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h | 1;
}

// The listing fed to a tap in pieces gives what a parse of it whole gives.
void checkPieces(const Backend &b, std::string_view listing) {
    std::string whole;
    const std::size_t entries = parseToText(b.parse, listing, whole);
    checkContents(listing, whole, entries);

    ListingTap tap(b.pieces);
    Lengths lengths{hashOf(listing)};
    // Byte by byte (every boundary), then in pieces of 1 to 2^k bytes.
    for (const std::size_t longest : {std::size_t{1}, std::size_t{1} << lengths.next(12)}) {
        tap.restart();
        for (std::size_t at = 0; at < listing.size();) {
            const std::size_t n = std::min(lengths.next(longest), listing.size() - at);
            tap.take(listing.substr(at, n));
            at += n;
        }
        const auto parsed = tap.finish(listing.size());
        if (!parsed || contentsText(*parsed) != whole)
            fail("pieces parsed unlike the whole listing", parsed ? contentsText(*parsed) : "(none)");
    }
    tap.restart();
    tap.take(listing);
    if (tap.finish(listing.size() + 1))
        fail("a listing taken short was parsed", "");
}

void checkEncrypted(const Backend &b, std::string_view listing) {
    for (const std::string &name : b.encryptedNames(listing))
        checkName(listing, name, name, name);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view listing(reinterpret_cast<const char *>(data), size);
    const Target &t = target();
    const Backend &b = t.backend();
    switch (t.entry) {
    case ParserEntry::Table:
    case ParserEntry::Own: {
        std::string contents;
        const std::size_t entries = parseWhole(b, listing, contents);
        checkContents(listing, contents, entries);
        break;
    }
    case ParserEntry::Pieces: checkPieces(b, listing); break;
    case ParserEntry::Encrypted: checkEncrypted(b, listing); break;
    }
    return 0;
}
