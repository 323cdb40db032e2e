/*
 * Builds, as plain strings, the files that tie the archiver into desktops, and writes them to
 * disk. integrationFiles turns one list of menu actions into desktop entries, Dolphin menus, a
 * Nautilus extension and, on request, scripts; writeIntegrationFiles then puts that list under a
 * data directory. appStreamMetadata and packageRelations return separate texts that do not pass
 * through that list. MIME types, name endings and package names come from the archivers registry,
 * and localised() supplies the translations. Each target format has its own quoting helper, and a
 * value must go through the one for the file it lands in.
 */
#include "shellclass/integration.h"

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include "archivers/registry.h"
#include "platform/file_helpers.h"

namespace nolmex {
namespace {

namespace fs = std::filesystem;

// An icon name without folder or ending, so the desktop's icon theme resolves it; the AppStream
// "stock" icon uses the same name.
constexpr const char *kIcon = "pelzor";
// The window's class name (WM_CLASS), as Qt sets it from the program's name.
constexpr const char *kWindowClass = "pelzor";

// The words a user sees in the desktop entry and the software centres, in
// English, each once. A translation gives each its localised form, written
// beside it ("Name[de]=...", <name xml:lang="de">).
constexpr const char *kName = "Pelzor";
// The English text is also the key handed to Translations::into, so a change of wording here needs
// the same change in the translations.
constexpr const char *kGenericName = PELZOR_TEXT("Archive Manager");
constexpr const char *kComment = PELZOR_TEXT("List, add to, extract from and view archives");
// Translated as a list too, the same semicolons.
constexpr const char *kKeywords = PELZOR_TEXT("archive;compress;extract;unpack;");
// Each element becomes one paragraph of the metadata and is looked up as a whole. The string
// pieces inside one PELZOR_TEXT join into a single key.
constexpr const char *kDescription[] = {
    PELZOR_TEXT("Pelzor lists, adds to, deletes from, extracts from and views archives by running the "
    "command-line archivers and reading what they print: Info-ZIP zip and unzip, the LHA programs "
    "lhasa and jlha, GNU tar with gzip, bzip2, xz and zstd, 7z, and unar for RAR."),
    PELZOR_TEXT("Archives open in a flat list or one folder at a time, with a filter by name. Entries are "
    "extracted or dragged out to the file manager, files are added by a dialog or dropped on the "
    "window, and every run shows its progress and can be cancelled without leaving a half-written "
    "archive or file."),
    PELZOR_TEXT("Encrypted entries are marked; their password is asked for in a dialog and typed to the "
    "archiver on a terminal of its own, never given on a command line. The file managers Dolphin "
    "and Nautilus get menus to extract archives and to add files to them."),
};
constexpr const char *kScreenshotCaption = PELZOR_TEXT("An archive open in the main window");
constexpr const char *kTemplateTitle = PELZOR_TEXT("ZIP archive");
constexpr const char *kTemplatePrompt = PELZOR_TEXT("Name of the new ZIP archive:");

// Keywords: the general words (in English or a language's), then each
// format's name ending ("zip", "lzh").
std::string keywords(std::string_view general = kKeywords) {
    // The endings are appended straight after the general words, so that list must end in a
    // semicolon. With "archive;" and a format whose first extension is ".zip" the result is
    // "archive;zip;": substr(1) drops the dot, and further extensions of the format are not used.
    std::string out(general);
    for (const archivers::Format *f : archivers::allFormats())
        if (!f->extensions.empty())
            out.append(f->extensions.front().substr(1)).append(";");
    return out;
}


// The characters that force double quotes around an Exec argument. The per cent sign is not among
// them, because quoting does not protect it; execArgument doubles it instead.
bool reservedInExec(char c) {
    return std::string_view(" \t\n\"'\\><~|&;$*?#()`").find(c) != std::string_view::npos;
}

// A text for a single-quoted word of a POSIX shell script.
std::string shellQuoted(const std::string &text) {
    // Inside single quotes a POSIX shell takes everything literally except the closing quote. So a
    // quote in the text closes the word, adds an escaped quote and opens it again: it's becomes
    // 'it'\''s'. An empty text gives '', which still counts as one argument.
    std::string out = "'";
    for (char c : text)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Makes a Python literal in single quotes, escaping just the backslash and the quote: it's becomes
// 'it\'s'. Other characters are copied as they are, so the text must be a single line.
std::string pythonString(const std::string &text) {
    std::string out = "'";
    for (char c : text) {
        if (c == '\\' || c == '\'')
            out += '\\';
        out += c;
    }
    return out + "'";
}

// Quotes the program and the arguments one by one but appends the field code raw: execArgument
// would turn "%F" into "%%F", which a launcher reads as a literal per cent sign. Without arguments
// the line is just the program and the code, as in "pelzor %f".
std::string execLine(const std::string &program, const std::vector<std::string> &arguments,
                     const std::string &fieldCode) {
    std::string line = execArgument(program);
    for (const auto &a : arguments)
        line.append(1, ' ').append(execArgument(a));
    return line.append(1, ' ').append(fieldCode);
}

// Removes every tilde, not just the first, so a menu text must not hold one that is meant to be
// seen. "Extract ~here" becomes "Extract here".
std::string withoutMnemonic(std::string text) {
    std::erase(text, '~');
    return text;
}

// Each language that says the text otherwise, with what it says.
std::vector<std::pair<std::string, std::string>> localised(std::string_view english, const Translations &t) {
    std::vector<std::pair<std::string, std::string>> out;
    // A default-constructed Translations holds an empty function, and calling that would throw;
    // returning here is what makes the files English only.
    if (!t.into)
        return out;
    // A text equal to the English one is dropped like a missing one, since readers fall back to
    // the unlocalised line anyway. The result keeps the order of t.languages.
    for (const std::string &language : t.languages)
        if (std::string text = t.into(language, english); !text.empty() && text != english)
            out.emplace_back(language, std::move(text));
    return out;
}

// A desktop file's "Key=English" line and a "Key[de]=..." line for each
// language (the mnemonic marks of a menu's text left out).
std::string desktopLines(const std::string &key, std::string_view english, const Translations &t) {
    std::string lines = key + "=" + withoutMnemonic(std::string(english)) + "\n";
    for (const auto &[language, text] : localised(english, t))
        lines += key + "[" + language + "]=" + withoutMnemonic(text) + "\n";
    return lines;
}

std::string keywordLines(const Translations &t) {
    std::string lines = "Keywords=" + keywords() + "\n";
    // A localised key replaces the plain one for its readers instead of adding to it, so the
    // format endings are appended again for each language.
    for (const auto &[language, text] : localised(kKeywords, t))
        lines += "Keywords[" + language + "]=" + keywords(text) + "\n";
    return lines;
}

// An AppStream element in English and one with xml:lang for each language.
std::string xmlElements(const std::string &indent, const std::string &tag, std::string_view english,
                        const Translations &t) {
    // Only the text is escaped. The tag and the language code go in as they are and must already
    // be valid in XML.
    std::string out = indent + "<" + tag + ">" + platform::xmlEscaped(english) + "</" + tag + ">\n";
    for (const auto &[language, text] : localised(english, t))
        out += indent + "<" + tag + " xml:lang=\"" + language + "\">" + platform::xmlEscaped(text) + "</" + tag + ">\n";
    return out;
}

// Name is written in one form for all languages, while the generic name, comment and keywords are
// localised. The helpers' results already end in a line break, so none is added after them. "%f"
// takes a single file, so a launcher starts the program once for each selected archive.
std::string desktopEntry(const Locations &where, const Translations &t) {
    return std::string("[Desktop Entry]\n"
                       "Type=Application\n"
                       "Name=") + kName + "\n" +
           desktopLines("GenericName", kGenericName, t) +
           desktopLines("Comment", kComment, t) +
           keywordLines(t) +
           "Exec=" + execLine(where.pelzor, {}, "%f") + "\n"
           "Icon=" + kIcon + "\n"
           "Terminal=false\n"
           "StartupWMClass=" + kWindowClass + "\n"
           "Categories=Qt;Utility;Archiving;Compression;\n"
           // Every format's types, from the back-ends' registry.
           "MimeType=" + archivers::mimeTypeList() + "\n";
}

// Anything but AddedArchives maps to Extract, AnyFiles included. The callers therefore deal with
// AnyFiles themselves before they ask.
archivers::DesktopUse useOf(OfferedOn on) {
    return on == OfferedOn::AddedArchives ? archivers::DesktopUse::Add : archivers::DesktopUse::Extract;
}

// Puts the separator after the last value too, the form desktop files use for lists: two types
// give "a/x;b/y;". No values give an empty string.
std::string joined(const std::vector<std::string_view> &values, const char *separator) {
    std::string out;
    for (std::string_view v : values)
        out.append(v).append(separator);
    return out;
}

// A Dolphin service menu (KF5 from 5.85 and KF6 read share/kio/servicemenus;
// the service type line is for older KF5). Its MIME types hold for all its
// actions, so each kind of file has a menu of its own.
std::string serviceMenu(const std::vector<MenuAction> &actions, OfferedOn on, const Locations &where,
                        const Translations &t) {
    std::string names;
    std::string groups;
    for (const MenuAction &a : actions) {
        // The names and the groups grow in the same pass, so an id listed in Actions has its own
        // group and no group lacks its id.
        if (a.on != on)
            continue;
        names += a.id + ";";
        // An action with a source text gets localised Name lines made from it; one without has
        // just its ready text.
        groups += "\n[Desktop Action " + a.id + "]\n"
                  + (a.source.empty() ? "Name=" + a.text + "\n" : desktopLines("Name", a.source, t)) +
                  "Icon=" + kIcon + "\n"
                  "Exec=" + execLine(where.nolmex, a.arguments, "%F") + "\n";
    }
    // In the shared MIME database ordinary files count as a kind of application/octet-stream, so
    // that type matches them whatever their format. Folders do not, and are named separately.
    const std::string mime = on == OfferedOn::AnyFiles ? std::string("application/octet-stream;inode/directory;")
                                                       : joined(archivers::mimeTypesFor(useOf(on)), ";");
    return "[Desktop Entry]\n"
           "Type=Service\n"
           "Name=Pelzor\n"
           "X-KDE-ServiceTypes=KonqPopupMenu/Plugin\n"
           "MimeType=" + mime + "\n"
           "Actions=" + names + "\n" + groups;
}

const char *pythonOn(OfferedOn on) {
    // The results are Python source, quotes included. They serve both as keys of ARCHIVES and as
    // the last item of an ACTIONS row, so the two sides match because both come from here. None
    // makes the extension skip its archive test.
    switch (on) {
    case OfferedOn::ReadArchives:
        return "'read'";
    case OfferedOn::AddedArchives:
        return "'add'";
    case OfferedOn::AnyFiles:
        break;
    }
    return "None";
}

// A python tuple of strings.
std::string pythonTuple(const std::vector<std::string_view> &values) {
    // The comma after the last element matters with a single value: ('x') is a string in Python,
    // while ('x', ) is a tuple. As a string, the extension's "in" test would look for a substring
    // instead of a whole MIME type.
    std::string out = "(";
    for (std::string_view v : values)
        out += pythonString(std::string(v)) + ", ";
    return out + ")";
}

// Renders the actions and the archive kinds as Python tables in front of a fixed program. The
// labels are the actions' ready texts, so they stay as they were when the file was generated.
std::string nautilusExtension(const std::vector<MenuAction> &actions, const Locations &where) {
    std::string table;
    for (const MenuAction &a : actions) {
        std::string args;
        for (const auto &arg : a.arguments)
            args += pythonString(arg) + ", ";
        table += "    (" + pythonString(a.id) + ", " + pythonString(a.text) + ", [" + args + "], " + pythonOn(a.on) +
                 "),\n";
    }
    std::string kinds;
    // One entry for each archive kind: a pair of tuples, MIME types first and name endings second,
    // in the order _is_archive unpacks them.
    for (const OfferedOn on : {OfferedOn::ReadArchives, OfferedOn::AddedArchives})
        kinds += std::string("    ") + pythonOn(on) + ": (" + pythonTuple(archivers::mimeTypesFor(useOf(on))) + ",\n" +
                 "            " + pythonTuple(archivers::extensionsFor(useOf(on))) + "),\n";
    // The indentation inside these literals is Python syntax and must be kept. A single selected
    // file without a local path empties the path list and so hides the menu, rather than running
    // on part of the selection. An archive action appears only if the whole selection is of its
    // kind. File names are lowercased before the test, so the registry's endings must be lower
    // case.
    return "# Pelzor's archive menus in Nautilus (python3-nautilus). Written by nolmex.\n"
           "import subprocess\n"
           "\n"
           "from gi.repository import GObject, Nautilus\n"
           "\n"
           "NOLMEX = " + pythonString(where.nolmex) + "\n"
           "# (name, label, arguments before the files, the archives it is for or None: any files)\n"
           "ACTIONS = [\n" + table + "]\n"
           "# The archives each is for: (MIME types, name endings), from Pelzor's formats.\n"
           "ARCHIVES = {\n" + kinds + "}\n"
           "\n"
           "\n"
           "def _local_paths(files):\n"
           "    paths = []\n"
           "    for f in files:\n"
           "        location = f.get_location()\n"
           "        path = location.get_path() if location is not None else None\n"
           "        if not path:\n"
           "            return []\n"
           "        paths.append(path)\n"
           "    return paths\n"
           "\n"
           "\n"
           "def _is_archive(f, kind):\n"
           "    types, endings = ARCHIVES[kind]\n"
           "    return not f.is_directory() and (f.get_mime_type() in types\n"
           "                                     or f.get_name().lower().endswith(endings))\n"
           "\n"
           "\n"
           "def _run(_item, arguments, paths):\n"
           "    # An argument vector, never a shell line.\n"
           "    subprocess.Popen([NOLMEX, *arguments, *paths], stdin=subprocess.DEVNULL,\n"
           "                     start_new_session=True)\n"
           "\n"
           "\n"
           "class PelzorMenuProvider(GObject.GObject, Nautilus.MenuProvider):\n"
           "    def get_file_items(self, *args):\n"
           "        files = args[-1]  # (files) in API 4.0, (window, files) before\n"
           "        paths = _local_paths(files)\n"
           "        if not paths:\n"
           "            return []\n"
           "        items = []\n"
           "        for name, label, arguments, kind in ACTIONS:\n"
           "            if kind and not all(_is_archive(f, kind) for f in files):\n"
           "                continue\n"
           "            item = Nautilus.MenuItem(name='PelzorMenuProvider::' + name, label=label)\n"
           "            item.connect('activate', _run, arguments, paths)\n"
           "            items.append(item)\n"
           "        return items\n";
}

// Nautilus hands a script the selection as lines of one variable; split
// on line ends only, and without globbing, the names stay whole.
std::string nautilusScript(const MenuAction &action, const Locations &where) {
    // The action's own arguments are quoted singly and come before the files, the same order as in
    // the Dolphin and Nautilus menus.
    std::string args;
    for (const auto &a : action.arguments)
        args.append(1, ' ').append(shellQuoted(a));
    // The line break in the IFS assignment is a real one inside the shell's quotes. The variable
    // at the end stays unquoted on purpose: quotes would join the whole selection into one
    // argument. With this splitting "my file.zip" remains one name.
    return "#!/bin/sh\n"
           "# Pelzor: " + action.text + " Written by nolmex --register.\n"
           "set -f\n"
           "IFS='\n'\n"
           "exec " + shellQuoted(where.nolmex) + args + " $NAUTILUS_SCRIPT_SELECTED_FILE_PATHS\n";
}

// The link is relative to the folder of this desktop file, so it leads to templates/.source and
// needs a file called kTemplateName there. KDE shows Comment as the prompt for the new file's
// name.
std::string kdeTemplate(const Translations &t) {
    return "[Desktop Entry]\n"
           "Type=Link\n" +
           desktopLines("Name", kTemplateTitle, t) +
           desktopLines("Comment", kTemplatePrompt, t) +
           "Icon=" + std::string(kIcon) + "\n"
           "URL=.source/" + kTemplateName + "\n";
}

} // namespace

std::string appStreamMetadata(const Publication &release, const Translations &t) {
    std::string description;
    // The translations of a paragraph directly follow its English form, and the next paragraph
    // comes after them; readers pick theirs by xml:lang.
    for (const char *paragraph : kDescription)
        description += xmlElements("    ", "p", paragraph, t);
    std::string mediaTypes;
    // The types of the Open use, not the Extract or Add types that the file managers' menus are
    // limited to.
    for (std::string_view type : archivers::mimeTypesFor(archivers::DesktopUse::Open))
        mediaTypes += "    <mediatype>" + platform::xmlEscaped(type) + "</mediatype>\n";
    std::string keywordList;
    const auto addKeywords = [&keywordList](const std::string &words, const std::string &lang) {
        // Cuts the list at its semicolons, and the last word needs one too. From "zip;lzh;" the
        // first find gives 3, "zip" is written and 4 characters are dropped; then "lzh" follows
        // and the empty rest ends the loop.
        for (std::string_view rest = words; !rest.empty();) {
            const std::size_t end = rest.find(';');
            keywordList += "    <keyword" + lang + ">" + platform::xmlEscaped(rest.substr(0, end)) + "</keyword>\n";
            rest.remove_prefix(end + 1);
        }
    };
    addKeywords(keywords(), "");
    // Only the translated general words are added here. The format endings are the same in any
    // language and are already in the list above.
    for (const auto &[language, text] : localised(kKeywords, t))
        addKeywords(std::string(text), " xml:lang=\"" + language + "\"");
    // The launchable id is kDesktopId plus ".desktop" and has to match the name integrationFiles
    // gives the desktop entry, or a software centre cannot connect the two.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<component type=\"desktop-application\">\n"
           "  <id>" + platform::xmlEscaped(release.id) + "</id>\n"
           "  <metadata_license>CC0-1.0</metadata_license>\n"
           "  <name>" + platform::xmlEscaped(kName) + "</name>\n"
           + xmlElements("  ", "summary", kComment, t) +
           "  <description>\n" + description + "  </description>\n"
           "  <launchable type=\"desktop-id\">" + std::string(kDesktopId) + ".desktop</launchable>\n"
           "  <icon type=\"stock\">" + kIcon + "</icon>\n"
           "  <categories>\n    <category>Utility</category>\n    <category>Archiving</category>\n"
           "  </categories>\n"
           "  <keywords>\n" + keywordList + "  </keywords>\n"
           "  <screenshots>\n"
           "    <screenshot type=\"default\">\n"
           + xmlElements("      ", "caption", kScreenshotCaption, t) +
           "      <image>" + platform::xmlEscaped(release.screenshot) + "</image>\n"
           "    </screenshot>\n"
           "  </screenshots>\n"
           "  <content_rating type=\"oars-1.1\"/>\n"
           "  <provides>\n    <binary>pelzor</binary>\n    <binary>nolmex</binary>\n" + mediaTypes +
           "  </provides>\n"
           "  <releases>\n"
           "    <release version=\"" + platform::xmlEscaped(release.version) + "\" date=\"" + platform::xmlEscaped(release.date) + "\"/>\n"
           "  </releases>\n"
           "</component>\n";
}

std::string packageRelations() {
    const archivers::DebianPackages packages = archivers::debianPackages();
    std::string out;
    // The first value follows a space and the later ones a comma and a space: "unzip" and "zip"
    // give "Depends: unzip, zip". An empty list still writes the field's name and colon.
    const auto field = [&out](const char *name, const std::vector<std::string_view> &values) {
        out.append(name).append(":");
        for (std::size_t i = 0; i < values.size(); ++i)
            out.append(i ? ", " : " ").append(values[i]);
        out.append("\n");
    };
    field("Depends", packages.depends);
    field("Recommends", packages.recommends);
    field("Suggests", packages.suggests);
    return out;
}

bool offers(const MenuAction &action, const std::string &path) {
    // Decided without looking at the path, which keeps AnyFiles away from useOf.
    if (action.on == OfferedOn::AnyFiles)
        return true;
    // By its name, else by its content (a .cbz, a .docx), as Pelzor opens it.
    return archivers::kindServes(archivers::ArchiveKindOf(path), useOf(action.on));
}

std::string execArgument(const std::string &argument) {
    // An empty argument needs its quotes, or it would vanish from the command line.
    bool quote = argument.empty();
    std::string inner;
    for (char c : argument) {
        quote = quote || reservedInExec(c);
        // These four are also in the reserved set, so a backslash is added only where the quotes
        // are added too.
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            inner += '\\';
        inner += c;
    }
    std::string out = quote ? "\"" + inner + "\"" : inner;
    // Then as a string value of the file: a backslash is written twice and
    // a per cent sign, not being a field code, is doubled.
    std::string escaped;
    // This pass must come second, because a reader undoes the string escapes first and the quoting
    // after that. The argument a$b becomes "a\$b" with its quotes and then "a\\$b"; 100% needs no
    // quotes and becomes 100%%. A lone backslash ends up as four within quotes.
    for (char c : out) {
        if (c == '\\')
            escaped += "\\\\";
        else if (c == '%')
            escaped += "%%";
        else
            escaped += c;
    }
    return escaped;
}

std::vector<GeneratedFile> integrationFiles(const std::vector<MenuAction> &actions, const Locations &where,
                                            bool userScripts, const Translations &t) {
    // The paths are relative to the data directory. The three service menus differ only in the
    // kind of file they pick from the same actions, and they are marked executable because Dolphin
    // wants that of menus in a user's own folder.
    std::vector<GeneratedFile> files = {
        {"applications/pelzor.desktop", desktopEntry(where, t), false},
        {"kio/servicemenus/pelzor-archive.desktop", serviceMenu(actions, OfferedOn::ReadArchives, where, t), true},
        {"kio/servicemenus/pelzor-archive-add.desktop", serviceMenu(actions, OfferedOn::AddedArchives, where, t), true},
        {"kio/servicemenus/pelzor-add-to-archive.desktop", serviceMenu(actions, OfferedOn::AnyFiles, where, t), true},
        {"nautilus-python/extensions/pelzor_nolmex.py", nautilusExtension(actions, where), false},
        {"templates/pelzor-zip-archive.desktop", kdeTemplate(t), false},
    };
    // Nautilus shows a script under its file name, so the action's text serves as the name. It
    // must therefore be unique and hold no '/', which would make a folder. Scripts have no type
    // filter, so they are made for actions of any kind.
    if (userScripts)
        for (const MenuAction &a : actions)
            files.push_back({"nautilus/scripts/" + a.text, nautilusScript(a, where), true});
    return files;
}

bool writeIntegrationFiles(const std::string &dataDirectory, const std::vector<GeneratedFile> &files,
                           std::string &error) {
    for (const GeneratedFile &f : files) {
        // f.path has to be relative: joined with an absolute path, the data directory would be
        // discarded.
        const fs::path target = fs::path(dataDirectory) / f.path;
        std::error_code ec;
        // A failure here is not reported at once; it shows when the file below cannot be opened.
        fs::create_directories(target.parent_path(), ec);
        // The partial file lies beside its target, hence on the same file system, so the rename
        // replaces the old file in one step and a failed write leaves that one untouched.
        const fs::path partial = target.string() + ".part";
        {
            std::ofstream out(partial, std::ios::binary | std::ios::trunc);
            out << f.content;
            // Forces the buffered text out, so that a full disk, say, shows in the stream's state
            // before it is tested. The end of this block closes the file ahead of the chmod and
            // the rename.
            out.flush();
            if (!out) {
                error = "Unable to write " + target.string() + ".";
                fs::remove(partial, ec);
                return false;
            }
        }
        ::chmod(partial.c_str(), f.executable ? 0755 : 0644);
        // The mode is already set at this point, so the file does not appear under its final name
        // with other permissions.
        fs::rename(partial, target, ec);
        if (ec) {
            // The message is composed before the clean-up, because remove() overwrites ec. Files
            // written earlier in the loop stay in place.
            error = "Unable to write " + target.string() + ": " + ec.message();
            fs::remove(partial, ec);
            return false;
        }
    }
    return true;
}

} // namespace nolmex
