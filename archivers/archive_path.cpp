/*
 * Takes the quotes off a path and follows the link it may name, both once, as the object is made.
 */
#include "archivers/archive_path.h"

#include <cstdlib>
#include <filesystem>

#include "platform/file_helpers.h"

namespace archivers {
namespace {

std::string resolved(const std::string &path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec)))
        return path;
    if (char *real = ::realpath(path.c_str(), nullptr)) {
        const std::string resolved(real);
        std::free(real);
        return resolved;
    }
    // realpath fails while the link's target does not exist, so the links are followed one by one,
    // at most 40 in case they form a loop.
    fs::path at(path);
    for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(at, ec)); ++hops) {
        const fs::path to = fs::read_symlink(at, ec);
        if (ec)
            return path;
        at = to.is_absolute() ? to : at.parent_path() / to;
    }
    return at.string();
}

} // namespace

ArchivePath::ArchivePath(std::string_view held) : named_(platform::unquoted(held)), itself_(resolved(named_)) {}

} // namespace archivers
