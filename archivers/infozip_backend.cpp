// Info-ZIP: unzip lists and extracts, zip adds and deletes.
#include "archivers/backend.h"

namespace archivers {
namespace {

using K = PieceKind;

constexpr ProgramSetting kZipper{"Zipper", "zip"};
constexpr ProgramSetting kUnZipper{"UnZipper", "unzip"};

constexpr Piece kList[] = {
    {K::Program}, {K::Text, "-v "}, {K::Archive}, {K::Capture, " > "},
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
    {K::Text, "-o "},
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
    .list = {kUnZipper, kList, NameStyle::Plain},
    .add = {kZipper, kAdd, NameStyle::ZipAdd},
    .remove = {kZipper, kDelete, NameStyle::ZipEntries},
    .extract = {kUnZipper, kExtract, NameStyle::UnzipEntries},
    .makeExeKind = MakeExeKind::Unsupported,
    .makeExe = {},
    .stub = {},
    .listing = {.startMarkers = kStart, .endMarkers = kEnd, .skipAfterOrigSize = 9},
    .failureStatus = 2, // 1 is a warning for both zip and unzip
};

} // namespace

const Backend &infoZipBackend() { return kInfoZip; }

} // namespace archivers
