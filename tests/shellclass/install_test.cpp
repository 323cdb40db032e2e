// `cmake --install` into a temporary prefix: exactly the expected files,
// valid desktop files, a library that exports its six names only, and
// every installed file-manager command reaching the program it starts with
// hostile file names exactly as they are (a stand-in takes nolmex's place).
#include <gtest/gtest.h>

#include <set>

#include "archivers/registry.h"
#include "platform/process.h"
#include "shellclass/integration.h"
#include "tests/shellclass/shellclass_test_support.h"

namespace {

namespace fs = std::filesystem;
using namespace shellclass_testing;
using testing_support::readFile;
using testing_support::readLines;
using testing_support::ScopedEnv;
using testing_support::TempDir;
using testing_support::writeFile;

// Output and whether the program exited with 0.
std::pair<std::string, bool> run(const std::vector<std::string> &argv, const std::string &output) {
    // Only a program that ended by itself with code 0 counts as success; every other status gives
    // false. The output is returned either way, so that a failing test can print it.
    const platform::ProcessResult r = platform::runProcess(argv, output);
    return {readFile(output), r.status == platform::ProcessResult::Status::Exited && r.code == 0};
}

// Paths are relative to the root and directories are left out, so an empty folder goes unnoticed,
// while files in hidden folders such as ".source" are included.
std::set<std::string> filesUnder(const fs::path &root) {
    std::set<std::string> out;
    for (const auto &e : fs::recursive_directory_iterator(root))
        if (!e.is_directory())
            out.insert(fs::relative(e.path(), root).string());
    return out;
}

// An Exec value as a desktop environment runs it: string escapes, quoting,
// then %F replaced by the files, %% by %.
std::vector<std::string> expandExec(const std::string &value, const std::vector<std::string> &files) {
    // First pass, over the whole value: the desktop file's string escapes. It has to come before
    // the quoting, because a backslash meant for the quoting is itself written doubled. The file's
    // "a\\$b" becomes "a\$b" here, and the second pass turns that into a$b.
    std::string v;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) {
            const char c = value[++i];
            // An escape with no special meaning gives the character itself, which is also how a
            // doubled backslash becomes one.
            v += c == 's' ? ' ' : c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c;
        } else {
            v += value[i];
        }
    }
    // Second pass: split into words at spaces outside quotes. The started flag separates an empty
    // argument from no argument, so a pair of quotes with nothing between them yields an empty
    // word, while two spaces in a row yield none.
    std::vector<std::string> words;
    std::string word;
    bool quoted = false, started = false;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const char c = v[i];
        if (quoted) {
            // Inside quotes a backslash makes the next character literal, so an escaped quote does
            // not end the quoted part.
            if (c == '\\' && i + 1 < v.size())
                word += v[++i];
            else if (c == '"')
                quoted = false;
            else
                word += c;
        } else if (c == '"') {
            // Quotes may open in the middle of a word: a"b c"d is the single word ab cd.
            quoted = started = true;
        } else if (c == ' ') {
            if (started)
                words.push_back(word);
            word.clear();
            started = false;
        } else {
            word += c;
            started = true;
        }
    }
    if (started)
        words.push_back(word);
    // Third pass: the field codes. %F counts only as a word of its own and becomes one argument
    // per file. The names go in after splitting and unescaping, so spaces, quotes or percent signs
    // in them stay as they are.
    std::vector<std::string> argv;
    for (const auto &w : words) {
        if (w == "%F") {
            argv.insert(argv.end(), files.begin(), files.end());
            continue;
        }
        // A doubled percent sign gives one, so "100%%" becomes "100%". Other field codes are left
        // as written.
        std::string plain;
        for (std::size_t i = 0; i < w.size(); ++i) {
            plain += w[i];
            if (w[i] == '%' && i + 1 < w.size() && w[i + 1] == '%')
                ++i;
        }
        argv.push_back(plain);
    }
    return argv;
}

// The Exec lines of a desktop file's action groups.
std::vector<std::string> execLines(const std::string &path) {
    // Matches at the start of the line only, so a key such as TryExec is not picked up.
    std::vector<std::string> out;
    for (const auto &line : readLines(path))
        if (line.rfind("Exec=", 0) == 0)
            out.push_back(line.substr(5));
    return out;
}

// A stand-in of Nautilus's python module and a driver that asks the
// extension for its items on the files named (each "PATH" or "PATH|MIME
// TYPE", application/zip by default), prints their labels and activates them.
void writeNautilusStandIn(const fs::path &fake) {
    // The fake "gi" package holds just what the extension and the driver need. A menu item
    // remembers the callback given to connect, and activate calls it with the item first and the
    // extra arguments after it, as a click would.
    writeFile((fake / "gi/__init__.py").string(), "def require_version(*args):\n    pass\n");
    writeFile((fake / "gi/repository/__init__.py").string(),
              "class GObject:\n    class GObject:\n        pass\n"
              "class Nautilus:\n    class MenuProvider:\n        pass\n"
              "    class MenuItem:\n"
              "        def __init__(self, name, label):\n            self.name, self.label = name, label\n"
              "        def connect(self, signal, callback, *args):\n            self.callback = (callback, args)\n"
              "        def activate(self):\n            callback, args = self.callback\n            callback(self, *args)\n");
    // The driver puts its own folder first on Python's search path, so that importing "gi" finds
    // the fake even where the real one is installed. The extension is loaded by its path, the
    // first argument. Items are activated unless DRIVE_ACTIVATE is set to something other than 1.
    writeFile((fake / "drive.py").string(),
              "import importlib.util, os, sys\n"
              "sys.path.insert(0, os.path.dirname(__file__))\n"
              "spec = importlib.util.spec_from_file_location('ext', sys.argv[1])\n"
              "ext = importlib.util.module_from_spec(spec)\nspec.loader.exec_module(ext)\n"
              "class Location:\n    def __init__(self, p): self.p = p\n    def get_path(self): return self.p\n"
              "class File:\n"
              "    def __init__(self, arg):\n"
              "        self.p, _, self.mime = arg.partition('|')\n"
              "        self.mime = self.mime or 'application/zip'\n"
              "    def get_location(self): return Location(self.p)\n"
              "    def get_mime_type(self): return self.mime\n"
              "    def get_name(self): return os.path.basename(self.p)\n"
              "    def is_directory(self): return False\n"
              "items = ext.PelzorMenuProvider().get_file_items([File(p) for p in sys.argv[2:]])\n"
              "print(' '.join(i.label for i in items))\n"
              "if os.environ.get('DRIVE_ACTIVATE', '1') == '1':\n"
              "    for i in items: i.activate()\n");
}

// One installation serves all tests of the suite that run in the same process. They share the
// prefix, and the menu command test replaces bin/nolmex in it, so a test that needs the real
// program there must not come after that one.
class InstallTest : public ::testing::Test {
protected:
    // The result is only stored here. SetUp checks it for each test, so that a failed installation
    // is reported with its log instead of as a row of missing files.
    static void SetUpTestSuite() {
        dir = new TempDir;
        prefix = dir->path() / "prefix";
        const auto [output, ok] =
            run({CMAKE_COMMAND, "--install", BUILD_DIR, "--prefix", prefix.string()}, (dir->path() / "install.log").string());
        installed = ok;
        installLog = output;
    }
    static void TearDownTestSuite() { delete dir; }
    void SetUp() override { ASSERT_TRUE(installed) << installLog; }

    static inline TempDir *dir = nullptr;
    static inline fs::path prefix;
    static inline bool installed = false;
    static inline std::string installLog;
};

// Compares complete sets, so a file that is installed but not listed fails the test just as a
// missing one does. Adding an installed file means adding it here.
TEST_F(InstallTest, InstallsExactlyTheExpectedFiles) {
    std::set<std::string> expected = {
        "bin/pelzor",
        "bin/nolmex",
        std::string(INSTALL_LIBDIR) + "/pelzor/libnolmex.so",
        "share/applications/pelzor.desktop",
        "share/man/man1/pelzor.1.gz",
        "share/man/man1/nolmex.1.gz",
        "share/doc/pelzor/copyright",
        "share/doc/pelzor/changelog.gz",
        "share/metainfo/pelzor.metainfo.xml",
        "share/icons/hicolor/scalable/apps/pelzor.svg",
        "share/kio/servicemenus/pelzor-archive.desktop",
        "share/kio/servicemenus/pelzor-archive-add.desktop",
        "share/kio/servicemenus/pelzor-add-to-archive.desktop",
        "share/nautilus-python/extensions/pelzor_nolmex.py",
        "share/templates/pelzor-zip-archive.desktop",
        "share/templates/.source/ZIP archive.zip",
        "share/pelzor/help/nolmex.html",
        "share/pelzor/help/nolmex-add.html",
        "share/pelzor/help/nolmex-extract.html",
    };
    // The icon in every size the hicolor theme looks in.
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512})
        expected.insert("share/icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps/pelzor.png");
    // The help pages, with their translations in a folder per language.
    const fs::path help = fs::path(SOURCE_DIR) / "resources/help";
    // Taken from the source tree, so a new translation needs no change here: "de/nolmex.html" is
    // expected as "share/pelzor/help/de/nolmex.html". Pages already listed above are inserted
    // again without effect.
    for (const auto &e : fs::recursive_directory_iterator(help))
        if (e.path().extension() == ".html")
            expected.insert("share/pelzor/help/" + fs::relative(e.path(), help).string());
    EXPECT_EQ(filesUnder(prefix), expected);

    // Masks out the set-user, set-group and sticky bits, leaving the nine permission bits, which
    // must be exactly 0755.
    const auto mode = [](const fs::path &p) { return fs::status(p).permissions() & fs::perms::all; };
    const auto rwxr_xr_x = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                           fs::perms::others_read | fs::perms::others_exec;
    EXPECT_EQ(mode(prefix / "share/kio/servicemenus/pelzor-archive.desktop"), rwxr_xr_x);
    EXPECT_EQ(mode(prefix / "share/kio/servicemenus/pelzor-archive-add.desktop"), rwxr_xr_x);
    EXPECT_EQ(mode(prefix / "share/kio/servicemenus/pelzor-add-to-archive.desktop"), rwxr_xr_x);
    // The same text that the class's set-up writes into a new or empty archive.
    EXPECT_EQ(readFile((prefix / "share/templates/.source/ZIP archive.zip").string()), "Empty archive file");
}

TEST_F(InstallTest, DesktopFilesPassDesktopFileValidate) {
    ASSERT_FALSE(platform::findProgram("desktop-file-validate").empty()) << "tools/setup.sh installs it";
    for (const auto &e : fs::recursive_directory_iterator(prefix)) {
        if (e.path().extension() != ".desktop")
            continue;
        // The exit status is not consulted, because a message that is tolerated below may be
        // enough to make the validator fail. What decides is the lines left after filtering.
        const auto [output, ok] = run({"desktop-file-validate", e.path().string()}, (dir->path() / "validate.log").string());
        std::string complaints;
        for (std::string line; const auto &l : readLines((dir->path() / "validate.log").string())) {
            line = l;
            // A Dolphin service menu is a KDE "Service" file; the validator
            // knows its MimeType and Actions keys only for applications.
            const bool serviceKey = line.find("but the type is \"Service\"") != std::string::npos &&
                                    (line.find("key \"MimeType\"") != std::string::npos ||
                                     line.find("key \"Actions\"") != std::string::npos);
            // A line is dropped only when it names both the "Service" type and one of the two
            // keys. All other output, warnings included, counts as a complaint.
            if (!serviceKey)
                complaints += line + "\n";
        }
        EXPECT_EQ(complaints, "") << e.path();
    }
}

// The software centres' metadata: valid to AppStream's strictest reading
// (the screenshot's address is not fetched), and it offers Pelzor for
// exactly the MIME types the desktop entry lists.
TEST_F(InstallTest, MetainfoPassesAppstreamValidateAndProvidesTheRegistrysTypes) {
    ASSERT_FALSE(platform::findProgram("appstreamcli").empty()) << "tools/setup.sh installs appstream";
    const fs::path metainfo = prefix / "share" / nolmex::kMetainfoPath;
    const auto [output, ok] = run({"appstreamcli", "validate", "--pedantic", "--no-net", "--explain", metainfo.string()},
                                  (dir->path() / "appstream.log").string());
    EXPECT_TRUE(ok) << output;
    // Pedantic remarks need a search of their own, since they do not have to turn the exit status
    // into a failure.
    EXPECT_EQ(output.find("\nP: "), std::string::npos) << output;

    std::string provided;
    const std::string text = readFile(metainfo.string());
    // Each round moves past the opening tag and copies up to the next "<", so one element for
    // application/zip adds "application/zip;". Moving past the tag is also what lets the loop end.
    // The order is kept and compared, so the metadata must list its types in the registry's order.
    for (std::size_t at = 0; (at = text.find("<mediatype>", at)) != std::string::npos;) {
        at += std::string_view("<mediatype>").size();
        provided.append(text, at, text.find('<', at) - at).append(";");
    }
    EXPECT_EQ(provided, archivers::mimeTypeList());
    // The metadata must have a release entry for the version being built, so raising the version
    // without adding one fails here.
    EXPECT_NE(text.find("<release version=\"" PELZOR_VERSION "\""), std::string::npos) << text;
}

TEST_F(InstallTest, LibraryExportsExactlyItsSixNames) {
    const std::string lib = (prefix / INSTALL_LIBDIR / "pelzor/libnolmex.so").string();
    // Lists the dynamic symbols the library defines itself and leaves out those it merely imports.
    const auto [output, ok] = run({"nm", "-D", "--defined-only", lib}, (dir->path() / "nm.log").string());
    ASSERT_TRUE(ok) << output;
    std::set<std::string> names;
    // The name is what follows the last space, so a line like "0000000000004010 D
    // PelzorFileClassData" gives "PelzorFileClassData".
    for (const auto &line : readLines((dir->path() / "nm.log").string()))
        names.insert(line.substr(line.rfind(' ') + 1));
    const std::set<std::string> expected = {"M_PelzorFileCClassData", "PelzorFileNewClass",    "PelzorFileClassData",
                                            "PelzorFileCClassData",   "M_PelzorFileClassData", "M_PelzorFileNewClass"};
    EXPECT_EQ(names, expected);
}

// Sends the same three names through the Dolphin menus, the Nautilus extension and the per-user
// scripts. The program put in nolmex's place records its arguments. The expected lists come from
// the Exec lines, and each further route must produce the same lists again.
TEST_F(InstallTest, EveryMenuCommandPassesHostileNamesExactly) {
    TempDir home;
    // These three must be set before the registration below, which would otherwise write into the
    // real user's folders.
    ScopedEnv homeEnv("HOME", home.path().string());
    ScopedEnv dataEnv("XDG_DATA_HOME", (home.path() / "data").string());
    ScopedEnv configEnv("XDG_CONFIG_HOME", (home.path() / "config").string());
    // The installed host registers this user's menus, then a stand-in takes its place.
    const auto [registered, ok] = run({(prefix / "bin/nolmex").string(), "--register"}, (home.path() / "register.log").string());
    ASSERT_TRUE(ok) << registered;
    // Must follow the registration, which needs the real program. From here on everything that
    // starts the installed nolmex reaches the recorder.
    fs::copy_file(STANDIN_PELZOR, prefix / "bin/nolmex", fs::copy_options::overwrite_existing);

    const fs::path files = home.path() / "files";
    std::vector<std::string> hostile;
    // One name holds a shell substitution, one begins like an option and one contains a space. The
    // files exist with placeholder content, so the menu actions have real archives to work on.
    for (const char *name : {"$(touch x).zip", "-x.zip", "a b.zip"}) {
        hostile.push_back((files / name).string());
        writeFile(hostile.back(), "Empty archive file");
    }
    const fs::path records = home.path() / "records";
    fs::create_directories(records);
    // Programs started below inherit this variable, which tells the recorder where to leave its
    // records.
    ScopedEnv recordEnv("STANDIN_RECORD_DIR", records.string());
    const std::string log = (home.path() / "run.log").string();

    std::vector<std::vector<std::string>> expected; // arguments after the program
    std::size_t started = 0;
    for (const char *menu : {"pelzor-archive.desktop", "pelzor-archive-add.desktop", "pelzor-add-to-archive.desktop"}) {
        for (const std::string &exec : execLines((prefix / "share/kio/servicemenus" / menu).string())) {
            const auto argv = expandExec(exec, hostile);
            // Fatal and placed before the run, so that no other program is started if the Exec
            // line names one.
            ASSERT_EQ(argv.front(), (prefix / "bin/nolmex").string());
            expected.emplace_back(argv.begin() + 1, argv.end());
            run(argv, log);
            ++started;
        }
    }
    // Without this count, a menu file with no Exec lines would expect nothing and pass. The steps
    // below also rely on there being four lists.
    ASSERT_EQ(started, 4u) << "three archive actions and Add to ZIP archive";

    // The Nautilus extension, on a stand-in of Nautilus's python module.
    const fs::path fake = home.path() / "fake";
    writeNautilusStandIn(fake);
    std::vector<std::string> drive = {"python3", (fake / "drive.py").string(),
                                      (prefix / "share/nautilus-python/extensions/pelzor_nolmex.py").string()};
    drive.insert(drive.end(), hostile.begin(), hostile.end());
    const auto [labels, drove] = run(drive, log);
    ASSERT_TRUE(drove) << labels;
    // All four items appear because the three files are ZIP archives. The driver activates each of
    // them, hence four more starts.
    EXPECT_EQ(labels, "Extract files... Extract here Add files... Add to ZIP archive...\n");
    started += 4;
    // Walks a copy, since appending to the vector being walked would invalidate its iterators. The
    // list grows from four entries to eight.
    for (const auto &e : std::vector<std::vector<std::string>>(expected))
        expected.push_back(e);

    // The per-user Nautilus scripts, where --register wrote them.
    const fs::path scripts = home.path() / "data/nautilus/scripts";
    // When no scripts folder was written this route is skipped, and eight starts remain to be
    // checked instead of twelve.
    if (fs::exists(scripts)) {
        // Nautilus hands scripts the selection in an environment variable, one path per line, each
        // ended by a line break.
        std::string selection;
        for (const auto &h : hostile)
            selection += h + "\n";
        ScopedEnv selected("NAUTILUS_SCRIPT_SELECTED_FILE_PATHS", selection);
        for (const auto &e : fs::directory_iterator(scripts)) {
            // Started without arguments, so the script has to get the names from the variable.
            run({e.path().string()}, log);
            ++started;
        }
        // Only the first four, the Dolphin lists, are added again. The second four are copies of
        // them.
        for (std::size_t i = 0; i < 4; ++i)
            expected.push_back(expected[i]);
    }

    const auto recs = awaitRecords(records, started);
    ASSERT_EQ(recs.size(), started);
    // Programs may record in any order, and the folder of scripts is walked in no fixed order, so
    // only the contents are compared. A multiset also counts repeats, so one lost start among
    // equal lists is still noticed.
    std::multiset<std::vector<std::string>> got, want(expected.begin(), expected.end());
    for (const auto &r : recs)
        got.insert(r.args);
    EXPECT_EQ(got, want);
    // Checks the expected lists themselves. They were derived from the installed Exec lines, so a
    // menu that lost its %F would otherwise agree with its own wrong list.
    for (const auto &args : expected) {
        ASSERT_GE(args.size(), 3u);
        EXPECT_EQ(std::vector<std::string>(args.end() - 3, args.end()), hostile);
    }
    // If a shell had evaluated "$(touch x)" in either folder, a file named x would be there.
    EXPECT_FALSE(fs::exists(files / "x"));
    EXPECT_FALSE(fs::exists(home.path() / "x"));
}

// The archive menus follow what each format can do, as the back-ends say:
// "Extract files..." and "Extract here" on every format Pelzor reads, "Add files..." only where
// it adds. Dolphin goes by the service menus' MIME types, the Nautilus
// extension by the type or the name, the host by the name or the content.
TEST_F(InstallTest, ArchiveMenusFollowWhatEachFormatCanDo) {
    using archivers::DesktopUse;
    // Returns the value of the first MimeType line, or an empty string when there is none, which
    // the comparison with the registry's list then reports.
    const auto mimeLine = [&](const char *menu) {
        for (const auto &line : readLines((prefix / "share/kio/servicemenus" / menu).string()))
            if (line.rfind("MimeType=", 0) == 0)
                return line.substr(9) ;
        return std::string();
    };
    const std::string readTypes = mimeLine("pelzor-archive.desktop");
    const std::string addTypes = mimeLine("pelzor-archive-add.desktop");
    // Every type is followed by a semicolon, the last one too, as desktop files write lists. The
    // comparison is by text, so the order counts.
    std::string registryRead, registryAdd;
    for (std::string_view t : archivers::mimeTypesFor(DesktopUse::Extract))
        registryRead.append(t).append(";");
    for (std::string_view t : archivers::mimeTypesFor(DesktopUse::Add))
        registryAdd.append(t).append(";");
    EXPECT_EQ(readTypes, registryRead);
    EXPECT_EQ(addTypes, registryAdd);

    TempDir home;
    const fs::path fake = home.path() / "fake";
    writeNautilusStandIn(fake);
    // The driver then prints the labels without starting anything, so it does not matter which
    // program is at bin/nolmex by now.
    ScopedEnv noActivate("DRIVE_ACTIVATE", "0");
    const std::string extension = (prefix / "share/nautilus-python/extensions/pelzor_nolmex.py").string();
    // Labels and arguments stay empty, since what is under test is the choice made from the last
    // field.
    const nolmex::MenuAction extract{"", "", {}, nolmex::OfferedOn::ReadArchives};
    const nolmex::MenuAction add{"", "", {}, nolmex::OfferedOn::AddedArchives};

    // The last two columns are what every route must agree on: a RAR file can be extracted but not
    // added to, and a picture offers neither.
    const struct {
        const char *name;
        const char *mime; // as the file manager tells it
        const char *content;
        bool extract, add;
    } cases[] = {
        {"a.zip", "application/zip", "", true, true},
        {"b.tar.gz", "application/x-compressed-tar", "", true, true},
        {"c.tar.zst", "application/x-zstd-compressed-tar", "", true, true},
        {"d.7z", "application/x-7z-compressed", "", true, true},
        {"e.lzh", "application/x-lha", "", true, true},
        {"f.rar", "application/vnd.rar", "", true, false},
        {"notes.txt.gz", "application/gzip", "", true, false},
        {"notes.txt.xz", "application/x-xz", "", true, false},
        {"photo.png", "image/png", "", false, false},
        // A ZIP archive under another name: its type, and its content.
        {"Book.cbz", "application/vnd.comicbook+zip", "PK\x05\x06", true, true},
        // Known by the name alone, whatever the type says.
        {"G.RAR", "application/octet-stream", "", true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = (home.path() / c.name).string();
        // The 18 zero bytes complete "PK\x05\x06" to the 22 bytes of a ZIP end record without a
        // comment, which is a valid empty archive. In the other rows the zeros identify no format,
        // so the host has only the name to go by.
        writeFile(path, std::string(c.content) + std::string(18, '\0'));
        std::string want;
        want += c.extract ? "Extract files... Extract here " : "";
        want += c.add ? "Add files... " : "";
        // Making a new ZIP archive is offered for each file, whatever its format.
        want += "Add to ZIP archive...\n";
        const auto [labels, drove] = run({"python3", (fake / "drive.py").string(), extension, path + "|" + c.mime},
                                         (home.path() / "drive.log").string());
        ASSERT_TRUE(drove) << labels;
        EXPECT_EQ(labels, want);
        EXPECT_EQ(nolmex::offers(extract, path), c.extract);
        EXPECT_EQ(nolmex::offers(add, path), c.add);
        // Dolphin goes by the type alone and cannot tell an archive from this general one, so its
        // menus are not expected to match what the name gives.
        if (std::string(c.mime) == "application/octet-stream")
            continue;
        // With the semicolon the match has to reach the end of the listed type, so a longer type
        // that merely begins the same is not taken for it.
        const std::string type = std::string(c.mime) + ";";
        EXPECT_EQ(readTypes.find(type) != std::string::npos, c.extract);
        EXPECT_EQ(addTypes.find(type) != std::string::npos, c.add);
    }
    // A selection gets what every file in it gets.
    const auto [labels, drove] = run({"python3", (fake / "drive.py").string(), extension,
                                      (home.path() / "d.7z").string() + "|application/x-7z-compressed",
                                      (home.path() / "f.rar").string() + "|application/vnd.rar"},
                                     (home.path() / "drive.log").string());
    ASSERT_TRUE(drove) << labels;
    EXPECT_EQ(labels, "Extract files... Extract here Add to ZIP archive...\n");
}

} // namespace
