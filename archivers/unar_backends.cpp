// The Unarchiver's programs, read only: lsar lists (-j: a structured
// listing), unar extracts, lsar -t tests. They serve RAR archives and
// single .lzma files (one entry, named by the program). unar reads names
// as patterns with no escape, so entries are given by their index in the
// listing (-i), which names exactly the entries picked.
#include <algorithm>
#include <vector>

#include "archivers/backend.h"
#include "archivers/contents_list.h"

namespace archivers {
namespace {

using K = PieceKind;

// Listing and testing both run lsar; kUnar below is used for extraction alone.
constexpr ProgramSetting kLsar{"Lsar", "lsar", "unar"};
constexpr ProgramSetting kUnar{"Unar", "unar", "unar"};

// The -j matters: parseLsarListing reads JSON only, and JsonReader gives up at once on text that
// does not open with a brace.
constexpr Piece kList[] = {
    {K::Program}, {K::Text, "-j "}, {K::Archive}, {K::Capture, " > "},
};

// -D: the entries straight into the directory; -nr: an archive inside is
// not unpacked as well.
constexpr Piece kExtract[] = {
    {K::Program}, {K::Text, "-f -D -nr -o "}, {K::TargetDir}, {K::Text, " -i "},
    {K::Archive}, {K::Text, " "},           {K::Names},     {K::Capture, " > "},
};

// tallyTest matches the captured lines against the rows below in their order and stops at the
// first that fits. The Bad row has to stay last: its "... " also occurs in "a.txt... OK.", which
// would then count as a fault.
constexpr Piece kTest[] = {
    {K::Program}, {K::Text, "-t "}, {K::Archive}, {K::Capture, " > "},
};

// "NAME... OK." for each entry, or its fault after the dots; "Unknown."
// for one read whole that carries no checksum to compare (.lzma).
constexpr TestedLine kTestedLines[] = {
    {"", "... OK.", Verdict::Good},
    {"", "... Unknown.", Verdict::Good},
    {"", "... ", Verdict::Bad},
};

// unar names each entry indented by two blanks as it starts on it.
constexpr std::string_view kProgressPrefixes[] = {"  "};

// A small reader of lsar's JSON: the scalar members of each object in the
// top-level "lsarContents" array.
class JsonReader {
public:
    explicit JsonReader(std::string_view text) : text_(text) {}

    // One scalar of an entry's object. Members whose value is an object or array are not kept, so
    // looking one up gives the same empty result as a missing key.
    struct Member {
        std::string key;
        std::string value; // a string unescaped, or a number or literal as written
    };

    // Calls entry(members) for each object of lsarContents; false when the
    // text is not whole.
    template <class F> bool readContents(F &&entry) {
        skipBlanks();
        if (!take('{'))
            return false;
        for (;;) {
            skipBlanks();
            // The brace that closes the outer object ends the reading; whatever follows it is not
            // looked at.
            if (take('}'))
                return true;
            std::string key;
            if (!string(key) || !(skipBlanks(), take(':')))
                return false;
            skipBlanks();
            // The array is handed to contents only when it really is one. Under any other type the
            // key is passed over like the rest, and no entry is reported.
            if (key == "lsarContents" && peek() == '[') {
                if (!contents(entry))
                    return false;
            } else if (!skipValue()) {
                return false;
            }
            // The comma is taken if it is there but not demanded, so a trailing one before the
            // closing brace does no harm. The same holds in contents and skipValue.
            skipBlanks();
            take(',');
        }
    }

private:
    // Expects to stand on the opening bracket. An entry is handed over once its closing brace has
    // been read, so text cut inside the third object has already reported two entries when this
    // returns false, and the half-read one is dropped.
    template <class F> bool contents(F &&entry) {
        take('[');
        for (;;) {
            skipBlanks();
            if (take(']'))
                return true;
            if (!take('{'))
                return false;
            std::vector<Member> members;
            for (;;) {
                skipBlanks();
                if (take('}'))
                    break;
                Member m;
                if (!string(m.key) || !(skipBlanks(), take(':')))
                    return false;
                skipBlanks();
                if (peek() == '"') {
                    if (!string(m.value))
                        return false;
                    members.push_back(std::move(m));
                } else if (peek() == '{' || peek() == '[') {
                    if (!skipValue())
                        return false;
                } else {
                    // Numbers and literals keep their spelling: skipValue moves pos_ to the end of
                    // the word and the text between is copied, so 588895 becomes "588895" and true
                    // becomes "true".
                    const std::size_t start = pos_;
                    if (!skipValue())
                        return false;
                    m.value = std::string(text_.substr(start, pos_ - start));
                    members.push_back(std::move(m));
                }
                skipBlanks();
                take(',');
            }
            entry(members);
            skipBlanks();
            take(',');
        }
    }

    // The end of the text reads as '\0', which matches none of the characters asked for, so
    // callers need no bounds check of their own.
    char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
    bool take(char c) {
        if (peek() != c)
            return false;
        ++pos_;
        return true;
    }
    void skipBlanks() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\n' || text_[pos_] == '\r' ||
                                       text_[pos_] == '\t'))
            ++pos_;
    }

    // Writes one code point in one to four bytes: the lead byte tells the length and each further
    // byte carries six bits. 0xE9 gives C3 A9, and 0x20AC gives E2 82 AC.
    static void appendUtf8(unsigned code, std::string &out) {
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

    // Reads exactly four hex digits of either case, so "00e9" gives 0xE9. On false the code may be
    // half built and pos_ moved; callers then give up the whole reading.
    bool hex4(unsigned &code) {
        if (pos_ + 4 > text_.size())
            return false;
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[pos_++];
            code <<= 4;
            if (c >= '0' && c <= '9')
                code |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                code |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                code |= static_cast<unsigned>(c - 'A' + 10);
            else
                return false;
        }
        return true;
    }

    bool string(std::string &out) {
        if (!take('"'))
            return false;
        out.clear();
        while (pos_ < text_.size()) {
            const char c = text_[pos_++];
            if (c == '"')
                return true;
            if (c != '\\') {
                out += c;
                continue;
            }
            const char e = peek();
            // A backslash as the last character puts pos_ one past the end; the loop then stops
            // and the string counts as unfinished.
            ++pos_;
            switch (e) {
            case 'n': out += "\\n"; break; // a contents line cannot hold a line feed
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'u': {
                unsigned code = 0;
                if (!hex4(code))
                    return false;
                if (code >= 0xD800 && code < 0xDC00 && text_.substr(pos_, 2) == "\\u") {
                    pos_ += 2;
                    unsigned low = 0;
                    if (!hex4(low))
                        return false;
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                }
                appendUtf8(code, out);
                break;
            }
            default: out += e; // \" \\ \/
            }
        }
        return false;
    }

    // Passes over one value of any type, calling itself for nested ones. Strings go through
    // string(), so a bracket or comma inside quotes is not taken for structure.
    bool skipValue() {
        const char c = peek();
        if (c == '"') {
            std::string ignored;
            return string(ignored);
        }
        if (c == '{' || c == '[') {
            const char close = c == '{' ? '}' : ']';
            ++pos_;
            for (;;) {
                skipBlanks();
                if (take(close))
                    return true;
                if (c == '{') {
                    std::string key;
                    if (!string(key) || !(skipBlanks(), take(':')))
                        return false;
                    skipBlanks();
                }
                if (!skipValue())
                    return false;
                skipBlanks();
                take(',');
            }
        }
        const std::size_t start = pos_;
        while (pos_ < text_.size() && std::string_view(",}] \n\r\t").find(text_[pos_]) == std::string_view::npos)
            ++pos_;
        // A value of no length is an error. This also keeps the callers' loops from turning
        // forever on a character nobody consumes.
        return pos_ > start;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

// The first member of that key wins; a missing key and an empty value look alike. The view points
// into members, so the loop must go by reference and the result must not outlive the vector.
std::string_view memberOf(const std::vector<JsonReader::Member> &members, std::string_view key) {
    for (const auto &m : members)
        if (m.key == key)
            return m.value;
    return {};
}

// Adds the entries as the reader meets them and returns how many were added. Those added before a
// break in the text stay.
std::size_t parseLsarListing(std::string_view listing, Listing &entries) {
    std::size_t count = 0;
    JsonReader reader(listing);
    reader.readContents([&](const std::vector<JsonReader::Member> &members) {
        std::string name(memberOf(members, "XADFileName"));
        // An object without a usable name is neither added nor counted.
        if (!isEntryName(name))
            return;
        const std::string_view folder = memberOf(members, "XADIsDirectory");
        // A folder is told from a file by its trailing slash: "docs" becomes "docs/", while
        // "docs/" is left as it is. The flag may be written as a number or as a literal.
        if ((folder == "1" || folder == "true") && !name.ends_with('/'))
            name += '/';
        const std::string_view size = memberOf(members, "XADFileSize");
        const std::string_view packed = memberOf(members, "XADCompressedSize");
        // Only the first ten characters are kept: "2024-03-05 12:30:00" becomes "2024-03-05". A
        // shorter or missing date passes as it is.
        const std::string_view date = memberOf(members, "XADLastModificationDate");
        const std::string_view encrypted = memberOf(members, "XADIsEncrypted");
        entries.add({name, date.substr(0, std::min<std::size_t>(10, date.size())),
                                      packed, size, "", // a packed size not given stays unknown
                                      encrypted == "1" || encrypted == "true"});
        ++count;
    });
    return count;
}

constexpr std::string_view kRarExtensions[] = {".rar"};
// The six bytes that RAR 4 and RAR 5 archives have in common; their signatures differ from the
// seventh on.
constexpr Signature kRarSignatures[] = {{0, std::string_view("Rar!\x1A\x07", 6)}};
constexpr std::string_view kRarMimeTypes[] = {"application/vnd.rar", "application/x-rar",
                                              "application/x-rar-compressed"};
constexpr Format kRarFormat{ARCHIVE_RAR, "RAR", kRarExtensions, kRarSignatures, kRarMimeTypes};

// xz decompresses .lzma but does not list it: lsar does.
constexpr std::string_view kCompressedExtensions[] = {".lzma"};
constexpr std::string_view kCompressedMimeTypes[] = {"application/x-lzma"};
constexpr Format kCompressedFormat{ARCHIVE_COMPRESSED, "lzma file", kCompressedExtensions, {},
                                   kCompressedMimeTypes};

// Both backends differ only in name, format and the reason they cannot change. The format's
// address is stored, so it must be an object that lives as long as the backend, not a temporary.
// The empty add and remove commands go with cannotChange, and EntriesBy::Index goes with the -i in
// kExtract.
constexpr Backend unarBackend(std::string_view name, const Format &format, std::string_view why) {
    return Backend{
        .name = name,
        .list = {kLsar, kList},
        .add = {},
        .remove = {},
        .extract = {kUnar, kExtract, NameStyle::Plain},
        .test = {kLsar, kTest},
        .listing = {},
        .failureStatus = 1,
        .format = &format,
        .can = {.test = true, .encrypted = true},
        .progressPrefixes = kProgressPrefixes,
        .parse = parseLsarListing,
        .cannotChange = why,
        .entriesBy = EntriesBy::Index,
        .testedLines = kTestedLines,
        .password = {.cannotAsk = PELZOR_TEXT("unar takes a password only on its command line, where every "
                                              "user of the machine could read it while it runs.")},
    };
}

const Backend kRar = unarBackend("RAR (unar)", kRarFormat,
                                 PELZOR_TEXT("RAR archives are read only: no free program on Debian writes them."));
const Backend kCompressed = unarBackend("lzma (unar)", kCompressedFormat,
                                        PELZOR_TEXT("A compressed file holds one file: there is nothing to add or delete."));

} // namespace

// The reference is to an object of static lifetime, so callers may keep its address.
const Backend &rarBackend() { return kRar; }
const Backend &compressedFileBackend() { return kCompressed; }

} // namespace archivers
