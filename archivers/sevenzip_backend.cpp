// 7-Zip (7z from p7zip-full, or 7zz; the "SevenZip" setting names it).
// The technical listing (-slt) gives one "key = value" block per entry, so
// a name is exactly the text after "Path = ". Names reach it literally:
// "-spd" turns wildcards off, "--" ends the switches before the archive.
#include "archivers/backend.h"
#include "archivers/contents_list.h"

#include <optional>

namespace archivers {
namespace {

using K = PieceKind;

constexpr ProgramSetting kProgram{"SevenZip", "7z", "p7zip-full"};

constexpr Piece kList[] = {
    {K::Program}, {K::Text, "l -slt -- "}, {K::Archive}, {K::Capture, " > "},
};

// -bb1: a line per entry ("+ name", "- name") as it goes (the progress).
constexpr Piece kAdd[] = {
    {K::Program},
    {K::Text, "a ", When::AddAll},
    {K::Text, "u -ur0 ", When::Freshen}, // only what the archive holds already
    {K::Text, "u ", When::Update},
    {K::Text, "-bd -bb1 -spd "},
    {K::Text, "-mx9 ", When::ForSize},
    {K::Text, "-sdel ", When::Move},
    // 7z's own format encrypts with AES-256; -mhe also hides the names.
    {K::Text, "-p ", When::Encrypt},
    {K::Text, "-mhe=on ", When::EncryptNames},
    {K::Text, "-- "},
    {K::Archive},
    {K::Text, " "},
    {K::Names},
    {K::Capture, " > "},
};

constexpr Piece kDelete[] = {
    {K::Program}, {K::Text, "d -bd -bb1 -spd -- "}, {K::Archive}, {K::Text, " "}, {K::Names},
    {K::Capture, " > "},
};

constexpr Piece kExtract[] = {
    {K::Program},
    {K::Text, "x ", When::RestoreDirs},
    {K::Text, "e ", When::FlatExtract},
    {K::Text, "-y -bd -bb1 -spd "},
    {K::Text, "-o"},
    {K::GluedDir, ""},
    {K::Text, " -- "},
    {K::Archive},
    {K::Text, " "},
    {K::Names},
    {K::Capture, " > "},
};

constexpr Piece kTest[] = {
    {K::Program}, {K::Text, "t -bd -- "}, {K::Archive}, {K::Capture, " > "},
};

constexpr std::string_view kProgressPrefixes[] = {"+ ", "- ", "U "};

// 7z asks once, on standard input, whether for an entry, for the names of
// an archive that hides them or for a new password; a wrong one fails the
// entries (or the listing) and ends the run.
constexpr PasswordPrompt kPrompts[] = {{"Enter password (will not be echoed):", ""}};
constexpr std::string_view kWrongWords[] = {"Wrong password"};
// Without a terminal it reads the password from standard input, which is
// empty: "Break signaled".
constexpr std::string_view kNoAnswerWords[] = {"Enter password (will not be echoed):"};

// 7-Zip writes temporary files beside the archive as it changes it:
// "NAME.tmp", "NAME.tmp1"...
bool isSevenZipTemporaryName(std::string_view name) {
    const auto tmp = name.rfind(".tmp");
    if (tmp == std::string_view::npos || tmp == 0)
        return false;
    return name.find_first_not_of("0123456789", tmp + 4) == std::string_view::npos;
}

// Views into the listing, which outlives the parse.
struct Entry {
    std::string_view name, date, size, packed;
    bool folder = false;
    bool encrypted = false;
};

void appendEntry(const Entry &e, std::string &contents) {
    std::string_view name = e.name;
    std::string folderName;
    if (e.folder) {
        folderName.reserve(name.size() + 1);
        folderName.append(name) += '/';
        name = folderName;
    }
    const std::string_view size = e.size.empty() ? std::string_view("0") : e.size;
    const std::string_view packed = e.packed.empty() ? size : e.packed;
    appendContentsLine(contents, {name, e.date.substr(0, 10), packed, size, "", e.encrypted});
    contents += '\n';
}

// The value when the line is "KEY = value", else nothing.
std::optional<std::string_view> valueOf(std::string_view line, std::string_view key) {
    if (!line.starts_with(key))
        return std::nullopt;
    return line.substr(key.size());
}

// One line of a block into the entry. Most lines (CRC, Method, Block...)
// are passed over on their first letter: a listing of 100,000 entries has a
// million lines.
void takeLine(std::string_view line, Entry &e) {
    switch (line.front()) {
    case 'S':
        if (const auto v = valueOf(line, "Size = "))
            e.size = *v;
        return;
    case 'P':
        if (const auto v = valueOf(line, "Packed Size = "))
            e.packed = *v;
        return;
    case 'M':
        if (const auto v = valueOf(line, "Modified = "))
            e.date = *v;
        return;
    case 'F':
        if (const auto v = valueOf(line, "Folder = "))
            e.folder = e.folder || *v == "+";
        return;
    case 'E':
        if (const auto v = valueOf(line, "Encrypted = "))
            e.encrypted = *v == "+";
        return;
    case 'A':
        if (const auto v = valueOf(line, "Attributes = "))
            e.folder = e.folder || v->starts_with("D");
        return;
    default:
        return;
    }
}

// The blocks after the line of ten dashes; the archive's own block before
// it. Given in pieces, each ends at a blank line, where one block has ended
// and the next has not begun.
std::size_t parseTechnicalBlocks(std::string_view listing, std::string &contents, bool &begun) {
    std::size_t entries = 0;
    Entry e;
    bool inEntry = false;
    const auto finish = [&] {
        if (inEntry && isEntryName(e.name)) {
            appendEntry(e, contents);
            ++entries;
        }
        e = Entry();
        inEntry = false;
    };
    while (!listing.empty()) {
        const auto lf = listing.find('\n');
        if (lf == std::string_view::npos)
            break; // cut off
        std::string_view line = listing.substr(0, lf);
        listing.remove_prefix(lf + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (!begun) {
            begun = line == "----------";
            continue;
        }
        if (line.empty()) {
            finish();
            continue;
        }
        if (const auto path = valueOf(line, "Path = ")) {
            finish();
            e.name = *path;
            inEntry = true;
            continue;
        }
        takeLine(line, e);
    }
    // The last block ends at a blank line; without one it was cut off.
    return entries;
}

std::size_t parseTechnicalListing(std::string_view listing, std::string &contents) {
    bool begun = false;
    return parseTechnicalBlocks(listing, contents, begun);
}

constexpr std::string_view kExtensions[] = {".7z"};
constexpr Signature kSignatures[] = {{0, std::string_view("7z\xBC\xAF\x27\x1C", 6)}};
constexpr std::string_view kMimeTypes[] = {"application/x-7z-compressed"};

constexpr Format kSevenZipFormat{ARCHIVE_7Z, "7z", kExtensions, kSignatures, kMimeTypes};

const Backend kSevenZip{
    .name = "7-Zip",
    .list = {kProgram, kList},
    .add = {kProgram, kAdd, NameStyle::SevenZipFiles},
    .remove = {kProgram, kDelete, NameStyle::SevenZipEntries},
    .extract = {kProgram, kExtract, NameStyle::SevenZipEntries},
    .test = {kProgram, kTest},
    .listing = {},
    .failureStatus = 2, // 1 is a warning
    .format = &kSevenZipFormat,
    .can = {.add = true, .remove = true, .move = true, .test = true, .encrypted = true},
    .progressPrefixes = kProgressPrefixes,
    .isLeftover = isSevenZipTemporaryName,
    .parse = parseTechnicalListing,
    .pieces = {"\n\n", parseTechnicalBlocks},
    // 7z has no escape for its wildcard characters (names go with wildcards
    // off, -spd): a folder goes as its names.
    .takesFolderPatterns = false,
    .password = {.prompts = kPrompts, .wrongWords = kWrongWords, .wrongEndsRun = true,
                 .readsStandardInput = true, .noAnswerWords = kNoAnswerWords},
    .addEncryption = "7z encrypts with AES-256.",
};

} // namespace

const Backend &sevenZipBackend() { return kSevenZip; }

} // namespace archivers
