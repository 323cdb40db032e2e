#pragma once
// The archives opened last, newest first, kept in the profile (its
// [Recent] group: "1" the newest) for File's list; as many as the
// RecentCount setting says.
#include <string>
#include <vector>

namespace platform {
class Profile;
}

namespace app {

// Never more than this many, whatever the setting says.
inline constexpr int kMostRecentArchives = 20;

// The list, newest first, cut to the setting's count.
std::vector<std::string> recentArchives(const platform::Profile &ini);
// Puts the archive (a full path) first, once; with a count of 0 the list
// is cleared instead.
void rememberArchive(platform::Profile &ini, const std::string &path);
// Takes the archive off the list.
void forgetArchive(platform::Profile &ini, const std::string &path);

} // namespace app
