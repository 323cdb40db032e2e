/*
 * Finds an archive's kind by the registered endings of its name or by the signatures its first
 * bytes match, both taken from the formats in allFormats(). The name is asked first, and the file
 * is opened only when the name settles nothing. Cutting a name down to its stem uses the same
 * search for the longest ending, so the part removed is the part that decided the kind.
 */
#include "archivers/archive_type.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <string>

#include "archivers/registry.h"
#include "platform/file_helpers.h"

namespace archivers {
namespace {

std::string lowerCase(std::string_view text) {
    std::string out(text);
    // The unsigned char matters: tolower is undefined for the negative values that bytes of UTF-8
    // names can have as plain char.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The length check keeps the index inside head: 5 bytes at offset 257 need a head of at least 262.
bool startsWith(std::string_view head, const Signature &s) {
    if (head.size() < s.offset + s.bytes.size())
        return false;
    for (std::size_t i = 0; i < s.bytes.size(); ++i)
        if (s.bytes[i] != '?' && s.bytes[i] != head[s.offset + i])
            return false;
    return true;
}

// Only the last path component counts, so "v1.2/readme" has no extension; nor has ".profile" (its
// only dot comes first) or "name." (nothing follows the dot).
bool hasExtension(std::string_view path) {
    const auto slash = path.rfind('/');
    const std::string_view base = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const auto dot = base.rfind('.');
    return dot != std::string_view::npos && dot > 0 && dot + 1 < base.size();
}

struct Ending {
    ArchiveKind kind = ARCHIVE_UNKNOWN;
    std::size_t length = 0;
};

// The registered extension the name ends with, the longest one winning
// (".tar.gz" before ".gz").
Ending endingOf(std::string_view name) {
    Ending found;
    for (const Format *f : allFormats())
        for (std::string_view ext : f->extensions)
            if (ext.size() > found.length && name.ends_with(ext))
                found = {f->kind, ext.size()};
    return found;
}

ArchiveKind kindByEnding(std::string_view name) { return endingOf(name).kind; }

std::string_view withoutQuotes(std::string_view path) {
    path = platform::trimmed(path);
    if (path.size() > 1 && path.front() == '"' && path.back() == '"')
        path = path.substr(1, path.size() - 2);
    return path;
}

// The most bytes a signature looks at (tar's magic stands at 257).
constexpr std::size_t kHeadBytes = 512;

} // namespace

ArchiveKind ArchiveType(std::string_view path) {
    path = withoutQuotes(path);
    const auto dot = path.rfind('.');
    if (dot == std::string_view::npos)
        return ARCHIVE_UNKNOWN;
    const std::string name = lowerCase(path);
    return kindByEnding(name);
}

ArchiveKind ContentType(std::string_view path) {
    std::ifstream in(platform::unquoted(path), std::ios::binary);
    std::array<char, kHeadBytes> head{};
    in.read(head.data(), head.size());
    // A file shorter than the buffer makes read() fail, yet gcount() still gives the bytes that
    // came; the zeros behind them must not be compared.
    const std::string_view read(head.data(), static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    for (const Format *f : allFormats())
        for (const Signature &s : f->signatures)
            if (startsWith(read, s))
                return f->kind;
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

std::string archiveStem(std::string_view path) {
    path = withoutQuotes(path);
    const auto slash = path.rfind('/');
    const std::string_view base = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // Lower-casing goes byte by byte and keeps the length, so the cut also fits the name as given:
    // "A.TAR.GZ" loses 7 of its 8 bytes and leaves "A".
    std::size_t cut = endingOf(lowerCase(base)).length;
    if (cut == 0 && hasExtension(base))
        cut = base.size() - base.rfind('.');
    return std::string(cut < base.size() ? base.substr(0, base.size() - cut) : base);
}

} // namespace archivers
