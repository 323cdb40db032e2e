// PKZIP-style programs: one program lists, adds and deletes, another
// extracts, and zip2exe makes a self-extracting program.
#include "archivers/backend.h"
#include "archivers/progress.h"

namespace archivers {
namespace {

using K = PieceKind;

constexpr ProgramSetting kZipper = kZipperSetting;
constexpr ProgramSetting kUnZipper = kUnZipperSetting;
constexpr ProgramSetting kZip2Exe{"", "zip2exe"};

constexpr Piece kList[] = {
    {K::Program}, {K::Text, "-vb "}, {K::Archive}, {K::Capture, " > "},
};

// Each switch carries its own trailing blank, so one whose condition does not hold leaves no gap.
// The archive carries none, hence the separate blank before the names. With only Update and
// StorePaths set, the switches come out as "-u -p ".
constexpr Piece kAdd[] = {
    {K::Program},
    {K::Text, "-f ", When::Freshen},
    {K::Text, "-u ", When::Update},
    {K::Text, "-ex ", When::ForSize},
    {K::Text, "-r ", When::Collect},
    {K::Text, "-p ", When::StorePaths},
    {K::Text, "-m ", When::Move},
    {K::Archive},
    {K::Text, " "},
    {K::Names},
    {K::Capture, " > "},
};

constexpr Piece kDelete[] = {
    {K::Program}, {K::Text, "-d "}, {K::Archive}, {K::Text, " "}, {K::Names}, {K::Capture, " > "},
};

// The switch -o has no condition and goes with every extraction. The target directory stands
// between the archive and the names.
constexpr Piece kExtract[] = {
    {K::Program},
    {K::Text, "-o "},
    {K::Text, "-n ", When::NewerOnly},
    {K::Text, "-d ", When::RestoreDirs},
    {K::Archive},
    {K::Text, " "},
    {K::TargetDir},
    {K::Text, " "},
    {K::Names},
    {K::Capture, " > "},
};

// The one command here without a capture piece.
constexpr Piece kMakeExe[] = {{K::Program}, {K::Archive}, {K::Close}};

// Both rulers open with six dashes and two blanks and part at the ninth character, a dash here and
// a blank in the end ruler. The blanks are therefore part of the marker and must be kept exactly.
constexpr std::string_view kStart[] = {"------  ------   -----"};
constexpr std::string_view kEnd[] = {"------          ------  ---"};

// The PKZIP-style programs name their entries as Info-ZIP's do.
constexpr std::string_view kProgressPrefixes[] = {
    "adding: ",     "updating: ", "freshening: ", "deleting: ",
    "inflating: ",  "extracting: ", "creating: ", "linking: ",
};

// The initialisers must stay in the order Backend declares its members, and a member not named
// keeps its default. Add has a name style of its own, as it is given files on disk, while remove
// and extract name entries in the archive.
const Backend kPkzip{
    .name = "PKZIP",
    .list = {kZipper, kList},
    .add = {kZipper, kAdd, NameStyle::DosFiles},
    .remove = {kZipper, kDelete, NameStyle::DosEntries},
    .extract = {kUnZipper, kExtract, NameStyle::DosEntries},
    .makeExeKind = MakeExeKind::Command,
    .makeExe = {kZip2Exe, kMakeExe},
    .stub = {},
    .listing = {.startMarkers = kStart,
                .endMarkers = kEnd,
                .skipAfterOrigSize = 10,
                .skipAfterSixth = 7},
    .failureStatus = 1,
    .format = &kZipFormat,
    .can = {.add = true, .remove = true, .move = true, .makeExe = true},
    .progressPrefixes = kProgressPrefixes,
    .isLeftover = isZipTemporaryName,
    .extractOutputNames = OutputNames::Paths,
};

} // namespace

const Backend &pkzipBackend() { return kPkzip; }

} // namespace archivers
