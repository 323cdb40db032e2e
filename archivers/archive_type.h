#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace archivers {

enum ArchiveKind : std::uint16_t {
    ARCHIVE_UNKNOWN = 0,
    ARCHIVE_ZIP = 1,
    ARCHIVE_LHA = 2,
    ARCHIVE_7Z = 3,
    ARCHIVE_TAR = 4,         // plain or compressed as a whole
    ARCHIVE_RAR = 5,
    ARCHIVE_COMPRESSED = 6,  // one file compressed on its own with lzma
    ARCHIVE_ZSTD = 7,        // one file compressed on its own: zstd,
    ARCHIVE_GZIP = 8,        // gzip,
    ARCHIVE_BZIP2 = 9,       // bzip2,
    ARCHIVE_XZ = 10,         // xz
};

// The kind of an archive from its name, compared without regard to case:
// the longest extension a back-end registers that the name ends with
// (".tar.gz" before ".gz"; ".zipx" and "a.zip/b" are no ".zip"). The path
// itself is not changed (names are case-sensitive here), and a path in
// double quotes is recognised too.
ArchiveKind ArchiveType(std::string_view path);

// The kind of a file from its first bytes, by the back-ends' signatures
// (a ZIP local header or empty-archive record, an LHA header's method...). Unknown for a
// file that cannot be read, is shorter, or starts otherwise.
ArchiveKind ContentType(std::string_view path);

// The kind an operation treats the archive as: by its name; a name whose
// extension names no kind (.jar, .epub, .docx...) by its content. A name
// with no extension stays unknown: zip would add ".zip" to it and write
// another file.
ArchiveKind ArchiveKindOf(std::string_view path);

// The archive's name without its directory and its ending: the longest
// registered one ("a.tar.gz" -> "a"), else its last extension ("book.epub"
// -> "book"). A name that is nothing but an ending stays whole.
std::string archiveStem(std::string_view path);

} // namespace archivers
