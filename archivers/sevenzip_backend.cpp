// 7-Zip (7z from p7zip-full, or 7zz; the "SevenZip" setting names it).
// The technical listing (-slt) gives one "key = value" block per entry, so
// a name is exactly the text after "Path = ". Names reach it literally:
// "-spd" turns wildcards off, "--" ends the switches before the archive.
// Every run has both: without "-spd" an archive named "*.7z" would be read
// as a pattern and its neighbours listed or tested with it.
#include "archivers/backend.h"
#include "archivers/contents_list.h"

#include <optional>
#include <vector>

namespace archivers {
namespace {

using K = PieceKind;

constexpr ProgramSetting kProgram{"SevenZip", "7z", "p7zip-full"};

constexpr Piece kList[] = {
    {K::Program}, {K::Text, "l -slt -spd -- "}, {K::Archive}, {K::Capture, " > "},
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

// -bb1: a "T NAME" line for each entry it checks.
constexpr Piece kTest[] = {
    {K::Program}, {K::Text, "t -bd -bb1 -spd -- "}, {K::Archive}, {K::Text, " "}, {K::Names}, {K::Capture, " > "},
};

// An entry it found damaged, or could not decrypt, is named after its error.
constexpr TestedLine kTestedLines[] = {
    {"T ", "", Verdict::Good},
    {"ERROR: CRC Failed : ", "", Verdict::Bad},
    {"ERROR: Data Error : ", "", Verdict::Bad},
    {"ERROR: CRC Failed in encrypted file. Wrong password? : ", "", Verdict::Bad},
    {"ERROR: Data Error in encrypted file. Wrong password? : ", "", Verdict::Bad},
    {"ERROR: Unsupported Method : ", "", Verdict::Bad},
    {"ERROR: Unexpected end of data : ", "", Verdict::Bad},
    {"ERROR: There are some data after the end of the payload data : ", "", Verdict::Bad},
};

constexpr std::string_view kProgressPrefixes[] = {"+ ", "- ", "U ", "T "};

// A damaged entry, written to its end but not as it was packed; a full
// disk is told without a name ("System ERROR: errno=28").
constexpr BrokenEntryLine kBrokenEntryLines[] = {{"ERROR: CRC Failed : ", ""}, {"ERROR: Data Error : ", ""}};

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
struct BlockEntry {
    std::string_view name, date, size, packed, block;
    bool folder = false;
    bool encrypted = false;
};

// An entry held from one piece to the next, in strings of its own.
struct HeldEntry {
    std::string name, date, size, packed, block;
    bool folder = false;
    bool encrypted = false;

    explicit HeldEntry(const BlockEntry &e)
        : name(e.name), date(e.date), size(e.size), packed(e.packed), block(e.block), folder(e.folder),
          encrypted(e.encrypted) {}
    BlockEntry view() const { return {name, date, size, packed, block, folder, encrypted}; }
};

// A size 7z leaves empty stays unknown: an empty field.
void appendEntry(const BlockEntry &e, Listing &entries) {
    std::string_view name = e.name;
    std::string folderName;
    if (e.folder) {
        folderName.reserve(name.size() + 1);
        folderName.append(name) += '/';
        name = folderName;
    }
    entries.add({name, e.date.substr(0, 10), e.packed, e.size, "", e.encrypted});
}

// In a solid archive a block's packed size stands on its first file and
// the block's other files have none: it is the first file's own only when
// no other file of its block follows. So a file with a packed size and a
// block is held, with the entries without a block (folders, empty files)
// that follow it, until the next file shows whether its block goes on.
class BlockSizes {
public:
    BlockSizes(Listing &entries, PieceState &state) : listing_(entries), state_(state) {
        if (const auto *held = std::any_cast<std::vector<HeldEntry>>(&state_.held))
            for (const HeldEntry &h : *held)
                held_.push_back(h.view());
    }

    void take(const BlockEntry &e) {
        if (!held_.empty() && e.block.empty()) {
            held_.push_back(e);
            return;
        }
        if (!held_.empty()) {
            if (e.block == held_.front().block && e.packed.empty())
                held_.front().packed = {}; // the whole block's
            writeHeld();
        }
        if (!e.block.empty() && !e.packed.empty()) {
            held_.push_back(e);
            return;
        }
        write(e);
    }

    // At the listing's end the held file's block holds it alone. Before
    // it, what is held is kept, in strings of its own, for the next piece.
    void end(bool last) {
        if (last || held_.empty()) {
            writeHeld();
            state_.held.reset();
            return;
        }
        std::vector<HeldEntry> kept;
        kept.reserve(held_.size());
        for (const BlockEntry &e : held_)
            kept.emplace_back(e);
        state_.held = std::move(kept);
    }

    std::size_t entries() const { return entries_; }

private:
    void write(const BlockEntry &e) {
        appendEntry(e, listing_);
        ++entries_;
    }
    void writeHeld() {
        for (const BlockEntry &e : held_)
            write(e);
        held_.clear();
    }

    Listing &listing_;
    PieceState &state_;
    std::vector<BlockEntry> held_;
    std::size_t entries_ = 0;
};

// The value when the line is "KEY = value", else nothing.
std::optional<std::string_view> valueOf(std::string_view line, std::string_view key) {
    if (!line.starts_with(key))
        return std::nullopt;
    return line.substr(key.size());
}

// One line of a block into the entry. Most lines (CRC, Method...)
// are passed over on their first letter: a listing of 100,000 entries has a
// million lines.
void takeLine(std::string_view line, BlockEntry &e) {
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
    case 'B':
        if (const auto v = valueOf(line, "Block = "))
            e.block = *v;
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
std::size_t parseTechnicalBlocks(std::string_view listing, Listing &entries, PieceState &state, bool last) {
    BlockSizes sizes(entries, state);
    BlockEntry e;
    bool inEntry = false;
    const auto finish = [&] {
        if (inEntry && isEntryName(e.name))
            sizes.take(e);
        e = BlockEntry();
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
        if (!state.begun) {
            state.begun = line == "----------";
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
    sizes.end(last);
    return sizes.entries();
}

std::size_t parseTechnicalListing(std::string_view listing, Listing &entries) {
    PieceState state;
    return parseTechnicalBlocks(listing, entries, state, true);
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
    .test = {kProgram, kTest, NameStyle::SevenZipEntries},
    .listing = {},
    .failureStatus = 2, // 1 is a warning
    .format = &kSevenZipFormat,
    .can = {.add = true, .remove = true, .move = true, .test = true, .encrypted = true},
    .progressPrefixes = kProgressPrefixes,
    .isLeftover = isSevenZipTemporaryName,
    .parse = parseTechnicalListing,
    .pieces = {"\n\n", parseTechnicalBlocks},
    // p7zip prints a line feed in a name as '_', in -slt too, and has no
    // switch that prints it otherwise.
    .lineFeedListedAs = '_',
    .brokenEntryLines = kBrokenEntryLines,
    // 7z has no escape for its wildcard characters (names go with wildcards
    // off, -spd): a folder goes as its names.
    .folders = Folders::AsEveryName,
    .testedLines = kTestedLines,
    .password = {.prompts = kPrompts, .wrongWords = kWrongWords, .wrongEndsRun = true,
                 .readsStandardInput = true, .noAnswerWords = kNoAnswerWords},
    .addEncryption = PELZOR_TEXT("7z encrypts with AES-256."),
};

} // namespace

const Backend &sevenZipBackend() { return kSevenZip; }

} // namespace archivers
