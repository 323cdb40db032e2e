// The Unix LHa programs, as Debian ships them: lhasa lists and extracts,
// jlha adds, moves and deletes. Both take one command word ("v", "a", "xf",
// ...) with its options and the extract directory glued on ("xfiw=DIR"),
// then the archive, then names; nothing after the archive is an option
// (a leading '-' or blank is part of a name, and there is no "--"). jlha
// matches entry names literally; lhasa reads '*' and '?' as wildcards.
#include <algorithm>
#include <cctype>

#include "archivers/backend.h"
#include "archivers/registry.h"

namespace archivers {
namespace {

using K = PieceKind;

constexpr ProgramSetting kLister{"LHALister", "lhasa", "lhasa"};
// jlha runs on a Java runtime, which the package brings.
constexpr ProgramSetting kLhaer = fromPackage(kLhaerSetting, "jlha-utils", PackageNeed::Suggests);
constexpr ProgramSetting kStub = kLhSeFileSetting;

constexpr Piece kList[] = {
    {K::Program}, {K::Text, "v "}, {K::Archive}, {K::Capture, " > "},
};

// There is no "freshen": both newer-only modes update.
constexpr Piece kAdd[] = {
    {K::Program},
    {K::Text, "a", When::AddAll},
    {K::Text, "u", When::Freshen},
    {K::Text, "u", When::Update},
    {K::Glued, "d", When::Move},
    {K::Text, " "},
    {K::Archive},
    {K::Text, " "},
    {K::Names},
    {K::Capture, " > "},
};

constexpr Piece kDelete[] = {
    {K::Program}, {K::Text, "d "}, {K::Archive}, {K::Text, " "}, {K::Names}, {K::Capture, " > "},
};

// "f": overwrite without asking (there is no one to answer).
constexpr Piece kExtract[] = {
    {K::Program},
    {K::Text, "xf"},
    {K::Glued, "i", When::FlatExtract},
    {K::GluedDir, "w="},
    {K::Text, " "},
    {K::Archive},
    {K::Text, " "},
    {K::Names},
    {K::Capture, " > "},
};

constexpr Piece kTest[] = {
    {K::Program}, {K::Text, "t "}, {K::Archive}, {K::Capture, " > "},
};

// The rules around the table: the permissions column's ten dashes, then
// the owner's eleven.
constexpr std::string_view kStart[] = {"---------- ----------- -------"};
constexpr std::string_view kEnd[] = {"---------- ----------- -------"};

// [generic] or -rw-r--r--, uid/gid (absent for generic entries), packed,
// size, ratio, method, CRC, stamp; then the name.
constexpr Column kColumns[] = {
    Column::Skip,  Column::Owner, Column::Size,  Column::OrigSize,   Column::Ratio, Column::Skip,
    Column::Skip,  Column::Month, Column::Day,   Column::YearOrTime,
};

// jlha ends with status 0 whatever happened; these are its own words.
constexpr std::string_view kFailureOutput[] = {"LHa: Error", "LHa: Fatal error", "LHa: Cannot access"};

constexpr std::string_view kExtensions[] = {".lzh"};
constexpr Signature kSignatures[] = {{2, "-lh?-"}, {2, "-lz?-"}};
constexpr std::string_view kMimeTypes[] = {"application/x-lha", "application/x-lzh-compressed"};

} // namespace

extern constexpr Format kLhaFormat{ARCHIVE_LHA, "LHA", kExtensions, kSignatures, kMimeTypes};

namespace {

bool unixLhaChosen(const platform::Profile &ini);

// lhasa rewrites an entry's line with '\r' as it goes and ends it with
// "PATH<TAB>- Failure" when the entry could not be written or was damaged.
constexpr BrokenEntryLine kBrokenEntryLines[] = {{"", "\t- Failure"}};

// A test ends each entry's line with "PATH<TAB>- Tested", or the fault.
constexpr TestedLine kTestedLines[] = {
    {"", "\t- Tested", Verdict::Good},
    {"", "\t- CRC error", Verdict::Bad},
    {"", "\t- Failure", Verdict::Bad},
};

const Backend kLhaUnix{
    .name = "LHA (Unix)",
    .list = {kLister, kList, NameStyle::Plain},
    .add = {kLhaer, kAdd, NameStyle::LhaFiles},
    // jlha ends well whether it deleted anything or not; its "delete NAME"
    // lines tell. lhasa lists an entry stored as "./-x" as "-x".
    .remove = {kLhaer, kDelete, NameStyle::Plain, ArchiveStyle::Plain, {}, "delete ", "./"},
    .extract = {kLister, kExtract, NameStyle::LhasaEntries},
    .test = {kLister, kTest},
    .makeExeKind = MakeExeKind::JoinStub,
    .makeExe = {},
    .stub = kStub,
    .listing = {.startMarkers = kStart,
                .endMarkers = kEnd,
                .date = DateAdjust::UnixStamp,
                .columns = kColumns,
                .ratioIsPackedShare = true},
    .failureStatus = 1,
    .changes = Changes::LhaArchivesOnly,
    .failureOutput = kFailureOutput,
    .format = &kLhaFormat,
    .can = {.add = true, .remove = true, .move = true, .test = true, .makeExe = true},
    .chosen = unixLhaChosen,
    .extractOutputNames = OutputNames::Paths,
    .brokenEntryLines = kBrokenEntryLines,
    .testedLines = kTestedLines,
};

constexpr std::string_view kUnixLhaNames[] = {"lha", "lhasa", "jlha"};

} // namespace

namespace {
// The table is decided by the "LHAer" setting alone, on every operation.
bool unixLhaChosen(const platform::Profile &ini) { return speaksUnixLha(programOf(ini, kLhaer)); }
} // namespace

const Backend &lhaUnixBackend() { return kLhaUnix; }

bool speaksUnixLha(std::string_view program) {
    const auto slash = program.rfind('/');
    if (slash != std::string_view::npos)
        program.remove_prefix(slash + 1);
    std::string name(program);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::find(std::begin(kUnixLhaNames), std::end(kUnixLhaNames), name) !=
           std::end(kUnixLhaNames);
}

} // namespace archivers
