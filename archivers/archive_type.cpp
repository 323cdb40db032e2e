#include "archivers/archive_type.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <string>

#include "platform/file_helpers.h"

namespace archivers {

ArchiveKind ArchiveType(std::string_view held) {
    const std::string path = platform::unquoted(platform::trimmed(held));
    const auto dot = path.rfind('.');
    if (dot == std::string::npos)
        return ARCHIVE_UNKNOWN;
    std::string extension(path.substr(dot));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".zip")
        return ARCHIVE_ZIP;
    if (extension == ".lzh")
        return ARCHIVE_LHA;
    return ARCHIVE_UNKNOWN;
}

namespace {

// How each kind's files start; '?' stands for any byte.
struct Signature {
    std::size_t offset;
    std::string_view bytes;
    ArchiveKind kind;
};

constexpr std::array kSignatures{
    Signature{0, std::string_view("PK\x03\x04", 4), ARCHIVE_ZIP},
    Signature{0, std::string_view("PK\x05\x06", 4), ARCHIVE_ZIP}, // an archive with no entries
    Signature{2, "-lh?-", ARCHIVE_LHA},
    Signature{2, "-lz?-", ARCHIVE_LHA},
};

bool startsWith(std::string_view head, const Signature &s) {
    if (head.size() < s.offset + s.bytes.size())
        return false;
    for (std::size_t i = 0; i < s.bytes.size(); ++i)
        if (s.bytes[i] != '?' && s.bytes[i] != head[s.offset + i])
            return false;
    return true;
}

bool hasExtension(std::string_view path) {
    const auto slash = path.rfind('/');
    const std::string_view base = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const auto dot = base.rfind('.');
    return dot != std::string_view::npos && dot > 0 && dot + 1 < base.size();
}

} // namespace

ArchiveKind ContentType(std::string_view path) {
    std::ifstream in(platform::unquoted(path), std::ios::binary);
    std::array<char, 8> head{};
    in.read(head.data(), head.size());
    const std::string_view read(head.data(), static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    for (const Signature &s : kSignatures)
        if (startsWith(read, s))
            return s.kind;
    return ARCHIVE_UNKNOWN;
}

ArchiveKind ArchiveKindOf(std::string_view path) {
    if (const ArchiveKind byName = ArchiveType(path); byName != ARCHIVE_UNKNOWN)
        return byName;
    const std::string file = platform::unquoted(platform::trimmed(path));
    if (!hasExtension(file) || !platform::regularFileExists(file))
        return ARCHIVE_UNKNOWN;
    return ContentType(file);
}

} // namespace archivers
