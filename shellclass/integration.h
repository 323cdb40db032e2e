#pragma once
// The files that put the archive class into the file managers: Pelzor's
// own desktop entry, the Dolphin service menus, the Nautilus extension and
// scripts, the "ZIP archive" template. All are written from the menu the
// class itself builds for an archive object, so the menus cannot drift
// from the class.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "archivers/registry.h"
#include "platform/translation.h"

namespace nolmex {

// Which files a menu action is offered on.
enum class OfferedOn {
    AnyFiles,
    ReadArchives,  // archives of a format Pelzor extracts from
    AddedArchives, // archives of a format Pelzor adds to
};

// One action of a file-manager menu: its text and the host's arguments
// after the program (the selected files follow them).
struct MenuAction {
    std::string id;   // "nolmex25859", a name for the action
    std::string text; // without the mnemonic mark
    std::vector<std::string> arguments;
    OfferedOn on;
    std::string source = {}; // the English text as marked for translation (with its mnemonic)
};

// The other languages' texts: each language's code ("de") and what a marked
// English text is in it ("" where it has none). The files carry a localised
// line or element beside the English one for each; with no languages they
// are English only.
struct Translations {
    std::vector<std::string> languages;
    std::function<std::string(const std::string &language, std::string_view english)> into;
};

// The host's verbs.
inline constexpr const char *kMenuVerb = "--menu";
inline constexpr const char *kDropVerb = "--drop";
inline constexpr const char *kMoveOption = "--move";
inline constexpr const char *kAddToVerb = "--add-to";
inline constexpr const char *kSetupVerb = "--setup";
inline constexpr const char *kAddToText = PELZOR_TEXT("Add to ZIP archive...");

inline constexpr const char *kTemplateName = "ZIP archive.zip";
// The desktop entry's name without ".desktop".
inline constexpr const char *kDesktopId = "pelzor";
inline constexpr const char *kMetainfoPath = "metainfo/pelzor.metainfo.xml";

struct Locations {
    std::string nolmex; // full path of the host the menus start
    std::string pelzor; // what pelzor.desktop starts: a name or a full path
};

struct GeneratedFile {
    std::string path; // relative to the data directory ("applications/pelzor.desktop")
    std::string content;
    bool executable;  // file managers run only executable menus and scripts
};

// The text of every file, from the archive object's menu actions.
// `userScripts`: per-user Nautilus scripts as well (for a Nautilus without
// the python extension support).
std::vector<GeneratedFile> integrationFiles(const std::vector<MenuAction> &actions, const Locations &where,
                                            bool userScripts, const Translations &languages = {});

// What the build knows of the release and where it is published.
struct Publication {
    std::string version;
    std::string date;       // of the release, YYYY-MM-DD
    std::string id;         // the AppStream id, the reverse of the project's home
    std::string screenshot; // the address of the screenshot (a web address)
};

// The AppStream metadata for the software centres: what Pelzor is, its
// screenshot, and the MIME types it opens, from the back-ends' registry.
std::string appStreamMetadata(const Publication &release, const Translations &languages = {});

// A Debian package's relations, one field a line ("Depends: unzip, zip"),
// from the programs the back-ends run.
std::string packageRelations();

// Writes them under the directory (mode 0644, or 0755 for executables);
// false with the reason when one could not be written.
bool writeIntegrationFiles(const std::string &dataDirectory, const std::vector<GeneratedFile> &files,
                           std::string &error);

// Whether the file is an archive the action is offered on, known as Pelzor
// knows it (by its name, else by its content).
bool offers(const MenuAction &action, const std::string &path);

// Quotes one argument for an Exec line of a desktop file.
std::string execArgument(const std::string &argument);

} // namespace nolmex
