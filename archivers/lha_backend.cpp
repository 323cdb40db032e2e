// The LH archiver: single-letter commands, slash switches; a self-extracting
// program is the stub followed by the archive.
#include "archivers/backend.h"

namespace archivers {
namespace {

using K = PieceKind;

// Picked only when "LHAer" names a program outside the Unix LHa family.
constexpr ProgramSetting kLhaer = kLhaerSetting;
constexpr ProgramSetting kStub = kLhSeFileSetting;

constexpr Piece kList[] = {
    {K::Program}, {K::Text, "L "}, {K::Archive}, {K::Text, "  /vsio"}, {K::Capture, " > "},
};

// Move and NoMove supply the command letter, so one of them has to apply. Freshen and Update both
// give "/m ", so the two modes build the same command.
constexpr Piece kAdd[] = {
    {K::Program},
    {K::Text, "M ", When::Move},
    {K::Text, "A ", When::NoMove},
    {K::Archive},
    {K::Text, " "},
    {K::Names},
    {K::Text, " "},
    {K::Text, "/m ", When::Freshen},
    {K::Text, "/m ", When::Update},
    {K::Text, "/s ", When::CollectOrPaths},
    {K::Text, "/o "},
    {K::Text, "/i "},
    {K::Capture, "> "},
};

constexpr Piece kDelete[] = {
    {K::Program}, {K::Text, "D "}, {K::Archive}, {K::Text, " "}, {K::Names}, {K::Capture, " > "},
};

// The target folder stands before the names here. The " /s" piece is also what tells
// extractDropsPaths that this program can leave paths out.
constexpr Piece kExtract[] = {
    {K::Program},
    {K::Text, "X "},
    {K::Archive},
    {K::Text, " "},
    {K::TargetDir},
    {K::Text, " "},
    {K::Names},
    {K::Text, " /s", When::RestoreDirs},
    {K::Text, " /o "},
    {K::Text, "/i "},
    {K::Capture, " > "},
};

constexpr std::string_view kStart[] = {"  --------  --------  --- -------"};
// This text also occurs inside the start rule, so a line that matches the start holds the end
// marker too.
constexpr std::string_view kEnd[] = {"--------  --------  ---"};

// JoinStub works from .stub, which is why .makeExe is empty. Adding takes names of files on disk
// (DosFiles), while deleting and extracting take names of entries (DosEntries). There is no test
// command, and .can does not claim one; a change to either has to keep the two in step. The format
// is the same kLhaFormat that the Unix LHa backend uses.
const Backend kLha{
    .name = "LHA",
    .list = {kLhaer, kList},
    .add = {kLhaer, kAdd, NameStyle::DosFiles},
    .remove = {kLhaer, kDelete, NameStyle::DosEntries},
    .extract = {kLhaer, kExtract, NameStyle::DosEntries},
    .makeExeKind = MakeExeKind::JoinStub,
    .makeExe = {},
    .stub = kStub,
    .listing = {.startMarkers = kStart,
                .endMarkers = kEnd,
                .skipAfterTime = 14,
                .skipAfterSixth = 2,
                .date = DateAdjust::RotateFirstPart,
                .ratioIsPackedShare = true},
    .failureStatus = 1,
    .format = &kLhaFormat,
    .can = {.add = true, .remove = true, .move = true, .makeExe = true},
    .extractOutputNames = OutputNames::Paths,
};

} // namespace

const Backend &lhaBackend() { return kLha; }

} // namespace archivers
