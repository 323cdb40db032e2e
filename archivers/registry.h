#pragma once
// The registry: every back-end, in the order they are asked. The kind of an
// archive, the back-end an operation runs, the Archivers dialog's programs
// and the desktop's MIME types are all read from here; a new format is one
// back-end file and one line of this registry.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "archivers/backend.h"

namespace platform {
class Profile;
}

namespace archivers {

std::span<const Backend *const> allBackends();
// Each format once, in the order of its first back-end.
std::vector<const Format *> allFormats();

// The back-end the settings pick for a kind; nullptr for an unknown kind.
const Backend *backendOfKind(const platform::Profile &ini, ArchiveKind kind);

// The program a setting names: the profile's value, trimmed, or the
// setting's default while the key is absent.
std::string programOf(const platform::Profile &ini, const ProgramSetting &setting);

// A switch's value: the profile's number, or its default while the key is
// absent.
long switchOf(const platform::Profile &ini, const SwitchSetting &setting);
// The switches the archivers read.
std::span<const SwitchSetting> allSwitchSettings();

// Every program setting of every back-end, each key once, in registry
// order (the Archivers dialog's rows, the settings' defaults).
std::vector<ProgramSetting> allProgramSettings();
// The programs that the back-ends the settings pick run to list, add,
// delete, extract and test, which are not found (on the PATH, or at the
// path set), each once; empty when every one is there.
std::vector<ProgramSetting> programsNotFound(const platform::Profile &ini);
// The setting of that key; nullptr when no back-end has it.
const ProgramSetting *programSetting(std::string_view key);

// The Debian packages of the back-ends' programs, each once, under the
// strongest need a program gives it, in registry order: a package of
// Pelzor's relations.
struct DebianPackages {
    std::vector<std::string_view> depends;
    std::vector<std::string_view> recommends;
    std::vector<std::string_view> suggests;
};
DebianPackages debianPackages();

// What the desktop offers Pelzor for: opening a file, the file managers'
// "Extract files..." and "Add files...".
enum class DesktopUse { Open, Extract, Add };

// Whether a back-end of the kind's format can do it.
bool kindServes(ArchiveKind kind, DesktopUse use);
// The MIME types and the extensions of the formats a back-end of which can
// do it, each once, in registry order.
std::vector<std::string_view> mimeTypesFor(DesktopUse use);
std::vector<std::string_view> extensionsFor(DesktopUse use);

// The MIME types Pelzor opens, each once, as the desktop entry lists them
// ("a;b;").
std::string mimeTypeList();

// The Open dialog's filters, ";;" between them: every kind Pelzor reads
// together ("Archives (*.zip *.ZIP ...)", chosen first), then one per format
// in registry order, then every file. A name matches in lower or upper case.
std::string openDialogFilters();

} // namespace archivers
