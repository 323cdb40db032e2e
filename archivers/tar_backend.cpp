// GNU tar, plain or compressed as a whole (gzip, bzip2, xz, zstd): tar
// finds the compression itself when it reads. Names are listed in C
// quoting, so blanks, a leading '-', wildcards, backslashes, line feeds and
// bytes that are not UTF-8 come back exactly (a contents line holds them
// spelled: spelledName); they go back to tar in the argument vector after
// "--", wildcards off. "--no-unquote", before any name or "-C": tar would
// read backslash escapes in them ("x\101.txt" as "xA.txt"). "--force-local":
// an archive name with a ':' is a file here, never a remote host.
#include <cctype>
#include <string>

#include "archivers/backend.h"
#include "archivers/contents_list.h"

namespace archivers {
namespace {

using K = PieceKind;

constexpr ProgramSetting kTar{"Tar", "tar", "tar", PackageNeed::Depends};

constexpr Piece kList[] = {
    {K::Program},
    {K::Text, "--force-local --numeric-owner --quoting-style=c -tvf "},
    {K::Archive},
    {K::Capture, " > "},
};

// -v: one line per entry as tar starts on it (the progress).
// --no-recursion: a name is that entry alone, so a folder's entry named with
// files beneath it is not taken whole first (tar would then find those names
// no more); a folder's contents are asked for by their own names.
// Run as root, tar would give files the archive's owners and setuid, setgid
// and sticky bits, and a "./" entry would change the target folder itself:
// the files are the extracting user's, with the umask, and folders that
// exist keep their mode and owner. (Devices and FIFOs are never named.)
constexpr Piece kExtract[] = {
    {K::Program},
    {K::Text, "--no-unquote "},
    {K::Text, "--force-local --no-recursion --no-same-owner --no-same-permissions --no-overwrite-dir -xv "},
    {K::Text, "--keep-newer-files ", When::NewerOnly},
    {K::Text, "-f "},
    {K::Archive},
    {K::Text, " -C "},
    {K::TargetDir},
    {K::Text, " "},
    {K::Names},
    {K::Capture, " > "},
};

// Appends (-r) or appends what is newer (-u: tar has no freshen); a folder
// brings its contents only when asked to. Runs on a copy of the archive.
constexpr Piece kAdd[] = {
    {K::Program},
    {K::Text, "--no-unquote "},
    {K::Text, "--force-local "},
    {K::Text, "-rv ", When::AddAll},
    {K::Text, "-uv ", When::Freshen},
    {K::Text, "-uv ", When::Update},
    {K::Text, "--no-recursion ", When::NoCollect},
    {K::Text, "-f "},
    {K::Archive},
    {K::Text, " "},
    {K::Names},
    {K::Capture, " > "},
};

// A name is that entry alone, as on extract.
constexpr Piece kDelete[] = {
    {K::Program},
    {K::Text, "--no-unquote "},
    {K::Text, "--force-local --no-recursion --delete -v -f "}, {K::Archive}, {K::Text, " "}, {K::Names},
    {K::Capture, " > "},
};

// Every block read (--no-seek), so a cut archive is found; each entry's
// name on a line of its own, in C quoting. The compressor's own test runs
// first (testArchive).
constexpr Piece kTest[] = {
    {K::Program}, {K::Text, "--force-local --no-seek --quoting-style=c -tf "}, {K::Archive}, {K::Capture, " > "},
};

constexpr TestedLine kTestedLines[] = {
    {"\"", "\"", Verdict::Good},
};

// Every line of tar -v is an entry's name.
constexpr std::string_view kProgressPrefixes[] = {""};

// "tar: NAME: Wrote only 2048 of 10240 bytes" on a full disk, "Cannot
// write: ..." for what comes after it.
constexpr BrokenEntryLine kBrokenEntryLines[] = {{"tar: ", ": Wrote only ", true}, {"tar: ", ": Cannot write: ", true}};

int octal(char c) { return c >= '0' && c <= '7' ? c - '0' : -1; }

// The name in C quoting from the opening quote at pos, exactly; pos moves
// past the closing one.
bool unquoteC(std::string_view line, std::size_t &pos, std::string &name) {
    if (pos >= line.size() || line[pos] != '"')
        return false;
    ++pos;
    name.clear();
    while (pos < line.size()) {
        const char c = line[pos++];
        if (c == '"')
            return true;
        if (c != '\\' || pos >= line.size()) {
            name += c;
            continue;
        }
        const char e = line[pos++];
        switch (e) {
        case 'n': name += '\n'; break;
        case 't': name += '\t'; break;
        case 'r': name += '\r'; break;
        case 'a': name += '\a'; break;
        case 'b': name += '\b'; break;
        case 'f': name += '\f'; break;
        case 'v': name += '\v'; break;
        default:
            if (octal(e) >= 0) {
                int value = octal(e);
                for (int i = 0; i < 2 && pos < line.size() && octal(line[pos]) >= 0; ++i)
                    value = value * 8 + octal(line[pos++]);
                name += static_cast<char>(value);
            } else {
                name += e; // \\ and \"
            }
        }
    }
    return false;
}

bool word(std::string_view line, std::size_t &pos, std::string_view &out) {
    while (pos < line.size() && line[pos] == ' ')
        ++pos;
    const std::size_t start = pos;
    while (pos < line.size() && line[pos] != ' ')
        ++pos;
    out = line.substr(start, pos - start);
    return !out.empty();
}

bool allDigits(std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// A character or block device, a FIFO or a socket: tar run as root would
// make it.
bool isSpecialMode(std::string_view mode) { return std::string_view("cbps").find(mode.front()) != std::string_view::npos; }

// "-rw-r--r-- 0/0   12 2024-01-02 03:04 "name"" (a link goes on with
// " -> "target"" or " link to "target"", a device shows "major,minor").
std::size_t parseTarListing(std::string_view listing, Listing &entries) {
    std::size_t count = 0;
    std::string name;
    while (!listing.empty()) {
        const auto lf = listing.find('\n');
        if (lf == std::string_view::npos)
            break; // cut off
        const std::string_view line = listing.substr(0, lf);
        listing.remove_prefix(lf + 1);
        std::size_t pos = 0;
        std::string_view mode, owner, size, date, time;
        if (!word(line, pos, mode) || !word(line, pos, owner) || !word(line, pos, size) ||
            !word(line, pos, date) || !word(line, pos, time) || mode.size() != 10)
            continue;
        while (pos < line.size() && line[pos] == ' ')
            ++pos;
        if (!unquoteC(line, pos, name))
            continue;
        // A line feed is spelled so that the row reads back as this entry;
        // a NUL would cut the name short on its way back to tar.
        const std::string spelled = spelledName(name);
        if (!isEntryName(spelled))
            continue;
        // tar lists no stored size: in a compressed tar no entry has one
        // of its own, so it stays unknown (an empty field).
        const std::string_view bytes = allDigits(size) ? size : std::string_view("0");
        entries.add({spelled, date, "", bytes, "", false, isSpecialMode(mode)});
        ++count;
    }
    return count;
}

// The listing as it comes, line by line: each line is an entry of its own.
std::size_t parseTarLines(std::string_view lines, Listing &entries, PieceState &, bool) {
    return parseTarListing(lines, entries);
}

constexpr std::string_view kTarExtensions[] = {
    ".tar", ".tar.gz", ".tgz", ".taz", ".tar.bz2", ".tbz", ".tbz2", ".tb2",
    ".tar.xz", ".txz", ".tar.zst", ".tzst",
};
constexpr Signature kTarSignatures[] = {{257, "ustar"}};
constexpr std::string_view kTarMimeTypes[] = {
    "application/x-tar",
    "application/x-compressed-tar",
    "application/x-bzip-compressed-tar",
    "application/x-bzip2-compressed-tar",
    "application/x-xz-compressed-tar",
    "application/x-zstd-compressed-tar",
};

constexpr Format kTarFormat{ARCHIVE_TAR, "tar", kTarExtensions, kTarSignatures, kTarMimeTypes};

// GNU tar changes only uncompressed archives: a compressed one is unpacked
// beside, changed and packed again.
struct Compression {
    std::string_view endings[3];
    Compressor programs;
};

constexpr Compression kCompressions[] = {
    {{".gz", ".tgz", ".taz"}, {"gzip -dc", "gzip -c", "gzip", "gzip -t"}},
    {{".bz2", ".tbz", ".tbz2"}, {"bzip2 -dc", "bzip2 -c", "bzip2", "bzip2 -t"}},
    {{".tb2"}, {"bzip2 -dc", "bzip2 -c", "bzip2", "bzip2 -t"}},
    {{".xz", ".txz"}, {"xz -dc", "xz -c", "xz-utils", "xz -t"}},
    {{".zst", ".tzst"}, {"zstd -dcq", "zstd -cq", "zstd", "zstd -tq"}},
};

const Compressor *compressorFor(std::string_view path) {
    std::string name(path);
    for (char &c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const Compression &c : kCompressions)
        for (std::string_view ending : c.endings)
            if (!ending.empty() && std::string_view(name).ends_with(ending))
                return &c.programs;
    return nullptr;
}

const Backend kGnuTar{
    .name = "GNU tar",
    .list = {kTar, kList},
    .add = {kTar, kAdd, NameStyle::TarFiles},
    .remove = {kTar, kDelete, NameStyle::TarEntries},
    .extract = {kTar, kExtract, NameStyle::TarEntries},
    .test = {kTar, kTest},
    .listing = {},
    .failureStatus = 2, // 1: some files differ (a warning)
    .format = &kTarFormat,
    .can = {.add = true, .remove = true, .test = true},
    .progressPrefixes = kProgressPrefixes,
    .parse = parseTarListing,
    .pieces = {"\n", parseTarLines},
    .cannotChange = PELZOR_TEXT("tar has no way to move files into an archive and remove them only once the "
                                "archive is written."),
    .brokenEntryLines = kBrokenEntryLines,
    .targetDir = TargetDir::MadeFirst,
    // tar --wildcards takes "dir/*" escaped and extracts everything beneath,
    // but its --delete leaves the folder's own "dir/" entry: names instead.
    .folders = Folders::AsEveryName,
    .changeOn = ChangeOn::Copy,
    .testedLines = kTestedLines,
    .compressorFor = compressorFor,
};

} // namespace

const Backend &gnuTarBackend() { return kGnuTar; }

} // namespace archivers
