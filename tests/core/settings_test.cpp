// Settings: each reader's default while a key is absent, and the profile
// files underneath (INI files read anew on every call).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <thread>
#include <variant>

#include "core/settings.h"
#include "archivers/operations.h"
#include "archivers/registry.h"
#include "platform/profile.h"
#include "tests/core/core_test_support.h"

namespace {

namespace fs = std::filesystem;
using platform::kPelzorApp;
using platform::Profile;
using testing_support::readFile;
using testing_support::TempDir;
using testing_support::writeFile;

std::vector<std::string> filesIn(const fs::path &dir) {
    std::vector<std::string> names;
    for (const auto &e : fs::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class SettingsTest : public ::testing::Test {
protected:
    TempDir dir;
    app_testing::ScopedEnv home{"HOME", dir / "home"};
    Profile ini{dir / "Pelzor.ini"};
};

TEST_F(SettingsTest, EachKeyHasOneDefault) {
    namespace s = app::settings;
    const std::string home = dir / "home";
    const struct {
        const char *what;
        std::variant<app::StringSetting, app::IntSetting> setting;
        std::variant<std::string, long> fallback;
    } cases[] = {
        {"OpenDir", s::kOpenDir, std::string("")},
        {"ExtractDir", s::kExtractDir, std::string("")},
        // An extract opens its folder, and the Settings box shows it ticked.
        {"CreateFolder", s::kCreateFolder, 1L},
        {"ExSel", s::kExSel, 0L},
        {"ExtProgram", s::kExtProgram, 0L},
        {"AskBeforeReplace", s::kAskBeforeReplacing, 1L},
        {"FolderView", s::kFolderView, 0L},
        // A profile from before the choice keeps the keys it had.
        {"KeyScheme", s::kKeyScheme, std::string("Classic")},
        // File lists the last eight archives opened.
        {"RecentCount", s::kRecentCount, 8L},
        {"InfoZIP", s::kInfoZip, 1L},
        {"ExtractLinks", app::archiverSwitch("ExtractLinks"), 0L},
        {"Zipper", s::kZipper, std::string("zip")},
        {"UnZipper", s::kUnZipper, std::string("unzip")},
        {"LHAer", s::kLhaer, std::string("jlha")},
        {"LHALister", s::kLhaLister, std::string("lhasa")},
        {"LHSEFile", s::kLhSeFile, std::string("SE.EXE")},
        {"Tar", app::archiverProgram("Tar"), std::string("tar")},
        {"SevenZip", app::archiverProgram("SevenZip"), std::string("7z")},
        {"Lsar", app::archiverProgram("Lsar"), std::string("lsar")},
        {"Unar", app::archiverProgram("Unar"), std::string("unar")},
        {"Gzip", app::archiverProgram("Gzip"), std::string("gzip")},
        {"Bzip2", app::archiverProgram("Bzip2"), std::string("bzip2")},
        {"Xz", app::archiverProgram("Xz"), std::string("xz")},
        {"Zstd", app::archiverProgram("Zstd"), std::string("zstd")},
    };
    writeFile(dir / "Pelzor.ini", "[Other]\nOpenDir=/elsewhere\nCreateFolder=7\nInfoZIP=0\n");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const app::SettingRow *row = app::settingRow(c.what);
        ASSERT_NE(row, nullptr);
        if (auto *str = std::get_if<app::StringSetting>(&c.setting)) {
            EXPECT_EQ(str->key, c.what);
            EXPECT_EQ(app::readSetting(ini, *str), std::get<std::string>(c.fallback));
            EXPECT_EQ(row->type, app::SettingType::Text);
            EXPECT_EQ(row->fallback, std::get<std::string>(c.fallback));
            EXPECT_EQ(app::effectiveSetting(ini, *row), std::get<std::string>(c.fallback));
        } else {
            const auto &number = std::get<app::IntSetting>(c.setting);
            EXPECT_EQ(number.key, c.what);
            EXPECT_EQ(app::readSetting(ini, number), std::get<long>(c.fallback));
            EXPECT_EQ(row->type, app::SettingType::Number);
            EXPECT_EQ(row->fallback, std::to_string(std::get<long>(c.fallback)));
            EXPECT_EQ(app::effectiveSetting(ini, *row), std::to_string(std::get<long>(c.fallback)));
        }
    }
    // Each key once, and no key the table above does not name.
    std::vector<std::string> keys;
    for (const app::SettingRow &row : app::allSettings())
        keys.emplace_back(row.key);
    std::vector<std::string> named;
    for (const auto &c : cases)
        named.emplace_back(c.what);
    std::sort(keys.begin(), keys.end());
    std::sort(named.begin(), named.end());
    EXPECT_EQ(keys, named);
}

// An absent Open directory is a first start: Open starts in the current
// directory, the Settings dialog proposes Downloads. Empty counts as absent.
TEST_F(SettingsTest, AnAbsentOpenDirectoryIsAFirstStart) {
    const struct {
        const char *profile;
        bool firstStart;
        std::string proposed;
    } cases[] = {
        {"", true, dir / "home/Downloads"},
        {"[Pelzor]\nOpenDir=\n", true, ""},
        {"[Pelzor]\nOpenDir=/srv/in\n", false, "/srv/in"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.profile);
        writeFile(dir / "Pelzor.ini", c.profile);
        EXPECT_EQ(app::isFirstStart(ini), c.firstStart);
        EXPECT_EQ(app::proposedOpenDir(ini), c.proposed);
    }
}

// The download folder is the desktop's own (the one `xdg-user-dir DOWNLOAD`
// names), ~/Downloads where user-dirs.dirs names none.
TEST_F(SettingsTest, AFirstStartProposesTheDesktopsDownloadFolder) {
    const app_testing::ScopedEnv config{"XDG_CONFIG_HOME", dir / "config"};
    const struct {
        const char *userDirs; // nullptr: no user-dirs.dirs
        std::string proposed;
    } cases[] = {
        {nullptr, dir / "home/Downloads"},
        {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOWNLOAD_DIR=\"$HOME/T\xc3\xa9l\xc3\xa9" "chargements\"\n",
         dir / "home/T\xc3\xa9l\xc3\xa9" "chargements"},
        {"XDG_DOWNLOAD_DIR=\"/srv/incoming\"\n", "/srv/incoming"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.proposed);
        fs::remove_all(dir / "config");
        if (c.userDirs)
            writeFile(dir / "config/user-dirs.dirs", c.userDirs);
        EXPECT_EQ(app::proposedOpenDir(ini), c.proposed);
    }
}

// A first start proposes extended selection and the Desktop keys; a profile
// from before these choices keeps multiple selection and the Classic keys
// until the user picks others.
TEST_F(SettingsTest, AFirstStartProposesDesktopKeysAndExtendedSelection) {
    using platform::KeyScheme;
    const struct {
        const char *profile;
        bool extended;
        KeyScheme proposed;
        KeyScheme stored; // what the window takes now
    } cases[] = {
        {"", true, KeyScheme::Desktop, KeyScheme::Classic},
        {"[Pelzor]\nOpenDir=/srv/in\n", false, KeyScheme::Classic, KeyScheme::Classic},
        {"[Pelzor]\nOpenDir=/srv/in\nExSel=1\nKeyScheme=Desktop\n", true, KeyScheme::Desktop, KeyScheme::Desktop},
        {"[Pelzor]\nExSel=0\nKeyScheme=Classic\n", false, KeyScheme::Classic, KeyScheme::Classic},
        {"[Pelzor]\nOpenDir=/srv/in\nKeyScheme=Emacs\n", false, KeyScheme::Classic, KeyScheme::Classic},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.profile);
        writeFile(dir / "Pelzor.ini", c.profile);
        EXPECT_EQ(app::proposedExtendedSelection(ini), c.extended);
        EXPECT_EQ(app::proposedKeyScheme(ini), c.proposed);
        EXPECT_EQ(app::keySchemeOf(ini), c.stored);
    }
}

// Every back-end that runs a program of a key runs the registry's default
// while the key is absent, whichever back-end the settings pick.
TEST_F(SettingsTest, EveryBackEndRunsTheOneDefault) {
    for (const archivers::Backend *b : archivers::allBackends()) {
        SCOPED_TRACE(std::string(b->name));
        for (const archivers::OperationRow &operation : archivers::kOperations) {
            const archivers::Operation *op = &b->operation(operation.runs);
            if (op->program.key.empty())
                continue;
            const app::SettingRow *row = app::settingRow(op->program.key);
            ASSERT_NE(row, nullptr) << op->program.key;
            EXPECT_EQ(row->fallback, op->program.fallback) << op->program.key;
            EXPECT_EQ(row->shownIn, app::ShownIn::ArchiversDialog) << op->program.key;
            EXPECT_EQ(archivers::programOf(ini, op->program), row->fallback);
        }
        if (!b->stub.key.empty()) {
            EXPECT_EQ(archivers::programOf(ini, b->stub), app::settingRow(b->stub.key)->fallback);
        }
    }
}

TEST_F(SettingsTest, WrittenValuesWinOverDefaultsUntilRemoved) {
    namespace s = app::settings;
    app::writeSetting(ini, s::kOpenDir, "/home/u/My Downloads");
    app::writeSetting(ini, s::kCreateFolder, 0);
    app::writeSetting(ini, s::kExtractDir, "/srv/out");

    EXPECT_EQ(app::readSetting(ini, s::kOpenDir), "/home/u/My Downloads");
    EXPECT_EQ(app::readSetting(ini, s::kCreateFolder), 0);
    EXPECT_EQ(readFile(dir / "Pelzor.ini"),
              "[Pelzor]\nOpenDir=/home/u/My Downloads\nCreateFolder=0\nExtractDir=/srv/out\n");

    // "Default to current directory" removes the key.
    app::removeSetting(ini, "ExtractDir");
    EXPECT_EQ(app::readSetting(ini, s::kExtractDir), "");
    EXPECT_EQ(app::readSetting(ini, s::kOpenDir), "/home/u/My Downloads");
    app::removeSetting(ini, "ExtractDir"); // already gone: nothing happens
    app::removeSetting(ini, "CreateFolder");
    EXPECT_EQ(app::readSetting(ini, s::kCreateFolder), 1);
}

// The Archivers dialog shows the programs that would run; with the keys
// absent it must show what the back-ends really start.
TEST_F(SettingsTest, ArchiversDialogDefaultsAreWhatRuns) {
    namespace s = app::settings;
    archivers::ProcessRunner runner;
    const archivers::ArchiverContext ctx{ini, runner, dir / "fv.cap", dir / "fv.lst"};

    const archivers::Backend *zipBackend = archivers::backendFor(ini, "a.zip");
    ASSERT_NE(zipBackend, nullptr);
    EXPECT_EQ(zipBackend == &archivers::infoZipBackend(), app::readSetting(ini, s::kInfoZip) != 0);
    const auto list = archivers::operationCommand(*zipBackend, zipBackend->list, ctx, "a.zip");
    const auto add = archivers::operationCommand(*zipBackend, zipBackend->add, ctx, "a.zip");
    ASSERT_FALSE(list.argv.empty());
    ASSERT_FALSE(add.argv.empty());
    EXPECT_EQ(list.argv.front(), app::readSetting(ini, s::kUnZipper));
    EXPECT_EQ(add.argv.front(), app::readSetting(ini, s::kZipper));

    // Unticking the box switches ZIP archives to the PKZIP programs.
    app::writeSetting(ini, s::kInfoZip, 0);
    EXPECT_EQ(archivers::backendFor(ini, "a.zip"), &archivers::pkzipBackend());
}

// The documented settings table (docs/settings.md) is the registry's: written
// from the rows and found, line for line, there.
TEST(SettingsTable, TheSettingsPageListsEveryKeyWithItsDefault) {
    std::string table = "| key | type | default | shown in |\n|---|---|---|---|\n";
    for (const app::SettingRow &row : app::allSettings()) {
        table.append("| `").append(row.key).append("` | ");
        table.append(row.type == app::SettingType::Text ? "text" : "number").append(" | ");
        table.append(row.fallback.empty() ? std::string("(empty)") : "`" + row.fallback + "`").append(" | ");
        table.append(row.shownIn == app::ShownIn::SettingsDialog    ? "Settings dialog"
                     : row.shownIn == app::ShownIn::ArchiversDialog ? "Archivers dialog"
                                                                    : "-");
        table.append(" |\n");
    }
    const std::string page = readFile(std::string(PELZOR_SOURCE_DIR) + "/docs/settings.md");
    EXPECT_NE(page.find(table), std::string::npos) << "docs/settings.md should hold this table:\n" << table;
}

class ProfileTest : public ::testing::Test {
protected:
    TempDir dir;
    std::string path = dir / "conf/pelzor/Pelzor.ini";
    Profile profile{path};
};

TEST_F(ProfileTest, MissingFileGivesDefaultsAndStaysMissing) {
    EXPECT_EQ(profile.readString(kPelzorApp, "Zipper", "zip"), "zip");
    EXPECT_EQ(profile.readInt(kPelzorApp, "InfoZIP", 5), 5);
    EXPECT_EQ(profile.read(kPelzorApp, "Zipper"), std::nullopt);
    EXPECT_TRUE(profile.write(kPelzorApp, "Zipper", std::nullopt)); // removing: nothing to do
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(ProfileTest, ValuesSurviveAsWritten) {
    const std::pair<const char *, std::string> values[] = {
        {"Path", "/home/user/My Archives/zip"},
        {"Equals", "a=b=c"},
        {"Blanks", "  two leading, one trailing "},
        {"Brackets", "[Pelzor]"},
        {"Semicolon", "; not a comment"},
        {"Quotes", "\"C:\\ZIP\\ZIP.EXE\" -x"},
        {"Utf8", "/home/jörg/Ablage"},
        {"Empty", ""},
    };
    for (const auto &[key, value] : values)
        ASSERT_TRUE(profile.write(kPelzorApp, key, value)) << key;
    const Profile reopened(path);
    for (const auto &[key, value] : values)
        EXPECT_EQ(reopened.read(kPelzorApp, key), value) << key;
}

TEST_F(ProfileTest, IntegersAreDecimalText) {
    ASSERT_TRUE(profile.writeInt(kPelzorApp, "Neg", -12));
    ASSERT_TRUE(profile.writeInt(kPelzorApp, "Big", 2147483647L));
    EXPECT_EQ(profile.readString(kPelzorApp, "Neg", ""), "-12");
    EXPECT_EQ(profile.readInt(kPelzorApp, "Neg", 0), -12);
    EXPECT_EQ(profile.readInt(kPelzorApp, "Big", 0), 2147483647L);

    const std::pair<const char *, long> texts[] = {{"", 0}, {"abc", 0}, {"x12", 0}, {"007", 7}};
    for (const auto &[text, number] : texts) {
        ASSERT_TRUE(profile.write(kPelzorApp, "Number", std::string(text)));
        EXPECT_EQ(profile.readInt(kPelzorApp, "Number", 99), number) << '"' << text << '"';
    }
}

TEST_F(ProfileTest, ApplicationsAndKeysAreKeptApart) {
    ASSERT_TRUE(profile.write(kPelzorApp, "Zipper", "zip"));
    ASSERT_TRUE(profile.write("Other", "Zipper", "other-zip"));
    ASSERT_TRUE(profile.write(kPelzorApp, "ZipperX", "x"));
    ASSERT_TRUE(profile.write(kPelzorApp, "Zipper", "/usr/bin/zip"));

    EXPECT_EQ(profile.read(kPelzorApp, "Zipper"), "/usr/bin/zip");
    EXPECT_EQ(profile.read("Other", "Zipper"), "other-zip");
    EXPECT_EQ(profile.read(kPelzorApp, "Zip"), std::nullopt);
    EXPECT_EQ(profile.read("Missing", "Zipper"), std::nullopt);

    ASSERT_TRUE(profile.write(kPelzorApp, "Zipper", std::nullopt));
    EXPECT_EQ(profile.read(kPelzorApp, "Zipper"), std::nullopt);
    EXPECT_EQ(profile.read(kPelzorApp, "ZipperX"), "x");
    EXPECT_EQ(profile.read("Other", "Zipper"), "other-zip");
    EXPECT_EQ(readFile(path), "[Pelzor]\nZipperX=x\n[Other]\nZipper=other-zip\n");
}

// A file edited by hand or written elsewhere: CR LF line ends, blank lines,
// blanks around names.
TEST_F(ProfileTest, ReadsAFileWrittenElsewhere) {
    writeFile(path, "; settings\r\n\r\n[Other]\r\nOpenDir=/nope\r\n [Pelzor] \r\nOpenDir=/srv/in\r\n"
                    "  ExSel  =1\r\n\r\n");
    EXPECT_EQ(profile.read(kPelzorApp, "OpenDir"), "/srv/in");
    EXPECT_EQ(profile.readInt(kPelzorApp, "ExSel", 0), 1);
    ASSERT_TRUE(profile.write(kPelzorApp, "InfoZIP", "1"));
    EXPECT_EQ(profile.read(kPelzorApp, "OpenDir"), "/srv/in");
    EXPECT_EQ(profile.read("Other", "OpenDir"), "/nope");
    EXPECT_EQ(profile.read(kPelzorApp, "InfoZIP"), "1");
}

// A value is one line of the file: a line end in it must not turn into a
// key of its own.
TEST_F(ProfileTest, LineEndsInAValueMakeNoKeys) {
    ASSERT_TRUE(profile.write(kPelzorApp, "OpenDir", "/srv/in"));
    for (const std::string value : {"/tmp/x\nZipper=/tmp/evil", "/tmp/x\r\n[Other]\r\nZipper=y"}) {
        EXPECT_FALSE(profile.write(kPelzorApp, "OpenDir", value));
        EXPECT_EQ(profile.read(kPelzorApp, "Zipper"), std::nullopt);
        EXPECT_EQ(profile.read("Other", "Zipper"), std::nullopt);
        EXPECT_EQ(profile.read(kPelzorApp, "OpenDir"), "/srv/in");
    }
}

TEST_F(ProfileTest, RewritesLeaveNoTemporaryFiles) {
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(profile.writeInt(kPelzorApp, "Count", i));
    ASSERT_TRUE(profile.write(kPelzorApp, "Count", std::nullopt));
    EXPECT_EQ(filesIn(fs::path(path).parent_path()), std::vector<std::string>{"Pelzor.ini"});
}

TEST_F(ProfileTest, FailedWriteLeavesNothingBehind) {
    // The profile's name is taken by a directory: the new file cannot be put in place.
    fs::create_directories(path);
    EXPECT_FALSE(profile.write(kPelzorApp, "Zipper", "zip"));
    EXPECT_EQ(filesIn(fs::path(path).parent_path()), std::vector<std::string>{"Pelzor.ini"});
    EXPECT_TRUE(fs::is_empty(path));

    // Its directory cannot be made: a file is in the way.
    writeFile(dir / "blocked", "a file");
    Profile blocked(dir / "blocked/Pelzor.ini");
    EXPECT_FALSE(blocked.write(kPelzorApp, "Zipper", "zip"));
    EXPECT_EQ(readFile(dir / "blocked"), "a file");
}

// The worker reads settings while a dialog writes them, through one object.
TEST_F(ProfileTest, WritesFromTwoThreadsAreAllKept) {
    auto writer = [this](const std::string &prefix) {
        for (int i = 0; i < 40; ++i)
            profile.writeInt(kPelzorApp, prefix + std::to_string(i), i);
    };
    std::thread a(writer, "A"), b(writer, "B");
    a.join();
    b.join();
    for (int i = 0; i < 40; ++i) {
        // Appended, not "A" + ...: GCC 12 warns falsely (-Wrestrict) on that in release builds.
        const std::string number = std::to_string(i);
        EXPECT_EQ(profile.readInt(kPelzorApp, std::string("A").append(number), -1), i);
        EXPECT_EQ(profile.readInt(kPelzorApp, std::string("B").append(number), -1), i);
    }
}

} // namespace
