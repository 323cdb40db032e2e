// One file compressed on its own with zstd (a ".zst" that is not a tar
// archive), read only. zstd stores no name: the one entry is the file's own
// name without ".zst", which is also what zstd writes when it decompresses
// into a folder (--output-dir-flat). `zstd -lv` gives the exact sizes.
#include <algorithm>
#include <cctype>

#include "archivers/backend.h"
#include "archivers/contents_list.h"

namespace archivers {
namespace {

using K = PieceKind;

constexpr ProgramSetting kProgram{"Zstd", "zstd", "zstd"};

// -v names the file on a line of its own, then one "key: value" per line.
constexpr Piece kList[] = {
    {K::Program}, {K::Text, "-lv -- "}, {K::Archive}, {K::Capture, " > "},
};

// The one entry is the whole file: names are checked against the list (by
// their index) but not given. zstd needs its output folder to exist.
constexpr Piece kExtract[] = {
    {K::Program}, {K::Text, "-d -q -f --output-dir-flat "}, {K::TargetDir}, {K::Text, " -- "},
    {K::Archive}, {K::Capture, " > "},
};

constexpr Piece kTest[] = {
    {K::Program}, {K::Text, "-t -q -- "}, {K::Archive}, {K::Capture, " > "},
};

// "575 KiB (588895 B)": the exact figure in brackets.
std::string_view exactBytes(std::string_view value) {
    const auto open = value.rfind('(');
    const auto unit = value.rfind(" B)");
    if (open == std::string_view::npos || unit == std::string_view::npos || unit < open)
        return {};
    return value.substr(open + 1, unit - open - 1);
}

bool endsWithZst(std::string_view name) {
    constexpr std::string_view kEnding = ".zst";
    if (name.size() <= kEnding.size())
        return false;
    for (std::size_t i = 0; i < kEnding.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(name[name.size() - kEnding.size() + i])) != kEnding[i])
            return false;
    return true;
}

// The file's line ("PATH ") stands right before the frame count, and its
// block ends with the check line; a listing without them names no entry
// (zstd said why). Only whole lines count: a cut listing gives no entry.
std::size_t parseZstdListing(std::string_view listing, std::string &contents) {
    std::string_view previous, name, size, packed;
    bool found = false, ended = false;
    std::size_t pos = 0;
    while (!ended) {
        const auto end = listing.find('\n', pos);
        if (end == std::string_view::npos)
            break;
        std::string_view line = listing.substr(pos, end - pos);
        pos = end + 1;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (!found && line.starts_with("# Zstandard Frames:")) {
            found = true;
            name = previous;
        } else if (found && line.starts_with("Decompressed Size: ")) {
            size = exactBytes(line);
        } else if (found && line.starts_with("Compressed Size: ")) {
            packed = exactBytes(line);
        } else if (found && line.starts_with("Check: ")) {
            ended = true;
        }
        previous = line;
    }
    if (!ended || !name.ends_with(' '))
        return 0;
    name.remove_suffix(1);
    name = name.substr(name.rfind('/') + 1);
    if (endsWithZst(name))
        name.remove_suffix(4);
    // A stream written through a pipe does not record its size.
    appendContentsLine(contents, {name, "", packed, size, ""});
    contents += '\n';
    return 1;
}

constexpr std::string_view kExtensions[] = {".zst"};
constexpr std::string_view kMimeTypes[] = {"application/zstd"};

// No content signature: a .tar.zst under another name starts alike and
// would be taken for one file.
constexpr Format kZstdFormat{ARCHIVE_ZSTD, "zstd file", kExtensions, {}, kMimeTypes};

const Backend kZstd{
    .name = "zstd",
    .list = {kProgram, kList},
    .add = {},
    .remove = {},
    .extract = {kProgram, kExtract},
    .test = {kProgram, kTest},
    .listing = {},
    .failureStatus = 1,
    .format = &kZstdFormat,
    .can = {.test = true},
    .parse = parseZstdListing,
    .cannotChange = "A compressed file holds one file: there is nothing to add or delete.",
    .namesByIndex = true,
    .makeTargetDir = true,
};

} // namespace

const Backend &zstdBackend() { return kZstd; }

} // namespace archivers
