#include "archivers/registry.h"

#include <algorithm>

#include "platform/file_helpers.h"
#include "platform/profile.h"

namespace archivers {
// The back-ends of one format stand together, the one its settings pick
// first (the last of them takes what the others leave).
std::span<const Backend *const> allBackends() {
    static const Backend *const backends[] = {
        &infoZipBackend(),
        &pkzipBackend(),
        &lhaUnixBackend(),
        &lhaBackend(),
        &gnuTarBackend(),
        &sevenZipBackend(),
        &rarBackend(),
        &compressedFileBackend(),
    };
    return backends;
}

std::vector<const Format *> allFormats() {
    std::vector<const Format *> formats;
    for (const Backend *b : allBackends())
        if (b->format && std::find(formats.begin(), formats.end(), b->format) == formats.end())
            formats.push_back(b->format);
    return formats;
}

const Backend *backendOfKind(const platform::Profile &ini, ArchiveKind kind) {
    if (kind == ARCHIVE_UNKNOWN)
        return nullptr;
    for (const Backend *b : allBackends())
        if (b->format && b->format->kind == kind && (!b->chosen || b->chosen(ini)))
            return b;
    return nullptr;
}

std::string programOf(const platform::Profile &ini, const ProgramSetting &setting) {
    if (setting.key.empty())
        return std::string(setting.fallback);
    std::string program = ini.readString(platform::kPelzorApp, setting.key, setting.fallback);
    return platform::trim(program);
}

long switchOf(const platform::Profile &ini, const SwitchSetting &setting) {
    return ini.readInt(platform::kPelzorApp, setting.key, setting.fallback);
}

std::span<const SwitchSetting> allSwitchSettings() {
    static constexpr SwitchSetting switches[] = {kInfoZipSetting, kExtractLinksSetting};
    return switches;
}

std::vector<ProgramSetting> allProgramSettings() {
    std::vector<ProgramSetting> settings;
    const auto take = [&](const ProgramSetting &s) {
        if (s.key.empty())
            return;
        if (std::none_of(settings.begin(), settings.end(), [&](const ProgramSetting &t) { return t.key == s.key; }))
            settings.push_back(s);
    };
    for (const Backend *b : allBackends()) {
        for (const Operation *op : {&b->add, &b->list, &b->extract, &b->remove, &b->test, &b->makeExe})
            take(op->program);
        take(b->stub);
    }
    return settings;
}

const ProgramSetting *programSetting(std::string_view key) {
    for (const Backend *b : allBackends()) {
        for (const Operation *op : {&b->add, &b->list, &b->extract, &b->remove, &b->test, &b->makeExe})
            if (op->program.key == key)
                return &op->program;
        if (b->stub.key == key)
            return &b->stub;
    }
    return nullptr;
}

std::string mimeTypeList() {
    std::vector<std::string_view> seen;
    std::string list;
    for (const Format *f : allFormats())
        for (std::string_view type : f->mimeTypes)
            if (std::find(seen.begin(), seen.end(), type) == seen.end()) {
                seen.push_back(type);
                list.append(type).append(";");
            }
    return list;
}

} // namespace archivers
