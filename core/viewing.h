#pragma once
// Viewing archive entries: what a View request carries to the worker and
// back, the extraction of each entry into a directory of its own, and the
// rules that decide how a copy is opened (a new Pelzor for an archive, the
// internal viewer, or the desktop's program).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "archivers/operations.h"
#include "platform/key_scheme.h"
#include "platform/messages.h"
#include "platform/translation.h"

namespace platform {
class HelpInstance;
class MessageBoxes;
class Profile;
}

namespace app {

// The viewer's window class and its frame's menu and accelerator
// resources, by which the main window opens viewers without knowing them.
inline constexpr const char *kViewerClass = "ViewWindow";
inline constexpr platform::ULONG kViewerResources = 3000;        // with the Classic keys
inline constexpr platform::ULONG kViewerDesktopResources = 3001; // with the Desktop keys
constexpr platform::ULONG viewerResources(platform::KeyScheme scheme) {
    return scheme == platform::KeyScheme::Desktop ? kViewerDesktopResources : kViewerResources;
}
inline constexpr const char *kViewerTitle = PELZOR_TEXT("Viewer");
// The viewer shows at most this much of a file.
inline constexpr std::uint64_t kViewerLimit = 16u * 1024 * 1024;

// What a viewer window is made with (its creation data).
struct ViewerStart {
    std::string path; // the copy to show; read and deleted when first shown
    platform::Profile *userProfile = nullptr; // the stored window positions
    platform::HelpInstance *help = nullptr;
    platform::MessageBoxes *boxes = nullptr;
    platform::KeyScheme keys = platform::KeyScheme::Classic; // named in the tool tips
};

struct ViewItem {
    enum class State {
        Pending,       // not extracted (an earlier entry failed)
        Ready,         // `copy` is the one regular file extracted
        ExtractFailed, // the archiver failed; `detail` says why
        Cancelled,     // stopped on the user's request; later entries stay Pending
        NoFile,        // nothing arrived (a directory entry)
        NotAFile,      // a link, a directory or something else arrived
    };
    std::string entry;     // the name as listed
    std::string directory; // private to this entry: the copy lands here
    State state = State::Pending;
    std::string copy;
    std::string detail;
    std::uint64_t listedSize = 0; // what the archive says the entry holds
};

// One View request: the entries in list order. Travels to the worker and
// back as one value.
struct ViewJob {
    std::string archive;
    std::vector<ViewItem> items;
    std::string command = {}; // the last archiver command it ran, as shown
};

// A copy the program makes for itself may grow this much past its listed
// size; beyond, the archive lies about it and the extraction stops.
inline constexpr std::uint64_t kCopyMarginBytes = 1024 * 1024;
// Its extraction also stops at the free-space floor (archivers::spaceFloorOf).

// The limits of copies of entries listed with these sizes, written into dir.
archivers::WriteLimits copyLimits(const std::string &dir, std::uint64_t largest, std::uint64_t total,
                                  std::size_t entries);

// Extracts each entry alone into its directory, without its path, in
// order, and stops at the first extraction that fails or is cancelled; a
// failed one's copy is removed at once. An entry that grows past its
// listed size (with the margin) or fills the disk fails.
void extractForView(const archivers::ArchiverContext &ctx, ViewJob &job);

enum class ViewWay { NewPelzor, Viewer, Desktop };
// An archive goes to a new Pelzor; a text to the internal viewer when
// "ExtProgram" is 0; anything else to the desktop's program for it.
ViewWay viewWayOf(const std::string &copy, long extProgram);

// Whether the file is text, by its MIME type from its name and first
// bytes (an empty file that its name does not call anything else is).
bool isTextFile(const std::string &path);

// Whether opening the file through the desktop would run it: its name
// ends in .exe, .com, .bat or .cmd (in any case, with the dot), or it is a
// regular file with an execute bit, a ".desktop" launcher or a script
// ("#!"). A directory never is.
bool isProgramFile(const std::string &path);

// The name after the last '/' (or '\').
std::string_view bareName(std::string_view entry);

} // namespace app
