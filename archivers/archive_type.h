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
// compared without regard to case, is exactly ".zip" or ".lzh" (".zipx"
// and "a.zip/b" are neither). The path
// itself is not changed (names are case-sensitive here), and a path in
// double quotes is recognised too.
ArchiveKind ArchiveType(std::string_view path);

// The kind of a file from its first bytes: a ZIP local header or
// empty-archive record, or an LHA header's method ("-lh5-"). Unknown for a
// file that cannot be read, is shorter, or starts otherwise.
ArchiveKind ContentType(std::string_view path);

// The kind an operation treats the archive as: by its name; a name whose
// extension names no kind (.jar, .epub, .docx...) by its content. A name
// with no extension stays unknown: zip would add ".zip" to it and write
// another file.
ArchiveKind ArchiveKindOf(std::string_view path);

} // namespace archivers
