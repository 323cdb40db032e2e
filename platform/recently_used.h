#pragma once
// The desktop's list of recently used files ($XDG_DATA_HOME/recently-used.xbel,
// freedesktop's XBEL bookmarks), which file managers and launchers show.
#include <chrono>
#include <string>

namespace platform {

struct RecentUse {
    std::string path;     // the file, by its full path
    std::string mimeType; // "application/zip"
    std::string appName;  // "Pelzor"
    std::string exec;     // "pelzor %u"
};

// The list's file: $XDG_DATA_HOME (else ~/.local/share)/recently-used.xbel.
std::string recentlyUsedPath();

// Records the use at `now`: the file's bookmark made, or its times brought
// up to date with this application's count raised. Every other bookmark and
// application entry stays as it was, byte for byte; the file is replaced
// whole (a temporary file renamed over it). "" when done, else why not (a
// file that is not XBEL is left as it is).
std::string recordRecentlyUsed(const RecentUse &use, std::chrono::system_clock::time_point now);

} // namespace platform
