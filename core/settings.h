#pragma once
// The private profile's keys, each with the default its reader uses while the
// key is absent. Readers of one key may differ: the start-up takes an absent
// "OpenDir" as a first start, the Settings dialog proposes a directory.
// The archiver programs' keys belong to the back-end tables.
#include <string>
#include <string_view>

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

namespace settings {
inline constexpr StringSetting kOpenDirAtStartUp{"OpenDir", ""};
inline constexpr StringSetting kOpenDirForOpen{"OpenDir", ""};
inline constexpr StringSetting kOpenDirInSettings{"OpenDir", "~/Downloads"};
inline constexpr StringSetting kExtractDirForExtract{"ExtractDir", ""};
inline constexpr StringSetting kExtractDirInSettings{"ExtractDir", ""};
inline constexpr IntSetting kCreateFolderAfterExtract{"CreateFolder", 1};
inline constexpr IntSetting kCreateFolderInSettings{"CreateFolder", 0};
inline constexpr IntSetting kExSel{"ExSel", 0};
inline constexpr IntSetting kExtProgram{"ExtProgram", 0};
// 0: an extract writes over existing files without asking.
inline constexpr IntSetting kAskBeforeReplacing{"AskBeforeReplace", 1};
// The list shows one folder at a time (0: the flat list of every entry).
inline constexpr IntSetting kFolderView{"FolderView", 0};
// Absent means Info-ZIP: the only ZIP programs Debian ships.
inline constexpr IntSetting kInfoZipInArchivers{"InfoZIP", 1};
} // namespace settings

// An archiver program's key with the default its back-end gives it (the
// first back-end in the registry that has the key).
StringSetting archiverProgram(std::string_view key);

namespace settings {
inline const StringSetting kZipperInArchivers = archiverProgram("Zipper");
inline const StringSetting kUnZipperInArchivers = archiverProgram("UnZipper");
// Debian's LHA programs: jlha adds and deletes, lhasa lists and extracts.
inline const StringSetting kLhaerInArchivers = archiverProgram("LHAer");
inline const StringSetting kLhaListerInArchivers = archiverProgram("LHALister");
inline const StringSetting kLhSeFileInArchivers = archiverProgram("LHSEFile");
} // namespace settings

std::string readSetting(const platform::Profile &ini, const StringSetting &setting);
long readSetting(const platform::Profile &ini, const IntSetting &setting);
void writeSetting(platform::Profile &ini, const StringSetting &setting, const std::string &value);
void writeSetting(platform::Profile &ini, const IntSetting &setting, long value);
void removeSetting(platform::Profile &ini, std::string_view key);

// The user profile's entry through which the file-manager integration finds
// the program.
inline constexpr std::string_view kProgramPathKey = platform::kProgramPathKey;

} // namespace app
