/*
 * Answers questions about archivers by walking one fixed table of back-ends. Formats, program
 * settings, package needs, MIME types and dialog filters are all derived from that table on each
 * call, so its order decides the order of the results and which of several duplicates is kept.
 * Functions that take a profile follow the user's settings through backendOfKind, programOf and
 * switchOf; the others look at every back-end, whatever the settings pick.
 */
#include "archivers/registry.h"

#include <algorithm>
#include <cctype>

#include "platform/file_helpers.h"
#include "platform/process.h"
#include "platform/profile.h"
#include "platform/translation.h"

namespace archivers {
// The back-ends of one format stand together, the one its settings pick
// first (the last of them takes what the others leave).
std::span<const Backend *const> allBackends() {
    // Static, so the span handed out stays valid after the return.
    static const Backend *const backends[] = {
        &infoZipBackend(),
        &pkzipBackend(),
        &lhaUnixBackend(),
        &lhaBackend(),
        &gnuTarBackend(),
        &sevenZipBackend(),
        &rarBackend(),
        &compressedFileBackend(),
        &gzipBackend(),
        &bzip2Backend(),
        &xzBackend(),
        &zstdBackend(),
    };
    return backends;
}

std::vector<const Format *> allFormats() {
    std::vector<const Format *> formats;
    // Formats are compared by address, so back-ends of one format must point at the same Format
    // object. A back-end without a format adds nothing.
    for (const Backend *b : allBackends())
        if (b->format && std::find(formats.begin(), formats.end(), b->format) == formats.end())
            formats.push_back(b->format);
    return formats;
}

const Backend *backendOfKind(const platform::Profile &ini, ArchiveKind kind) {
    if (kind == ARCHIVE_UNKNOWN)
        return nullptr;
    // The first match wins, and a back-end without a chosen function takes its kind
    // unconditionally: one placed after it for the same format would not be reached. 7-Zip has
    // none, so ARCHIVE_7Z gives it whatever the profile says.
    for (const Backend *b : allBackends())
        if (b->format && b->format->kind == kind && (!b->chosen || b->chosen(ini)))
            return b;
    return nullptr;
}

std::string programOf(const platform::Profile &ini, const ProgramSetting &setting) {
    // A setting without a key cannot be changed by the user; its fallback is the program, and the
    // profile is not read.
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
    // The first setting with a key is kept whole; a later one with the same key is dropped, along
    // with its own fallback and package. 7-Zip names "SevenZip" for five operations and so gives
    // one entry.
    const auto take = [&](const ProgramSetting &s) {
        if (s.key.empty())
            return;
        if (std::none_of(settings.begin(), settings.end(), [&](const ProgramSetting &t) { return t.key == s.key; }))
            settings.push_back(s);
    };
    // A back-end's programs that change archives come first (the order the
    // settings table has always had).
    for (const Backend *b : allBackends()) {
        // The operations are gone through twice, so a program that both changes and reads archives
        // takes its place in the first pass.
        for (const Effect effect : {Effect::Changes, Effect::Reads})
            for (const OperationRow &row : kOperations)
                if (row.effect == effect)
                    take(b->operation(row.runs).program);
        take(b->stub);
    }
    return settings;
}

// Every program is gathered first, repeats included, because a package's need can only be settled
// once all the programs that come from it are known.
DebianPackages debianPackages() {
    std::vector<ProgramSetting> programs;
    for (const Backend *b : allBackends()) {
        for (const OperationRow &row : kOperations)
            programs.push_back(b->operation(row.runs).program);
        // The encryption program counts here too, though allProgramSettings does not visit it.
        programs.push_back(b->encryption.program);
        programs.push_back(b->stub);
    }
    const auto strongest = [&](std::string_view package) {
        // Starts at the weakest need and lowers it with std::min, so PackageNeed must keep its
        // enumerators ordered from strongest to weakest. A package that one program suggests and
        // another depends on ends up as Depends.
        PackageNeed need = PackageNeed::Suggests;
        for (const ProgramSetting &p : programs)
            if (p.package == package)
                need = std::min(need, p.need);
        return need;
    };
    DebianPackages out;
    std::vector<std::string_view> seen;
    for (const ProgramSetting &p : programs) {
        if (p.package.empty() || std::find(seen.begin(), seen.end(), p.package) != seen.end())
            continue;
        // The first mention fixes the package's place in the order; its later mentions are
        // skipped, as strongest has already counted them.
        seen.push_back(p.package);
        const PackageNeed need = strongest(p.package);
        (need == PackageNeed::Depends ? out.depends : need == PackageNeed::Recommends ? out.recommends : out.suggests)
            .push_back(p.package);
    }
    return out;
}

std::vector<ProgramSetting> programsNotFound(const platform::Profile &ini) {
    std::vector<ProgramSetting> missing;
    for (const Format *format : allFormats()) {
        // Only the back-end in use for the format matters: a missing program of an alternative the
        // settings do not pick is not reported.
        const Backend *b = backendOfKind(ini, format->kind);
        if (!b)
            continue;
        for (const OperationRow &row : kOperations) {
            // Making a self-extracting archive is no format's everyday work:
            // its programs are not asked for.
            if (row.runs == OperationKind::MakeExe)
                continue;
            const ProgramSetting &s = b->operation(row.runs).program;
            // The search is for the program the profile names now, while the list receives the
            // setting itself, so a caller has its key and package to show.
            if (s.key.empty() || !platform::findProgram(programOf(ini, s)).empty())
                continue;
            if (std::none_of(missing.begin(), missing.end(), [&](const ProgramSetting &t) { return t.key == s.key; }))
                missing.push_back(s);
        }
    }
    return missing;
}

// The result points into the registry's own back-end, not at a copy, so the caller does not free
// it.
const ProgramSetting *programSetting(std::string_view key) {
    for (const Backend *b : allBackends()) {
        for (const OperationRow &row : kOperations)
            if (const Operation &op = b->operation(row.runs); op.program.key == key)
                return &op.program;
        if (b->stub.key == key)
            return &b->stub;
    }
    return nullptr;
}

namespace {

// Each use is judged by the same capability flag that refuseUnable tests for the operation.
bool canDo(const Capabilities &can, DesktopUse use) {
    switch (use) {
    case DesktopUse::Open:
        return can.*operationRow(OperationKind::List).can;
    case DesktopUse::Extract:
        return can.*operationRow(OperationKind::Extract).can;
    case DesktopUse::Add:
        return can.*operationRow(OperationKind::Add).can;
    }
    return false;
}

bool formatServes(const Format *format, DesktopUse use) {
    const auto backends = allBackends();
    // One able back-end is enough, even if the settings pick another, so what the desktop is
    // offered does not change with the profile.
    return std::any_of(backends.begin(), backends.end(),
                       [&](const Backend *b) { return b->format == format && canDo(b->can, use); });
}

// Each of the serving formats' values once (MIME types or extensions).
std::vector<std::string_view> collect(DesktopUse use, std::span<const std::string_view> Format::*values) {
    std::vector<std::string_view> out;
    for (const Format *f : allFormats()) {
        if (!formatServes(f, use))
            continue;
        // The member pointer chooses MIME types or extensions. The views kept refer to the
        // formats' own arrays; no text is copied.
        for (std::string_view v : f->*values)
            if (std::find(out.begin(), out.end(), v) == out.end())
                out.push_back(v);
    }
    return out;
}

// "*.zip *.ZIP" for each extension.
std::string patternsOf(std::span<const std::string_view> extensions) {
    std::string patterns;
    for (std::string_view ext : extensions) {
        std::string upper(ext);
        // std::toupper is undefined for negative values other than EOF, hence the unsigned char
        // parameter.
        std::transform(upper.begin(), upper.end(), upper.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        // An extension brings its own dot: ".7z" becomes "*.7z *.7Z".
        patterns.append(patterns.empty() ? "" : " ").append("*").append(ext).append(" *").append(upper);
    }
    return patterns;
}

} // namespace

bool kindServes(ArchiveKind kind, DesktopUse use) {
    for (const Format *f : allFormats())
        if (f->kind == kind && formatServes(f, use))
            return true;
    return false;
}

std::vector<std::string_view> mimeTypesFor(DesktopUse use) { return collect(use, &Format::mimeTypes); }

std::vector<std::string_view> extensionsFor(DesktopUse use) { return collect(use, &Format::extensions); }

std::string mimeTypeList() {
    std::string list;
    // The semicolon follows each type, the last included.
    for (std::string_view type : mimeTypesFor(DesktopUse::Open))
        list.append(type).append(";");
    return list;
}

std::string openDialogFilters() {
    // Here a shared extension stands once, but below each format lists all of its own. The 7z
    // filter reads "7z (*.7z *.7Z)".
    const std::vector<std::string_view> every = extensionsFor(DesktopUse::Open);
    std::string filters = std::string(PELZOR_TEXT("Archives")) + " (" + patternsOf(every) + ")";
    for (const Format *f : allFormats())
        if (formatServes(f, DesktopUse::Open))
            filters.append(";;").append(f->name).append(" (").append(patternsOf(f->extensions)).append(")");
    return filters + ";;" + PELZOR_TEXT("All files") + " (*)";
}

} // namespace archivers
