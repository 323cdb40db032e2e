#include "core/settings.h"

#include <cstdlib>

#include "archivers/registry.h"
#include "platform/profile.h"

namespace app {
namespace {

std::string expandHome(std::string_view text) {
    if (text.rfind("~/", 0) != 0)
        return std::string(text);
    const char *home = std::getenv("HOME");
    return std::string(home ? home : "") + std::string(text.substr(1));
}

} // namespace

StringSetting archiverProgram(std::string_view key) {
    const archivers::ProgramSetting *setting = archivers::programSetting(key);
    return setting ? StringSetting{setting->key, setting->fallback} : StringSetting{key, ""};
}

std::string readSetting(const platform::Profile &ini, const StringSetting &s) {
    if (auto value = ini.read(platform::kPelzorApp, s.key))
        return *value;
    return expandHome(s.fallback);
}

long readSetting(const platform::Profile &ini, const IntSetting &s) {
    return ini.readInt(platform::kPelzorApp, s.key, s.fallback);
}

void writeSetting(platform::Profile &ini, const StringSetting &s, const std::string &value) {
    ini.write(platform::kPelzorApp, s.key, value);
}

void writeSetting(platform::Profile &ini, const IntSetting &s, long value) {
    ini.writeInt(platform::kPelzorApp, s.key, value);
}

void removeSetting(platform::Profile &ini, std::string_view key) {
    ini.write(platform::kPelzorApp, key, std::nullopt);
}

} // namespace app
