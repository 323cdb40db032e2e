#pragma once
#include <cstdint>
#include <string_view>

namespace archivers {

enum ArchiveKind : std::uint16_t {
    ARCHIVE_UNKNOWN = 0,
    ARCHIVE_ZIP = 1,
    ARCHIVE_LHA = 2,
};

// The kind of an archive from its name: the text from the last '.' on,
// compared without regard to case, holding ".zip" or ".lzh". The path
// itself is not changed (names are case-sensitive here), and a path in
// double quotes is recognised too.
ArchiveKind ArchiveType(std::string_view path);

} // namespace archivers
