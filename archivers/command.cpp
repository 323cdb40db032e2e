#include "archivers/command.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <glob.h>

#include "archivers/contents_list.h"
#include "platform/file_helpers.h"
#include "platform/translation.h"

namespace archivers {
namespace {

bool holds(When when, const Options &o) {
    switch (when) {
    case When::Always: return true;
    case When::AddAll: return o.addMode == 0;
    case When::Freshen: return o.addMode == 1;
    case When::Update: return o.addMode == 2;
    case When::ForSize: return !o.speed;
    case When::Collect: return o.collect;
    case When::NoCollect: return !o.collect;
    case When::NoPaths: return !o.storePaths;
    case When::StorePaths: return o.storePaths;
    case When::CollectOrPaths: return o.collect || o.storePaths;
    case When::Move: return o.move;
    case When::NoMove: return !o.move;
    case When::NewerOnly: return o.newerOnly;
    case When::RestoreDirs: return o.restoreDirs;
    case When::FlatExtract: return !o.restoreDirs;
    case When::ReplaceExisting: return !o.keepExisting;
    case When::KeepExisting: return o.keepExisting;
    case When::Encrypt: return o.encrypt;
    case When::EncryptNames: return o.encrypt && o.encryptNames;
    }
    return false;
}

void appendWords(std::string_view text, std::vector<std::string> &argv) {
    std::size_t pos = 0;
    while ((pos = text.find_first_not_of(' ', pos)) != std::string_view::npos) {
        const auto end = std::min(text.find(' ', pos), text.size());
        argv.emplace_back(text.substr(pos, end - pos));
        pos = end;
    }
}

// The text with a prefix in front. Built by appending: GCC 12 warns
// (-Wrestrict) about inserting at the front at -O2 and up.
std::string prefixed(std::string_view prefix, std::string_view text) {
    std::string out;
    out.reserve(prefix.size() + text.size());
    out.append(prefix).append(text);
    return out;
}

// A path that starts with '-' would be read as an option.
std::string notAnOption(std::string path) {
    if (!path.empty() && path.front() == '-')
        path = prefixed("./", path);
    return path;
}

std::string pathArgument(std::string_view held) { return notAnOption(platform::unquoted(held)); }

// A relative archive path means the same in another working directory once
// it is made absolute here.
std::string archiveArgument(const std::string &archive, ArchiveStyle style, const std::string &workingDir) {
    std::string path = notAnOption(archive);
    if (!workingDir.empty() && !path.empty() && path.front() != '/') {
        std::error_code ec;
        const std::filesystem::path full = std::filesystem::absolute(path, ec);
        if (!ec)
            path = full.lexically_normal().string();
    }
    return style == ArchiveStyle::UnzipPattern ? unzipArchivePattern(path) : path;
}

std::string refusal(const std::string &name, const std::string &program) {
    return platform::formatted(PELZOR_TEXT("The name \"%1\" cannot be given to %2 exactly: it would read it as an "
                                           "option or a pattern. Nothing was done."),
                               {name, program});
}

// No file or entry name holds a zero byte; the program would see the name
// cut there, another name.
const FileName *nameWithZeroByte(const FileList &files) {
    for (const FileName &n : files.names())
        if (n.name.find('\0') != std::string::npos)
            return &n;
    return nullptr;
}

std::string zeroByteRefusal(const std::string &name) {
    std::string shown;
    for (char c : name)
        shown.append(c == '\0' ? std::string_view("\\0") : std::string_view(&c, 1));
    return platform::formatted(
        PELZOR_TEXT("The name \"%1\" holds a zero byte, which no file name can hold. Nothing was done."), {shown});
}

bool holdsDosWildcard(std::string_view name) { return name.find_first_of("*?") != std::string_view::npos; }

// A file on disk for a DOS-style program: a leading '-' or '@' (an option,
// a list file) goes behind "./", which names the same file. Wildcards
// cannot be escaped for these programs.
bool appendDosFile(const FileName &n, std::vector<std::string> &argv) {
    if (!n.literal) {
        argv.push_back(n.name);
        return true;
    }
    if (holdsDosWildcard(n.name))
        return false;
    const bool misread = !n.name.empty() && (n.name.front() == '-' || n.name.front() == '@');
    argv.push_back(misread ? prefixed("./", n.name) : n.name);
    return true;
}

// An entry for a DOS-style program: it matches entries by pattern and
// reads '-', '/' and '@' at the front as an option or a list file, with no
// way to escape them; such a name is refused rather than misread.
bool appendDosEntry(const FileName &n, std::vector<std::string> &argv) {
    if (n.literal && (holdsDosWildcard(n.name) ||
                      (!n.name.empty() && std::strchr("-/@", n.name.front()) != nullptr)))
        return false;
    argv.push_back(n.name);
    return true;
}

// zip reads a lone "-" as standard input, even after "--"; the file of that
// name is "./-" (zip drops the "./" from the stored name).
std::string fileToAdd(std::string name) {
    if (name == "-")
        name = "./-";
    return name;
}

// No shell expands the patterns a user typed for files to add, so do it
// here; a pattern that matches nothing goes on as it is, and the archiver
// then reports the name it could not find.
void appendExpanded(const std::string &pattern, std::vector<std::string> &argv) {
    glob_t matches{};
    if (::glob(pattern.c_str(), 0, nullptr, &matches) == 0 && matches.gl_pathc > 0) {
        for (std::size_t i = 0; i < matches.gl_pathc; ++i)
            argv.push_back(fileToAdd(matches.gl_pathv[i]));
    } else {
        argv.push_back(fileToAdd(pattern));
    }
    ::globfree(&matches);
}

// Returns the first name that cannot be given exactly, or nullptr.
const FileName *appendNames(NameStyle style, const FileList &files, std::vector<std::string> &argv) {
    if (style == NameStyle::ZipAdd) {
        argv.insert(argv.end(), {"-nw", "--"});
    } else if (style == NameStyle::ZipEntries) {
        argv.push_back("--");
    } else if (style == NameStyle::TarEntries) {
        const bool typed = std::any_of(files.names().begin(), files.names().end(),
                                       [](const FileName &n) { return !n.literal; });
        argv.insert(argv.end(), {typed ? "--wildcards" : "--no-wildcards", "--"});
    } else if (style == NameStyle::TarFiles) {
        argv.push_back("--");
    }
    for (const auto &n : files.names()) {
        switch (style) {
        case NameStyle::LhaFiles:
        case NameStyle::TarFiles:
        case NameStyle::SevenZipFiles:
            if (n.literal)
                argv.push_back(n.name);
            else
                appendExpanded(n.name, argv);
            break;
        case NameStyle::SevenZipEntries: {
            std::string arg = n.name;
            // 7-Zip's names never end in '/'; the list shows a folder so.
            if (n.literal && arg.size() > 1 && arg.back() == '/')
                arg.pop_back();
            argv.push_back(std::move(arg));
            break;
        }
        case NameStyle::TarEntries:
            argv.push_back(n.literal ? unspelledName(n.name) : n.name);
            break;
        case NameStyle::LhasaEntries:
        case NameStyle::Plain:
            argv.push_back(n.name);
            break;
        case NameStyle::ZipEntries: {
            std::string arg = n.literal ? escapeWildcards(n.name) : n.name;
            // zip drops a leading '/' from a name unless it is escaped.
            if (n.literal && !arg.empty() && arg.front() == '/')
                arg = prefixed("\\", arg);
            argv.push_back(std::move(arg));
            break;
        }
        case NameStyle::DosFiles:
            if (!appendDosFile(n, argv))
                return &n;
            break;
        case NameStyle::DosEntries:
            if (!appendDosEntry(n, argv))
                return &n;
            break;
        case NameStyle::ZipAdd:
            if (n.literal)
                argv.push_back(fileToAdd(n.name));
            else
                appendExpanded(n.name, argv);
            break;
        case NameStyle::UnzipEntries: {
            std::string arg = n.literal ? escapeWildcards(n.name) : n.name;
            // unzip has no "--"; an escaped first character is read literally.
            if (!arg.empty() && arg.front() == '-')
                arg = prefixed("\\", arg);
            argv.push_back(std::move(arg));
            break;
        }
        }
    }
    return nullptr;
}

} // namespace

std::string escapeWildcards(std::string_view name) {
    std::string out;
    out.reserve(name.size() + 4);
    for (char c : name) {
        if (c == '*' || c == '?' || c == '[' || c == ']' || c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}

std::string unzipArchivePattern(std::string_view path) {
    // unzip matches only the file's own name; its folder is taken as it is,
    // so a class there would name another folder.
    const auto slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    std::string out(path.substr(0, nameStart));
    out.reserve(path.size() + 8);
    for (char c : path.substr(nameStart)) {
        if (c == '\\') {
            out += "[\\\\]";
        } else if (c == '*' || c == '?' || c == '[') {
            out += '[';
            out += c;
            out += ']';
        } else {
            out += c;
        }
    }
    return out;
}

std::size_t argumentBytes(const std::vector<std::string> &argv) {
    std::size_t bytes = sizeof(char *); // the closing null pointer
    for (const auto &arg : argv)
        bytes += arg.size() + 1 + sizeof(char *);
    return bytes;
}

Command buildCommand(std::span<const Piece> pieces, NameStyle style, const CommandInput &in) {
    Command cmd;
    static const FileList none;
    const FileList &files = in.files ? *in.files : none;
    cmd.workingDir = files.folder();
    for (const Piece &piece : pieces) {
        if (!holds(piece.when, in.options))
            continue;
        switch (piece.kind) {
        case PieceKind::Program:
            cmd.text += "/C \"" + in.program + " ";
            cmd.argv.push_back(in.program);
            break;
        case PieceKind::Text:
            cmd.text += piece.text;
            appendWords(piece.text, cmd.argv);
            break;
        case PieceKind::Archive:
            cmd.text += platform::quotedIfBlank(in.archive);
            cmd.argv.push_back(archiveArgument(in.archive, in.archiveStyle, cmd.workingDir));
            break;
        case PieceKind::Names:
            cmd.text += files.text();
            if (const FileName *bad = nameWithZeroByte(files); bad && cmd.refused.empty())
                cmd.refused = zeroByteRefusal(bad->name);
            if (const FileName *bad = appendNames(style, files, cmd.argv); bad && cmd.refused.empty())
                cmd.refused = refusal(bad->name, in.program);
            break;
        case PieceKind::TargetDir:
            cmd.text += in.targetDir;
            if (!in.targetDir.empty())
                cmd.argv.push_back(pathArgument(in.targetDir));
            break;
        case PieceKind::Capture:
            cmd.text += std::string(piece.text) + in.capturePath + "\"";
            break;
        case PieceKind::Close:
            cmd.text += "\"";
            break;
        case PieceKind::Glued:
            cmd.text += piece.text;
            cmd.argv.back() += piece.text;
            break;
        case PieceKind::GluedDir:
            if (in.targetDir.empty())
                break;
            cmd.text += std::string(piece.text) + in.targetDir;
            cmd.argv.back() += std::string(piece.text) + platform::unquoted(in.targetDir);
            break;
        }
    }
    return cmd;
}

} // namespace archivers
