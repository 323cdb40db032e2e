#pragma once
// A back-end is one family of archiver programs, described as data: which
// setting names each program, the pieces of each command in order, how its
// listing is laid out, and from which exit status a run has failed.
#include <any>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "archivers/archive_type.h"
#include "archivers/command.h"
#include "archivers/listing.h"
#include "archivers/listing_parser.h"
#include "platform/translation.h"

namespace platform {
class Profile;
}

namespace archivers {

// How much a package of Pelzor needs a program's Debian package.
enum class PackageNeed {
    Depends,    // Pelzor's everyday formats go through it
    Recommends, // a format Pelzor reads or writes with it
    Suggests,   // as Recommends, but it brings much else with it
};

struct ProgramSetting {
    std::string_view key = {};      // "" for a program that is not a setting
    std::string_view fallback = {}; // used while the key is absent
    std::string_view package = {}; // the Debian package that installs it
    PackageNeed need = PackageNeed::Recommends;
};

// The same program setting with the Debian package a back-end names for it.
constexpr ProgramSetting fromPackage(ProgramSetting setting, std::string_view package,
                                     PackageNeed need = PackageNeed::Recommends) {
    setting.package = package;
    setting.need = need;
    return setting;
}

// A switch the archivers read (a number in the profile).
struct SwitchSetting {
    std::string_view key;
    long fallback; // used while the key is absent
};

// The program settings more than one back-end reads, each with its one
// default: the Archivers dialog shows it, and whichever back-end the
// settings pick runs it while the key is absent.
inline constexpr ProgramSetting kZipperSetting{"Zipper", "zip"};
inline constexpr ProgramSetting kUnZipperSetting{"UnZipper", "unzip"};
inline constexpr ProgramSetting kLhaerSetting{"LHAer", "jlha"};
inline constexpr ProgramSetting kLhSeFileSetting{"LHSEFile", "SE.EXE"};

// Debian ships Info-ZIP, not the PKZIP programs: Info-ZIP unless set off.
inline constexpr SwitchSetting kInfoZipSetting{"InfoZIP", 1};
// 1: extracts make the links an archive holds.
inline constexpr SwitchSetting kExtractLinksSetting{"ExtractLinks", 0};

struct Operation {
    ProgramSetting program = {};
    std::span<const Piece> pieces = {};
    NameStyle names = NameStyle::Plain;
    ArchiveStyle archive = ArchiveStyle::Plain;
    // Output that says a given name was not found although the program
    // ended well; "" when the program's exit status says so itself.
    std::string_view unmatched = {};
    // A line of output that starts with this names an entry the program
    // deleted; a delete proves each name it was given by such a line.
    std::string_view deletedLine = {};
    // A name the program did not delete is tried once more behind this
    // prefix: the lister shows an entry stored as "./-x" as "-x".
    std::string_view alsoStoredBehind = {};
};

enum class MakeExeKind {
    Unsupported, // only a notice for the user
    Command,     // an archiver command
    JoinStub,    // the self-extractor stub followed by the archive
};

// How a kind's files start; '?' in the bytes stands for any byte.
struct Signature {
    std::size_t offset;
    std::string_view bytes;
};

// What one archive format is, whichever programs serve it: the names and
// contents it is known by and the MIME types the desktop knows it by.
struct Format {
    ArchiveKind kind;
    std::string_view name;                        // "ZIP"
    std::span<const std::string_view> extensions; // lower case, with the dot: ".tar.gz"
    std::span<const Signature> signatures;
    std::span<const std::string_view> mimeTypes;  // offered for opening in the desktop entry
};

// The programs that take a whole compressed archive apart and put it
// together again, each given "--" and a file, writing to standard output.
struct Compressor {
    std::string_view decompress; // "gzip -dc"
    std::string_view compress;    // "gzip -c"
    std::string_view package;
    std::string_view test;        // "gzip -t": checks the compressed stream whole
};

// The commands a back-end runs, each told apart by its kind.
enum class OperationKind {
    List,
    Extract,
    Add,
    Delete,
    Test,
    MakeExe,
    ListEncrypted, // the second listing that tells which entries are encrypted
};

// What a back-end can do with its archives.
struct Capabilities {
    bool list = true;
    bool extract = true;
    bool add = false;
    bool remove = false;
    bool move = false;
    bool test = false;
    bool makeExe = false;
    bool encrypted = false; // lists and extracts encrypted entries
};

// Whether an operation leaves the archive as it is or changes it.
enum class Effect { Reads, Changes };

// The operations a back-end may have, each once, in the order the README's
// format table shows them; the registry, that table and the tests read them
// from here.
struct OperationRow {
    std::string_view name;    // the format table's column: "delete"
    bool Capabilities::*can;  // whether a back-end has it
    OperationKind runs;       // the command it runs (a move is an add)
    // Why a back-end without it refuses it (%1: the format, %2: the back-end),
    // one sentence to translate whole; "": never refused.
    std::string_view refusal;
    Effect effect;
};

inline constexpr OperationRow kOperations[] = {
    {"list", &Capabilities::list, OperationKind::List, "", Effect::Reads},
    {"extract", &Capabilities::extract, OperationKind::Extract, "", Effect::Reads},
    {"add", &Capabilities::add, OperationKind::Add, PELZOR_TEXT("%1 archives cannot be added to here (%2)."),
     Effect::Changes},
    {"delete", &Capabilities::remove, OperationKind::Delete, PELZOR_TEXT("%1 archives cannot be deleted from here (%2)."),
     Effect::Changes},
    {"move", &Capabilities::move, OperationKind::Add, PELZOR_TEXT("%1 archives cannot be added to here (%2)."),
     Effect::Changes},
    {"test", &Capabilities::test, OperationKind::Test, PELZOR_TEXT("%1 archives cannot be tested here (%2)."),
     Effect::Reads},
    // Writes a new file beside the archive, which it leaves as it is.
    {"self-extracting", &Capabilities::makeExe, OperationKind::MakeExe,
     PELZOR_TEXT("%1 archives cannot be made self-extracting here (%2)."), Effect::Reads},
};

// The row of the operation that runs this kind's command (a move's: the add's).
constexpr const OperationRow &operationRow(OperationKind kind) {
    for (const OperationRow &row : kOperations)
        if (row.runs == kind)
            return row;
    return kOperations[0];
}

// How a program asks for a password on its terminal.
enum class PromptKind {
    Password, // the password (of the entry it names, when it names one)
    Again,    // the answer before was wrong: once more
    Verify,   // the same again (a new password is typed twice)
};

// An unfinished line of output that starts and ends so is a prompt; the
// entry's name, where it names one, stands between entryAfter and end.
struct PasswordPrompt {
    std::string_view start;
    std::string_view end;
    PromptKind kind = PromptKind::Password;
    std::string_view entryAfter = {};
};

// How a back-end's programs take a password: their prompts, and the words
// that say an answer was wrong. Recorded from the real programs in
// tests/data/password-*.txt.
struct PasswordTalk {
    std::span<const PasswordPrompt> prompts = {};
    std::span<const std::string_view> wrongWords = {};
    // A wrong password ends the run (7z asks once): it is made again with
    // the next answer. Otherwise the program asks again itself.
    bool wrongEndsRun = false;
    // It reads the password from standard input, not from /dev/tty.
    bool readsStandardInput = false;
    // Words of its output that say it wanted a password and had no one to
    // ask (it ran without a terminal).
    std::span<const std::string_view> noAnswerWords = {};
    // Why it cannot be given a password over a terminal ("" when it can).
    std::string_view cannotAsk = {};
};

// A line of extract output that names an entry the program did not write
// whole: `before`, the name (as its output names entries: a path for a
// back-end whose output names paths) and `after` ("": to the line's end).
// Of a line that a '\r' rewrote, the part after the last '\r' is read.
struct BrokenEntryLine {
    std::string_view before;
    std::string_view after;
    bool writeFailed = false; // the disk or a size limit, not the archive
};

// What a line of test output says of the entry it names.
enum class Verdict {
    Good,    // checked, and whole
    Bad,     // damaged, or it could not be checked (a wrong or missing password)
    Neither, // a line to pass over
};

// A line of test output (the part after its last '\r', leading blanks cut)
// that starts with `before` and holds `after` (its last place; "": to the
// line's end) names an entry between the two, with this verdict. The first
// row that fits a line decides.
struct TestedLine {
    std::string_view before;
    std::string_view after;
    Verdict verdict;
};

// The names of the encrypted entries in a listing of the back-end's
// encryption run (Backend::encryption).
using EncryptedNames = std::vector<std::string> (*)(std::string_view listing);

// Turns a listing of a format that is not a table into entries (added to
// entries); the number of entries.
using ListingParser = std::size_t (*)(std::string_view listing, Listing &entries);

// A listing that can be parsed piece by piece as its program writes it
// (7z's blocks), giving what it gives parsed whole: every piece but the
// last ends with `end`, and `parse` takes whole pieces in order, keeping
// its state between them; `last` says that no piece follows, so that
// nothing stays held.
struct PieceParser {
    std::string_view end;
    std::size_t (*parse)(std::string_view pieces, Listing &entries, PieceState &state, bool last) = nullptr;
};

// A back-end's choices where back-ends differ in how they work.
enum class Changes { AnyFile, LhaArchivesOnly };
enum class KeepExisting { BySwitch, ByLeavingOut };
enum class EntriesBy { Name, Index };
enum class OutputNames { Entries, Paths };
enum class TargetDir { MadeByProgram, MadeFirst };
enum class Folders { AsEveryName, AsPattern };
enum class ChangeOn { Archive, Copy };
enum class ExtractTo { TargetDir, StandardOutput };
enum class ListedSizes { Exact, NotTrusted };

struct Backend {
    std::string_view name;
    Operation list = {};
    Operation add = {};
    Operation remove = {};
    Operation extract = {};
    Operation test = {};
    MakeExeKind makeExeKind = MakeExeKind::Unsupported;
    Operation makeExe = {};     // for Command, and as the shown form of JoinStub
    ProgramSetting stub = {};   // for JoinStub
    ListingFormat listing = {};
    int failureStatus = 1;      // the lowest exit status that is an error
    // Which files add and delete change: LhaArchivesOnly, only one that is
    // absent, empty or an LHA archive (the adding program writes a new
    // archive over anything else).
    Changes changes = Changes::AnyFile;
    // For a program whose exit status does not tell: a run that prints a
    // line starting with one of these has failed.
    std::span<const std::string_view> failureOutput = {};
    // How an extract leaves existing files alone (Options::keepExisting):
    // by a switch of its command, or by leaving them out by name.
    KeepExisting keepExisting = KeepExisting::ByLeavingOut;

    const Format *format = nullptr;
    Capabilities can;
    // Whether the settings pick this back-end for its format; none: always
    // (the registry asks the back-ends of a format in order).
    bool (*chosen)(const platform::Profile &) = nullptr;
    // What it prints as it starts on an entry (leading blanks cut); an
    // empty prefix: each line of its output names an entry.
    std::span<const std::string_view> progressPrefixes = {};
    // A temporary file of its own that a stopped run may leave beside the
    // archive (by its name); none: it leaves none there.
    bool (*isLeftover)(std::string_view fileName) = nullptr;
    // A parser of its own for a listing that is not a table; none: the
    // table parser with `listing`.
    ListingParser parse = nullptr;
    // The same parser, taking the listing as it comes; none: the listing is
    // parsed once the run has ended.
    PieceParser pieces = {};
    // Why a command it cannot do is off, for the tool tip and the refusal.
    std::string_view cannotChange = {};
    // How entries are given to the extractor: by name, or by their place in
    // the listing (counting from 0).
    EntriesBy entriesBy = EntriesBy::Name;
    // Its listing prints a line feed in a name as this character ('\0': it
    // prints names as they are), so a listed name that holds it may be
    // spelled otherwise in the archive.
    char lineFeedListedAs = '\0';
    // What its extract output names each file by: the entry, or the path it
    // is written to (so the entry it was on when stopped can be found and
    // removed).
    OutputNames extractOutputNames = OutputNames::Entries;
    // How its extract output names an entry it could not write whole
    // (any that was written, not whole, is also found by its size).
    std::span<const BrokenEntryLine> brokenEntryLines = {};
    // Whether the extractor makes its target directory or needs it made first.
    TargetDir targetDir = TargetDir::MadeByProgram;
    // How extract and delete take a folder: as every name beneath it, or as
    // one pattern: "dir/*" with the folder's own '*', '?', '[', ']' and '\\'
    // escaped by a backslash, '*' matching across '/', the folder's own
    // "dir/" entry matched too.
    Folders folders = Folders::AsEveryName;
    // What add and delete change: the archive (the program keeps it whole
    // until it ends well), or a copy beside it that replaces it only when they
    // succeeded (the program changes the archive in place).
    ChangeOn changeOn = ChangeOn::Archive;
    // How its test output names the entries it checked; none: it names none
    // (a compressed stream is checked whole).
    std::span<const TestedLine> testedLines = {};
    // Its programs' password prompts; none: they never ask.
    PasswordTalk password = {};
    // A second listing that tells which entries are encrypted, for a
    // back-end whose own listing does not (unzip -Z); none: the listing does.
    Operation encryption = {};
    EncryptedNames encryptedNames = nullptr;
    // What its encrypted add gives, told in the Add dialog (the add has the
    // Encrypt piece).
    std::string_view addEncryption = {};
    // The programs that unpack and repack an archive of this name whole;
    // none: it is not compressed as a whole.
    const Compressor *(*compressorFor)(std::string_view archivePath) = nullptr;
    // Where the extractor writes: into the target directory, or (its one
    // entry) to standard output, into a working file that takes the entry's
    // name once the run ended well.
    ExtractTo extractTo = ExtractTo::TargetDir;
    // Whether its listing gives that entry's size exactly; a size not
    // trusted holds the extract to a floor of free space instead.
    ListedSizes listedSizes = ListedSizes::Exact;

    // The command of that kind.
    const Operation &operation(OperationKind kind) const {
        switch (kind) {
        case OperationKind::List: return list;
        case OperationKind::Extract: return extract;
        case OperationKind::Add: return add;
        case OperationKind::Delete: return remove;
        case OperationKind::Test: return test;
        case OperationKind::MakeExe: return makeExe;
        case OperationKind::ListEncrypted: return encryption;
        }
        return list;
    }
};

extern const Format kZipFormat;
extern const Format kLhaFormat;

const Backend &infoZipBackend();
const Backend &pkzipBackend();
const Backend &lhaBackend();
// The Unix LHa programs: lhasa lists and extracts, jlha adds and deletes.
const Backend &lhaUnixBackend();
const Backend &gnuTarBackend();
const Backend &sevenZipBackend();
const Backend &rarBackend();        // lsar and unar: read only
const Backend &compressedFileBackend(); // one .lzma file, on unar
// One file compressed on its own, on its compressor's program.
const Backend &gzipBackend();
const Backend &bzip2Backend();
const Backend &xzBackend();
const Backend &zstdBackend();

// True when the LHA archiver setting names a program of the Unix LHa family
// (lha, lhasa, jlha), which gets lhaUnixBackend().
bool speaksUnixLha(std::string_view program);

} // namespace archivers
