// nolmex: loads the archive class library as a shell would and does what a
// file manager's action asks: makes the object for each file and calls the
// method the action stands for. Also writes the file managers' menus.
//
//   nolmex --menu ITEM ARCHIVE...          a menu item of archive objects
//   nolmex --help-item ITEM ARCHIVE        help on a menu item
//   nolmex --drop [--move] ARCHIVE FILE... files dropped on an archive
//   nolmex --add-to FILE...                ask for an archive, then drop the files on it
//   nolmex --setup FILE...                 set up new archive objects
//   nolmex --register | --deregister       the menus of this user
//   nolmex --write-integration DATADIR NOLMEX PELZOR   the menus of an installation
//   nolmex --package-relations             a Debian package's relations, from the back-ends
#include <QApplication>
#include <QFileDialog>
#include <cstdio>
#include <filesystem>
#include <fnmatch.h>
#include <fstream>
#include <glob.h>
#include <memory>
#include <sstream>

#include "shellclass/integration.h"
#include "shellclass/nolmex_launch.h"
#include "shellclass/nolmex_resources.h"
#include "shellclass/shell/shell.h"
#include "platform/translation.h"

// Named for the translation files (lupdate gives a text the namespace it
// stands in as its context).
namespace nolmex::host {
namespace {

namespace fs = std::filesystem;
using namespace wps;
using namespace wps::shell;
using nolmex::MenuAction;

constexpr const char *kClassName = "PelzorFile";
constexpr const char *kUsage =
    "usage: nolmex --menu ITEM ARCHIVE... | --help-item ITEM ARCHIVE | --drop [--move] ARCHIVE FILE... |\n"
    "              --add-to FILE... | --setup FILE... | --register | --deregister |\n"
    "              --write-integration DATADIR NOLMEX PELZOR | --package-relations\n";

std::string programDirectory() {
    std::error_code ec;
    return fs::read_symlink("/proc/self/exe", ec).parent_path().string();
}

// Beside the program in a build tree, else where the installation keeps it.
std::string libraryPath() {
    const fs::path dir = programDirectory();
    const fs::path beside = dir / "libnolmex.so";
    std::error_code ec;
    if (fs::exists(beside, ec))
        return beside.string();
    return (dir / NOLMEX_LIBRARY_FROM_BINDIR).lexically_normal().string();
}

void error(const std::string &text) {
    WinMessageBox(HWND_DESKTOP, HWND_DESKTOP, text.c_str(), PELZOR_TEXT("Error"), 1, MB_OK_ERROR_MOVEABLE);
}

struct ObjectDeleter {
    void operator()(SOMObject *o) const { somFree(o); }
};
using Object = std::unique_ptr<SOMObject, ObjectDeleter>;

class Host {
public:
    bool load(std::string &why) {
        cls_ = loadClass(libraryPath(), kClassName, 1, 2, why);
        return cls_ != nullptr;
    }

    // The shell makes objects of the class only for files its filter matches.
    bool accepts(const std::string &path) const {
        const char *filter = callClassMethod<ClsQueryText>(cls_, wpclsQueryInstanceFilter_);
        const std::string name = fs::path(path).filename().string();
        return filter && ::fnmatch(filter, name.c_str(), FNM_CASEFOLD) == 0;
    }

    Object object(const std::string &path) const {
        const std::string full = fs::absolute(path).lexically_normal().string();
        return Object(somNew(cls_, full.c_str()));
    }

    PopupMenu menuOf(SOMObject *o) const {
        PopupMenu menu;
        callInstanceMethod<FilterPopupMenu>(o, wpFilterPopupMenu_, ~0ul, nullptr, FALSE);
        callInstanceMethod<ModifyPopupMenu>(o, wpModifyPopupMenu_, static_cast<HWND>(&menu), nullptr, 0ul);
        return menu;
    }

    // Adding needs a format Pelzor adds to; the other items read the archive.
    static nolmex::OfferedOn offeredOn(unsigned long item) {
        return item == nolmex::IDM_ADD ? nolmex::OfferedOn::AddedArchives : nolmex::OfferedOn::ReadArchives;
    }

    std::vector<MenuAction> actions() const {
        std::vector<MenuAction> out;
        Object probe = object("/archive.zip");
        for (const PopupMenuItem &item : menuOf(probe.get()).items) {
            std::string text;
            for (char c : item.text)
                if (c != '~')
                    text += c;
            const std::string id = std::to_string(item.id);
            out.push_back({"nolmex" + id, text, {nolmex::kMenuVerb, id}, offeredOn(item.id), item.text});
        }
        out.push_back({"nolmexAddTo", nolmex::kAddToText, {nolmex::kAddToVerb}, nolmex::OfferedOn::AnyFiles,
                       nolmex::kAddToText});
        return out;
    }

    // What the class's set-up writes into a new archive.
    std::string templateContent() const {
        const fs::path tmp = fs::temp_directory_path() / ("nolmex-template-" + std::to_string(::getpid()));
        std::string content;
        {
            Object o = object(tmp.string());
            callInstanceMethod<Setup>(o.get(), wpSetup_, "");
            std::ifstream in(tmp, std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            content = text.str();
        }
        std::error_code ec;
        fs::remove(tmp, ec);
        return content;
    }

    SOMClass *cls() const { return cls_; }

private:
    SOMClass *cls_ = nullptr;
};

// The files must be archives the menu item is for (the menus offer it only
// on those; the host is also started by hand).
bool checkArchives(nolmex::OfferedOn on, const std::vector<std::string> &files) {
    const MenuAction action{"", "", {}, on};
    for (const auto &f : files)
        if (!nolmex::offers(action, f)) {
            error(platform::formatted(on == nolmex::OfferedOn::AddedArchives
                                          ? PELZOR_TEXT("Pelzor cannot add files to %1.")
                                          : PELZOR_TEXT("%1 is not an archive Pelzor reads."),
                                      {f}));
            return false;
        }
    return true;
}

int menuVerb(const Host &host, unsigned long item, const std::vector<std::string> &files) {
    if (files.empty() || !checkArchives(Host::offeredOn(item), files))
        return 1;
    for (const auto &f : files) {
        Object o = host.object(f);
        bool offered = false;
        for (const PopupMenuItem &i : host.menuOf(o.get()).items)
            offered = offered || i.id == item;
        if (!offered) {
            error(platform::formatted(PELZOR_TEXT("Archive objects have no menu item %1."), {std::to_string(item)}));
            return 1;
        }
        callInstanceMethod<MenuItemSelected>(o.get(), wpMenuItemSelected_, nullptr, item);
    }
    return 0;
}

int helpVerb(QApplication &app, const Host &host, unsigned long item, const std::string &file) {
    Object o = host.object(file);
    if (!callInstanceMethod<MenuItemHelpSelected>(o.get(), wpMenuItemHelpSelected_, item)) {
        error(platform::formatted(PELZOR_TEXT("No help for menu item %1."), {std::to_string(item)}));
        return 1;
    }
    return app.exec();
}

DRAGINFO dragOf(const std::vector<std::string> &files, bool move) {
    DRAGINFO info;
    info.usOperation = move ? DO_MOVE : DO_DEFAULT;
    for (const auto &f : files) {
        const fs::path full = fs::absolute(f).lexically_normal();
        std::error_code ec;
        const bool folder = fs::is_directory(full, ec);
        info.items.push_back({full.parent_path().string() + "/", full.filename().string(),
                              folder ? "<DRM_OS2FILE,DRF_UNKNOWN>" : "<DRM_OS2FILE,DRF_TEXT>"});
    }
    return info;
}

int dropVerb(const Host &host, const std::string &archive, const std::vector<std::string> &files, bool move) {
    if (files.empty() || !checkArchives(nolmex::OfferedOn::AddedArchives, {archive}))
        return 1;
    Object o = host.object(archive);
    DRAGINFO info = dragOf(files, move);
    const MRESULT answer = callInstanceMethod<DragOver>(o.get(), wpDragOver_, nullptr, &info);
    if ((answer & 0xFFFF) != DOR_DROP) {
        error(platform::formatted(PELZOR_TEXT("These files cannot be dropped on %1."), {archive}));
        return 1;
    }
    callInstanceMethod<Drop>(o.get(), wpDrop_, nullptr, &info, nullptr);
    return 0;
}

// A new archive is made by the add itself: nothing is written before it,
// so a Cancel or a failed add leaves no file behind.
int addToVerb(const Host &host, const std::vector<std::string> &files) {
    if (files.empty())
        return 1;
    const QString proposed = QString::fromStdString(nolmex::proposedZipArchive(files.front()));
    QString chosen = QFileDialog::getSaveFileName(nullptr, QString::fromStdString(platform::translated(PELZOR_TEXT("Add to ZIP archive"))), proposed,
                                                  QString::fromStdString(platform::translated(PELZOR_TEXT("ZIP archives"))) +
                                                      QStringLiteral(" (*.zip *.ZIP)"),
                                                  nullptr,
                                                  QFileDialog::DontConfirmOverwrite);
    if (chosen.isEmpty())
        return 0;
    std::string archive = chosen.toStdString();
    if (!host.accepts(archive))
        archive += ".zip";
    return dropVerb(host, archive, files, false);
}

// A new archive object is a ZIP archive (its placeholder is zip's).
int setupVerb(const Host &host, const std::vector<std::string> &files) {
    if (files.empty())
        return 1;
    for (const auto &f : files)
        if (!host.accepts(f)) {
            error(f + " is not a ZIP archive.");
            return 1;
        }
    for (const auto &f : files) {
        Object o = host.object(f);
        callInstanceMethod<Setup>(o.get(), wpSetup_, "");
    }
    return 0;
}

// Every language the program is translated into, for the files that carry
// them all: the same translations the programs show.
nolmex::Translations everyLanguage() { return {platform::translationLanguages(), platform::translationInto}; }

std::vector<nolmex::GeneratedFile> filesOf(const Host &host, const nolmex::Locations &where, bool scripts) {
    auto files = nolmex::integrationFiles(host.actions(), where, scripts, everyLanguage());
    files.push_back({std::string("templates/.source/") + nolmex::kTemplateName, host.templateContent(), false});
    return files;
}

int writeIntegration(const Host &host, const std::string &dataDir, const nolmex::Locations &where) {
    std::string why;
    auto files = filesOf(host, where, false);
    // The software centres read an installation's metadata only.
    files.push_back({nolmex::kMetainfoPath,
                     nolmex::appStreamMetadata({PELZOR_VERSION, PELZOR_RELEASE_DATE, PELZOR_APPSTREAM_ID,
                                                PELZOR_SCREENSHOT_URL},
                                               everyLanguage()),
                     false});
    if (!nolmex::writeIntegrationFiles(dataDir, files, why)) {
        std::fprintf(stderr, "nolmex: %s\n", why.c_str());
        return 1;
    }
    for (const auto &f : files)
        std::printf("%s/%s\n", dataDir.c_str(), f.path.c_str());
    return 0;
}

std::string environment(const char *name) {
    const char *value = std::getenv(name);
    return value && *value == '/' ? value : "";
}

std::string userDataDirectory() {
    const std::string xdg = environment("XDG_DATA_HOME");
    return xdg.empty() ? environment("HOME") + "/.local/share" : xdg;
}

// The Templates folder of the user's directories, else ~/Templates.
std::string templatesDirectory() {
    const std::string home = environment("HOME");
    std::string config = environment("XDG_CONFIG_HOME");
    if (config.empty())
        config = home + "/.config";
    std::ifstream dirs(config + "/user-dirs.dirs");
    std::string line;
    while (std::getline(dirs, line)) {
        const std::string key = "XDG_TEMPLATES_DIR=\"";
        if (line.rfind(key, 0) != 0 || line.size() < key.size() + 1)
            continue;
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        if (value.rfind("$HOME", 0) == 0)
            value = home + value.substr(5);
        if (!value.empty() && value != home && value != home + "/")
            return value;
    }
    return home + "/Templates";
}

// Nautilus runs python extensions only with its python loader installed;
// without it, per-user scripts offer the same actions.
bool nautilusPythonInstalled() {
    glob_t found{};
    const bool any = ::glob("/usr/lib/*/nautilus/extensions-*/libnautilus-python.so", 0, nullptr, &found) == 0 &&
                     found.gl_pathc > 0;
    ::globfree(&found);
    return any;
}

nolmex::Locations userLocations() {
    std::error_code ec;
    const std::string self = fs::read_symlink("/proc/self/exe", ec).string();
    const std::string pelzor = nolmex::pelzorProgram();
    return {self, pelzor.empty() ? std::string("pelzor") : pelzor};
}

int registerUser(const Host &host) {
    const auto files = filesOf(host, userLocations(), !nautilusPythonInstalled());
    std::string why;
    if (!nolmex::writeIntegrationFiles(userDataDirectory(), files, why)) {
        std::fprintf(stderr, "nolmex: %s\n", why.c_str());
        return 1;
    }
    const std::string templates = templatesDirectory();
    const std::vector<nolmex::GeneratedFile> templateFile = {{nolmex::kTemplateName, host.templateContent(), false}};
    if (!nolmex::writeIntegrationFiles(templates, templateFile, why)) {
        std::fprintf(stderr, "nolmex: %s\n", why.c_str());
        return 1;
    }
    for (const auto &f : files)
        std::printf("%s/%s\n", userDataDirectory().c_str(), f.path.c_str());
    std::printf("%s/%s\n", templates.c_str(), nolmex::kTemplateName);
    return 0;
}

int deregisterUser(const Host &host) {
    std::error_code ec;
    for (const auto &f : filesOf(host, userLocations(), true))
        fs::remove(fs::path(userDataDirectory()) / f.path, ec);
    // The template only while it still is the untouched placeholder.
    const fs::path templ = fs::path(templatesDirectory()) / nolmex::kTemplateName;
    std::ifstream in(templ, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    in.close();
    if (text.str() == host.templateContent())
        fs::remove(templ, ec);
    return 0;
}

constexpr const char *kUnableToLoadClass = PELZOR_TEXT("Unable to load the archive class: %1");

} // namespace
} // namespace nolmex::host

int main(int argc, char **argv) {
    using namespace nolmex::host;
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const std::string verb = args.front();
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    Host host;

    // Verbs without windows.
    if (verb == "--package-relations" && rest.empty()) {
        std::fputs(nolmex::packageRelations().c_str(), stdout);
        return 0;
    }
    if (verb == "--write-integration" || verb == "--register" || verb == "--deregister") {
        std::string why;
        if (!host.load(why)) {
            std::fprintf(stderr, "nolmex: %s\n", why.c_str());
            return 1;
        }
        if (verb == "--register")
            return registerUser(host);
        if (verb == "--deregister")
            return deregisterUser(host);
        if (rest.size() != 3) {
            std::fputs(kUsage, stderr);
            return 2;
        }
        return writeIntegration(host, rest[0], {rest[1], rest[2]});
    }

    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(true);
    platform::installTranslations();
    std::string why;
    if (!host.load(why)) {
        error(platform::formatted(kUnableToLoadClass, {why}));
        return 1;
    }
    if ((verb == nolmex::kMenuVerb || verb == "--help-item") && rest.size() >= 2) {
        const unsigned long item = std::strtoul(rest[0].c_str(), nullptr, 10);
        const std::vector<std::string> files(rest.begin() + 1, rest.end());
        return verb == nolmex::kMenuVerb ? menuVerb(host, item, files) : helpVerb(app, host, item, files.front());
    }
    if (verb == nolmex::kDropVerb && !rest.empty()) {
        const bool move = rest.front() == nolmex::kMoveOption;
        const std::size_t first = move ? 1 : 0;
        if (rest.size() < first + 2) {
            std::fputs(kUsage, stderr);
            return 2;
        }
        return dropVerb(host, rest[first], {rest.begin() + static_cast<std::ptrdiff_t>(first) + 1, rest.end()},
                        move);
    }
    if (verb == nolmex::kAddToVerb)
        return addToVerb(host, rest);
    if (verb == nolmex::kSetupVerb)
        return setupVerb(host, rest);
    std::fputs(kUsage, stderr);
    return 2;
}
