// Info-ZIP: unzip lists and extracts, zip adds and deletes.
#include <algorithm>

#include "archivers/backend.h"
#include "archivers/contents_list.h"
#include "archivers/progress.h"
#include "archivers/registry.h"
#include "platform/profile.h"

namespace archivers {
namespace {

using K = PieceKind;

// ZIP is the format of the file managers' "Add to ZIP archive...".
constexpr ProgramSetting kZipper = fromPackage(kZipperSetting, "zip", PackageNeed::Depends);
constexpr ProgramSetting kUnZipper = fromPackage(kUnZipperSetting, "unzip", PackageNeed::Depends);

// The quiet form leaves out the archive's comment, which may hold lines
// shaped like the table; the table itself is the same.
constexpr Piece kList[] = {
    {K::Program}, {K::Text, "-qv "}, {K::Archive}, {K::Capture, " > "},
};

constexpr Piece kAdd[] = {
    {K::Program},
    {K::Text, "-f ", When::Freshen},
    {K::Text, "-u ", When::Update},
    {K::Text, "-9 ", When::ForSize},
    {K::Text, "-r ", When::Collect},
    {K::Text, "-j ", When::NoPaths},
    {K::Text, "-m ", When::Move},
    {K::Text, "-e ", When::Encrypt},
    {K::Archive},
    {K::Text, " "},
    {K::Names},
    {K::Capture, " > "},
};

constexpr Piece kDelete[] = {
    {K::Program}, {K::Text, "-d "}, {K::Archive}, {K::Text, " "}, {K::Names}, {K::Capture, " > "},
};

constexpr Piece kExtract[] = {
    {K::Program},
    {K::Text, "-o ", When::ReplaceExisting},
    {K::Text, "-n ", When::KeepExisting},
    {K::Text, "-f ", When::NewerOnly},
    {K::Text, "-j ", When::FlatExtract},
    {K::Archive},
    {K::Text, " "},
    {K::Names},
    {K::Text, " -d "},
    {K::TargetDir},
    {K::Capture, " > "},
};

// Checks every entry, or the entries named.
constexpr Piece kTest[] = {
    {K::Program}, {K::Text, "-t "}, {K::Archive}, {K::Text, " "}, {K::Names}, {K::Capture, " > "},
};

// "    testing: NAME<blanks>OK", or a verdict other than OK after the name;
// an entry it could not decrypt is skipped.
constexpr TestedLine kTestedLines[] = {
    {"testing: ", " OK", Verdict::Good},
    {"testing: ", " bad CRC ", Verdict::Bad},
    {"testing: ", " error:", Verdict::Bad},
    {"testing: ", " unsupported compression method", Verdict::Bad},
    {"skipping: ", " incorrect password", Verdict::Bad},
    {"skipping: ", " unable to get password", Verdict::Bad},
    {"skipping: ", " unsupported compression method", Verdict::Bad},
};

// zipinfo's short listing, which shows each entry's text/binary flag in
// upper case when the entry is encrypted ("TX", "BX").
constexpr Piece kEncryption[] = {
    {K::Program}, {K::Text, "-Z "}, {K::Archive}, {K::Capture, " > "},
};

// zip asks for a new password twice, unzip for an entry's by its name
// ("[a.zip] s.txt password: "), and twice more after a wrong one before it
// skips the entry ("skipping: s.txt  incorrect password") and asks for the
// next. Both read the answer from /dev/tty.
constexpr PasswordPrompt kPrompts[] = {
    {"Enter password: ", ""},
    {"Verify password: ", "", PromptKind::Verify},
    {"[", " password: ", PromptKind::Password, "] "},
    {"password incorrect--reenter: ", "", PromptKind::Again},
};
constexpr std::string_view kWrongWords[] = {"incorrect password"};
constexpr std::string_view kNoAnswerWords[] = {"unable to get password"};

// A line of the short listing: permissions, version, system, size, flags,
// method, date, time, then the name after one blank.
std::vector<std::string> zipinfoEncryptedNames(std::string_view listing) {
    std::vector<std::string> names;
    while (!listing.empty()) {
        const auto lf = listing.find('\n');
        std::string_view line = listing.substr(0, lf);
        listing.remove_prefix(lf == std::string_view::npos ? listing.size() : lf + 1);
        std::size_t pos = 0;
        std::string_view flags;
        bool whole = true;
        for (int field = 0; field < 8 && whole; ++field) {
            const auto start = line.find_first_not_of(' ', pos);
            if (start == std::string_view::npos) {
                whole = false;
                break;
            }
            pos = std::min(line.find(' ', start), line.size());
            if (field == 4)
                flags = line.substr(start, pos - start);
        }
        // An entry's line starts with its permissions ("-rw-r--r--", "drwx...").
        if (!whole || pos + 1 >= line.size() || line.size() < 10 || flags.size() != 2 ||
            line.find_first_not_of("-dlrwxsStT", 0) < 10)
            continue;
        const std::string_view name = line.substr(pos + 1);
        if ((flags[0] == 'T' || flags[0] == 'B') && isEntryName(name))
            names.emplace_back(name);
    }
    return names;
}

constexpr std::string_view kStart[] = {"------  ------"};
// Debian's unzip ends the table with a wider rule than older versions.
constexpr std::string_view kEnd[] = {"------          ------  ---", "--------          -------  ---"};

constexpr std::string_view kExtensions[] = {".zip"};
constexpr Signature kSignatures[] = {
    {0, std::string_view("PK\x03\x04", 4)},
    {0, std::string_view("PK\x05\x06", 4)}, // an archive with no entries
};
// Its own, and the common files that are ZIP archives under another name
// (opened by their content).
constexpr std::string_view kMimeTypes[] = {
    "application/zip",
    "application/x-java-archive",
    "application/epub+zip",
    "application/vnd.comicbook+zip",
    "application/vnd.android.package-archive",
    "application/x-xpinstall",
    "application/vnd.oasis.opendocument.text",
    "application/vnd.oasis.opendocument.spreadsheet",
    "application/vnd.oasis.opendocument.presentation",
    "application/vnd.openxmlformats-officedocument.wordprocessingml.document",
    "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet",
    "application/vnd.openxmlformats-officedocument.presentationml.presentation",
};

} // namespace

extern constexpr Format kZipFormat{ARCHIVE_ZIP, "ZIP", kExtensions, kSignatures, kMimeTypes};

namespace {

// What zip and unzip print as they start on an entry.
// unzip's words when a write fails, ENOSPC and EFBIG alike.
constexpr BrokenEntryLine kBrokenEntryLines[] = {{"", ":  write error (disk full?).", true}};

constexpr std::string_view kProgressPrefixes[] = {
    "adding: ",     "updating: ", "freshening: ", "deleting: ",
    "inflating: ",  "extracting: ", "creating: ", "linking: ", "testing: ",
};

bool infoZipChosen(const platform::Profile &ini) { return switchOf(ini, kInfoZipSetting) != 0; }

const Backend kInfoZip{
    .name = "InfoZIP",
    .list = {kUnZipper, kList, NameStyle::Plain, ArchiveStyle::UnzipPattern},
    .add = {kZipper, kAdd, NameStyle::ZipAdd},
    // zip only warns about a name it did not find; for a name taken from the
    // list that is a failure.
    .remove = {kZipper, kDelete, NameStyle::ZipEntries, ArchiveStyle::Plain, "name not matched: ", "deleting: "},
    .extract = {kUnZipper, kExtract, NameStyle::UnzipEntries, ArchiveStyle::UnzipPattern},
    .test = {kUnZipper, kTest, NameStyle::UnzipEntries, ArchiveStyle::UnzipPattern},
    .makeExeKind = MakeExeKind::Unsupported,
    .makeExe = {},
    .stub = {},
    .listing = {.startMarkers = kStart, .endMarkers = kEnd, .skipAfterOrigSize = 9,
                .skipAfterSixth = 2}, // two blanks between the CRC and the name
    .failureStatus = 2, // 1 is a warning for both zip and unzip
    .keepExisting = KeepExisting::BySwitch,
    .format = &kZipFormat,
    .can = {.add = true, .remove = true, .move = true, .test = true, .makeExe = true, .encrypted = true},
    .chosen = infoZipChosen,
    .progressPrefixes = kProgressPrefixes,
    .isLeftover = isZipTemporaryName,
    .extractOutputNames = OutputNames::Paths,
    .brokenEntryLines = kBrokenEntryLines,
    .folders = Folders::AsPattern,
    .testedLines = kTestedLines,
    .password = {.prompts = kPrompts, .wrongWords = kWrongWords, .noAnswerWords = kNoAnswerWords},
    .encryption = {kUnZipper, kEncryption, NameStyle::Plain, ArchiveStyle::UnzipPattern},
    .encryptedNames = zipinfoEncryptedNames,
    .addEncryption = PELZOR_TEXT("zip uses the classic ZIP encryption, which is weak: common tools read such files "
                                 "without the password."),
};

} // namespace

const Backend &infoZipBackend() { return kInfoZip; }

} // namespace archivers
