#pragma once
// The private profile's settings: one registry, each key once with its
// type, the one default every reader takes while the key is absent, and the
// dialog that shows it. The archivers' keys (their programs and switches)
// are defined by the back-ends and listed here from the archivers' registry.
// An absent key may mean more than its default: the start-up takes an
// absent "OpenDir" as a first start (storedSetting tells absent apart).
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/key_scheme.h"
#include "platform/profile.h"

namespace platform {
class Profile;
}

namespace app {

struct StringSetting {
    std::string_view key;
    std::string_view fallback; // a leading "~/" stands for the home directory
};

struct IntSetting {
    std::string_view key;
    long fallback;
};

enum class SettingType { Text, Number };

// Where the user sees and changes a key; Nowhere: only in the profile (or
// through a menu command).
enum class ShownIn { Nowhere, SettingsDialog, ArchiversDialog };

// One row of the registry.
struct SettingRow {
    std::string_view key;
    SettingType type;
    std::string fallback; // the default as the profile would hold it
    ShownIn shownIn;
};

namespace settings {
// Absent: a first start (the Settings dialog then proposes the desktop's
// download folder); Open starts in the current directory.
inline constexpr StringSetting kOpenDir{"OpenDir", ""};
// Empty: an extract proposes the current directory.
inline constexpr StringSetting kExtractDir{"ExtractDir", ""};
// 1: a finished extract opens its folder in the file manager.
inline constexpr IntSetting kCreateFolder{"CreateFolder", 1};
// 1: a click selects one row, Ctrl and Shift extend (0: a click adds the
// row to the selection); a first start proposes 1.
inline constexpr IntSetting kExSel{"ExSel", 0};
inline constexpr IntSetting kExtProgram{"ExtProgram", 0};
// 0: an extract writes over existing files without asking.
inline constexpr IntSetting kAskBeforeReplacing{"AskBeforeReplace", 1};
// The list shows one folder at a time (0: the flat list of every entry).
// A first start turns it on.
inline constexpr IntSetting kFolderView{"FolderView", 0};
// The keys of the menus: kDesktopKeys or kClassicKeys. Absent (a profile
// from before the choice): Classic; a first start proposes Desktop.
inline constexpr StringSetting kKeyScheme{"KeyScheme", "Classic"};
inline constexpr std::string_view kClassicKeys = "Classic";
inline constexpr std::string_view kDesktopKeys = "Desktop";
// How many archives File lists as opened last (core/recent_archives.h); 0:
// none are kept.
inline constexpr IntSetting kRecentCount{"RecentCount", 8};
} // namespace settings

// Every key once: the program's own, then the archivers' switches and
// programs in registry order.
std::span<const SettingRow> allSettings();
// The row of that key; nullptr for a key the registry does not hold.
const SettingRow *settingRow(std::string_view key);

// An archiver program's key with its one default (its back-ends').
StringSetting archiverProgram(std::string_view key);
// An archivers' switch by its key.
IntSetting archiverSwitch(std::string_view key);

namespace settings {
inline const IntSetting kInfoZip = archiverSwitch("InfoZIP");
inline const StringSetting kZipper = archiverProgram("Zipper");
inline const StringSetting kUnZipper = archiverProgram("UnZipper");
// Debian's LHA programs: jlha adds and deletes, lhasa lists and extracts.
inline const StringSetting kLhaer = archiverProgram("LHAer");
inline const StringSetting kLhaLister = archiverProgram("LHALister");
inline const StringSetting kLhSeFile = archiverProgram("LHSEFile");
} // namespace settings

// A first start: no Open directory yet (absent, or empty by hand).
bool isFirstStart(const platform::Profile &ini);
// The desktop's download folder, as `xdg-user-dir DOWNLOAD` names it
// (user-dirs.dirs; ~/Downloads where it names none).
std::string downloadDirectory();
// What the Settings dialog shows for the Open directory: the stored one,
// or on a first start the download folder.
std::string proposedOpenDir(const platform::Profile &ini);
// What the Settings dialog shows for the selection style and the keys: the
// stored ones, or on a first start extended selection and the Desktop keys.
bool proposedExtendedSelection(const platform::Profile &ini);
platform::KeyScheme proposedKeyScheme(const platform::Profile &ini);
// The scheme the profile holds (Classic for an absent or unknown value).
platform::KeyScheme keySchemeOf(const platform::Profile &ini);
std::string_view keySchemeName(platform::KeyScheme scheme);

std::string readSetting(const platform::Profile &ini, const StringSetting &setting);
long readSetting(const platform::Profile &ini, const IntSetting &setting);
// The profile's value; nullopt while the key is absent.
std::optional<std::string> storedSetting(const platform::Profile &ini, const StringSetting &setting);
// What a row's key comes to now, as the profile would hold it: the stored
// value, else the default ("~/" expanded).
std::string effectiveSetting(const platform::Profile &ini, const SettingRow &row);
void writeSetting(platform::Profile &ini, const StringSetting &setting, const std::string &value);
void writeSetting(platform::Profile &ini, const IntSetting &setting, long value);
void removeSetting(platform::Profile &ini, std::string_view key);

// The user profile's entry through which the file-manager integration finds
// the program.
inline constexpr std::string_view kProgramPathKey = platform::kProgramPathKey;

} // namespace app
