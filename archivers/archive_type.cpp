#include "archivers/archive_type.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/file_helpers.h"

namespace archivers {

ArchiveKind ArchiveType(std::string_view path) {
    path = platform::trimmed(path);
    const auto dot = path.rfind('.');
    if (dot == std::string_view::npos)
        return ARCHIVE_UNKNOWN;
    std::string extension(path.substr(dot));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension.find(".zip") != std::string::npos)
        return ARCHIVE_ZIP;
    if (extension.find(".lzh") != std::string::npos)
        return ARCHIVE_LHA;
    return ARCHIVE_UNKNOWN;
}

} // namespace archivers
