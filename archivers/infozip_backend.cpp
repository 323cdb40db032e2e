// Info-ZIP: unzip lists and extracts, zip adds and deletes.
#include "archivers/backend.h"

namespace archivers {
namespace {

using K = PieceKind;

constexpr ProgramSetting kZipper{"Zipper", "zip"};
constexpr ProgramSetting kUnZipper{"UnZipper", "unzip"};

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

constexpr std::string_view kStart[] = {"------  ------"};
// Debian's unzip ends the table with a wider rule than older versions.
constexpr std::string_view kEnd[] = {"------          ------  ---", "--------          -------  ---"};

const Backend kInfoZip{
    .name = "InfoZIP",
    .list = {kUnZipper, kList, NameStyle::Plain, ArchiveStyle::UnzipPattern},
    .add = {kZipper, kAdd, NameStyle::ZipAdd},
    // zip only warns about a name it did not find; for a name taken from the
    // list that is a failure.
    .remove = {kZipper, kDelete, NameStyle::ZipEntries, ArchiveStyle::Plain, "name not matched: ", "deleting: "},
    .extract = {kUnZipper, kExtract, NameStyle::UnzipEntries, ArchiveStyle::UnzipPattern},
    .makeExeKind = MakeExeKind::Unsupported,
    .makeExe = {},
    .stub = {},
    .listing = {.startMarkers = kStart, .endMarkers = kEnd, .skipAfterOrigSize = 9,
                .skipAfterSixth = 2}, // two blanks between the CRC and the name
    .failureStatus = 2, // 1 is a warning for both zip and unzip
    .extractCanKeepExisting = true,
};

} // namespace

const Backend &infoZipBackend() { return kInfoZip; }

} // namespace archivers
