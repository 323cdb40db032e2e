/*
 * Reads, writes and removes the profile's settings and supplies their defaults. The registry rows
 * are built once, from the constants in settings.h and the archivers' own lists, and serve listing
 * and lookup by key. The typed readSetting overloads need no row, since each setting brings its
 * own fallback. Where an absent key must be told from its default, as in proposedKeyScheme,
 * storedSetting is asked instead. No value is kept here, so each call asks the profile again.
 */
#include "core/settings.h"

#include <QStandardPaths>
#include <cstdlib>
#include <vector>

#include "archivers/registry.h"
#include "platform/profile.h"

namespace app {
namespace {

std::string expandHome(std::string_view text) {
    // A backward search from position 0 can match only at the start, so this is a prefix test; "~"
    // alone comes back unchanged.
    if (text.rfind("~/", 0) != 0)
        return std::string(text);
    const char *home = std::getenv("HOME");
    // substr(1) keeps the slash: with HOME as /home/u, "~/x" becomes "/home/u/x", and without HOME
    // "/x".
    return std::string(home ? home : "") + std::string(text.substr(1));
}

SettingRow textRow(const StringSetting &s, ShownIn shownIn) {
    return {s.key, SettingType::Text, std::string(s.fallback), shownIn};
}

SettingRow numberRow(const IntSetting &s, ShownIn shownIn) {
    return {s.key, SettingType::Number, std::to_string(s.fallback), shownIn};
}

// A row's key is only a view, so the archivers' key texts must live as long as the rows, which
// allSettings keeps until the program ends.
std::vector<SettingRow> makeRegistry() {
    namespace s = settings;
    std::vector<SettingRow> rows = {
        textRow(s::kOpenDir, ShownIn::SettingsDialog),
        textRow(s::kExtractDir, ShownIn::SettingsDialog),
        numberRow(s::kCreateFolder, ShownIn::SettingsDialog),
        numberRow(s::kExSel, ShownIn::SettingsDialog),
        numberRow(s::kExtProgram, ShownIn::SettingsDialog),
        numberRow(s::kAskBeforeReplacing, ShownIn::Nowhere),
        numberRow(s::kFolderView, ShownIn::Nowhere),
        textRow(s::kKeyScheme, ShownIn::SettingsDialog),
        numberRow(s::kRecentCount, ShownIn::Nowhere),
    };
    // InfoZIP is the Archivers dialog's box; the other switches stay in the profile.
    for (const archivers::SwitchSetting &sw : archivers::allSwitchSettings())
        rows.push_back({sw.key, SettingType::Number, std::to_string(sw.fallback),
                        sw.key == archivers::kInfoZipSetting.key ? ShownIn::ArchiversDialog : ShownIn::Nowhere});
    for (const archivers::ProgramSetting &p : archivers::allProgramSettings())
        rows.push_back({p.key, SettingType::Text, std::string(p.fallback), ShownIn::ArchiversDialog});
    return rows;
}

} // namespace

std::span<const SettingRow> allSettings() {
    // Built on the first call and never changed afterwards, so the spans given out and the
    // pointers from settingRow stay valid.
    static const std::vector<SettingRow> rows = makeRegistry();
    return rows;
}

const SettingRow *settingRow(std::string_view key) {
    for (const SettingRow &row : allSettings())
        if (row.key == key)
            return &row;
    return nullptr;
}

StringSetting archiverProgram(std::string_view key) {
    const archivers::ProgramSetting *setting = archivers::programSetting(key);
    // For an unknown key the result views the caller's own text, which must then outlive it.
    return setting ? StringSetting{setting->key, setting->fallback} : StringSetting{key, ""};
}

// Also runs during static initialisation, for kInfoZip in settings.h, so the archivers' list has
// to be usable that early.
IntSetting archiverSwitch(std::string_view key) {
    for (const archivers::SwitchSetting &sw : archivers::allSwitchSettings())
        if (sw.key == key)
            return {sw.key, sw.fallback};
    return {key, 0};
}

bool isFirstStart(const platform::Profile &ini) { return storedSetting(ini, settings::kOpenDir).value_or("").empty(); }

std::string downloadDirectory() {
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation).toStdString();
}

std::string proposedOpenDir(const platform::Profile &ini) {
    return storedSetting(ini, settings::kOpenDir).value_or(downloadDirectory());
}

bool proposedExtendedSelection(const platform::Profile &ini) {
    // A stored ExSel wins even on a first start: with no OpenDir but ExSel at 0, the answer is
    // false.
    return isFirstStart(ini) && !ini.read(platform::kPelzorApp, settings::kExSel.key) ? true
                                                                                     : readSetting(ini, settings::kExSel) != 0;
}

platform::KeyScheme keySchemeOf(const platform::Profile &ini) {
    // The comparison is exact, so a stored "desktop" in small letters gives Classic.
    return readSetting(ini, settings::kKeyScheme) == settings::kDesktopKeys ? platform::KeyScheme::Desktop
                                                                            : platform::KeyScheme::Classic;
}

platform::KeyScheme proposedKeyScheme(const platform::Profile &ini) {
    return isFirstStart(ini) && !storedSetting(ini, settings::kKeyScheme) ? platform::KeyScheme::Desktop
                                                                          : keySchemeOf(ini);
}

std::string_view keySchemeName(platform::KeyScheme scheme) {
    return scheme == platform::KeyScheme::Desktop ? settings::kDesktopKeys : settings::kClassicKeys;
}

std::string readSetting(const platform::Profile &ini, const StringSetting &s) {
    // A stored value is returned as it stands, even if empty; only the fallback has its "~/"
    // expanded.
    if (auto value = ini.read(platform::kPelzorApp, s.key))
        return *value;
    return expandHome(s.fallback);
}

long readSetting(const platform::Profile &ini, const IntSetting &s) {
    return ini.readInt(platform::kPelzorApp, s.key, s.fallback);
}

std::optional<std::string> storedSetting(const platform::Profile &ini, const StringSetting &s) {
    return ini.read(platform::kPelzorApp, s.key);
}

std::string effectiveSetting(const platform::Profile &ini, const SettingRow &row) {
    // The row holds its default as text, so "8" is parsed to 8 for readInt and the result turned
    // back into text.
    if (row.type == SettingType::Number)
        return std::to_string(ini.readInt(platform::kPelzorApp, row.key, std::strtol(row.fallback.c_str(), nullptr, 10)));
    return readSetting(ini, StringSetting{row.key, row.fallback});
}

void writeSetting(platform::Profile &ini, const StringSetting &s, const std::string &value) {
    ini.write(platform::kPelzorApp, s.key, value);
}

void writeSetting(platform::Profile &ini, const IntSetting &s, long value) {
    ini.writeInt(platform::kPelzorApp, s.key, value);
}

void removeSetting(platform::Profile &ini, std::string_view key) {
    // Passes nullopt, not an empty string, because readSetting takes the default only when the
    // read gives nothing.
    ini.write(platform::kPelzorApp, key, std::nullopt);
}

} // namespace app
