/*
 * Keeps the opened archives as numbered profile entries; each change reads the whole list, edits
 * it in memory and writes it all back, which renumbers it from 1 without gaps.
 */
#include "core/recent_archives.h"

#include <algorithm>

#include "core/settings.h"
#include "platform/profile.h"

namespace app {
namespace {

constexpr std::string_view kRecentGroup = "Recent";

// Clamped while still signed, as a negative count would turn huge in the cast: -1 gives 0, 50
// gives 20.
std::size_t countOf(const platform::Profile &ini) {
    return static_cast<std::size_t>(std::clamp(readSetting(ini, settings::kRecentCount), 0L,
                                               static_cast<long>(kMostRecentArchives)));
}

std::vector<std::string> stored(const platform::Profile &ini) {
    std::vector<std::string> paths;
    for (int i = 1; i <= kMostRecentArchives; ++i)
        if (std::optional<std::string> path = ini.read(kRecentGroup, std::to_string(i)); path && !path->empty())
            paths.push_back(std::move(*path));
    return paths;
}

void store(platform::Profile &ini, const std::vector<std::string> &paths) {
    // Goes through every number, not just the paths given, so leftovers of a longer list are
    // overwritten with nullopt.
    for (int i = 1; i <= kMostRecentArchives; ++i) {
        const auto at = static_cast<std::size_t>(i - 1);
        ini.write(kRecentGroup, std::to_string(i),
                  at < paths.size() ? std::optional<std::string>(paths[at]) : std::nullopt);
    }
}

} // namespace

std::vector<std::string> recentArchives(const platform::Profile &ini) {
    std::vector<std::string> paths = stored(ini);
    paths.resize(std::min(paths.size(), countOf(ini)));
    return paths;
}

void rememberArchive(platform::Profile &ini, const std::string &path) {
    std::vector<std::string> paths = stored(ini);
    std::erase(paths, path);
    paths.insert(paths.begin(), path);
    paths.resize(std::min(paths.size(), countOf(ini)));
    store(ini, paths);
}

void forgetArchive(platform::Profile &ini, const std::string &path) {
    // Not cut to the setting: entries beyond a lowered count stay stored until the next
    // rememberArchive.
    std::vector<std::string> paths = stored(ini);
    std::erase(paths, path);
    store(ini, paths);
}

} // namespace app
