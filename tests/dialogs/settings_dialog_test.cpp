/*
 * Opens the settings dialog on a prepared profile, changes its fields and boxes, and checks what
 * OK writes to the profile and to the running window's info. A profile without OpenDir counts as a
 * first start, which changes both the proposed values and the questions asked, so many tests
 * remove the profile or store an OpenDir before opening. OK handles the open directory before the
 * extract directory and stops at the first one that is missing and not created. What was written
 * up to then stays written, though the dialog remains open.
 */
#include "dialogs/settings_dialog.h"

#include <filesystem>

#include "tests/dialogs/dialogs_test_support.h"

namespace dialogs_testing {
namespace {

using namespace dialogs::settings;

namespace fs = std::filesystem;

const std::string kInputQuestion = "Specified input directory not found. Create it?";
const std::string kOutputQuestion = "Specified output directory not found. Create it?";

class SettingsTest : public DialogTest {
protected:
    void openSettings() { open(dialogs::IDW_SETTINGS, dialogs::wpidw_SettingsDlg); }
};

// A first start proposes what today's desktop programs do: extended
// selection and the Desktop keys.
TEST_F(SettingsTest, FirstStartProposesDownloadsAndTheCurrentDirectory) {
    openSettings();
    // The home directory of the tests lies under dir, so the proposal never points to the real
    // user's folders.
    EXPECT_EQ(text(ID_OPEN_DIR), dir / "home/Downloads");
    EXPECT_EQ(text(ID_EXTRACT_DIR), "");
    EXPECT_TRUE(checked(ID_CURRENT_DIR));
    // What an extract does while the key is absent: it opens the folder.
    EXPECT_TRUE(checked(ID_SHOW_FOLDER));
    EXPECT_TRUE(checked(ID_EXTENDED) && checked(ID_INTERNAL) && checked(ID_DESKTOP_KEYS));
    // Opening the dialog merely proposes these values; nothing reaches the profile before OK.
    EXPECT_FALSE(profileWritten());
}

// The proposed download folder is made without a question, as the desktop
// makes it; any other missing folder is still asked about.
TEST_F(SettingsTest, FirstStartMakesTheDownloadFolderWithoutAQuestion) {
    const std::string downloads = dir / "home/Downloads/deeper";
    // Makes the proposed folder two levels deep and different from the plain Downloads; $HOME
    // stands for dir / "home", so the entry names the same path as downloads.
    testing_support::writeFile(dir / "config/user-dirs.dirs", "XDG_DOWNLOAD_DIR=\"$HOME/Downloads/deeper\"\n");
    const struct {
        const char *name;
        bool firstStart;
        std::vector<std::string> texts;
    } cases[] = {
        {"first start", true, {}},
        {"a profile of before", false, {kInputQuestion}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The first row creates the folder, so it is removed again, along with the profile that OK
        // has written; otherwise the second row would find nothing missing.
        fs::remove_all(dir / "home/Downloads");
        fs::remove(program->ini.path());
        // This one key is enough to end the first start, and the same folder is then asked about.
        if (!c.firstStart)
            putSetting("OpenDir", "/old-open");
        boxes.shown.clear();
        // The answer is queued for both rows, but the first start must not use it: its list of
        // texts is empty.
        boxes.answers = {MBID_YES};
        openSettings();
        setText(ID_OPEN_DIR, downloads);
        ok();
        EXPECT_EQ(result(), 1);
        EXPECT_EQ(boxes.texts(), c.texts);
        EXPECT_TRUE(fs::is_directory(downloads));
        EXPECT_EQ(setting("OpenDir"), downloads);
    }
}

TEST_F(SettingsTest, ShowsWhatIsStored) {
    putSetting("OpenDir", "/srv/archives");
    putSetting("ExtractDir", "/srv/out");
    // The key's name differs from its control: CreateFolder is what ID_SHOW_FOLDER shows, as
    // ExtProgram is for ID_ASSOCIATED.
    putSetting("CreateFolder", "1");
    putSetting("ExSel", "1");
    putSetting("ExtProgram", "1");
    openSettings();
    EXPECT_EQ(text(ID_OPEN_DIR), "/srv/archives");
    EXPECT_EQ(text(ID_EXTRACT_DIR), "/srv/out");
    // A stored ExtractDir unticks the current directory box, which is ticked when the key is
    // absent.
    EXPECT_FALSE(checked(ID_CURRENT_DIR));
    EXPECT_TRUE(checked(ID_SHOW_FOLDER) && checked(ID_EXTENDED) && checked(ID_ASSOCIATED));
}

TEST_F(SettingsTest, OpenDirectoryIsCheckedAndStoredWithoutATrailingSlash) {
    fs::create_directories(dir / "archives");
    // One trailing slash is dropped before storing (made/ becomes made), but the root keeps its
    // own, since nothing would be left of it. An empty field counts as a missing directory: it is
    // asked about, and a "yes" then fails.
    const struct {
        const char *name;
        std::string typed;
        std::optional<int> answer;
        std::optional<std::string> stored; // nullopt: the dialog stays open
        std::vector<std::string> texts;
    } cases[] = {
        {"trailing slash", dir / "archives/", std::nullopt, dir / "archives", {}},
        {"the root", "/", std::nullopt, "/", {}},
        {"missing, not created", dir / "missing", MBID_NO, std::nullopt, {kInputQuestion}},
        {"missing, created", dir / "made/", MBID_YES, dir / "made", {kInputQuestion}},
        {"empty", "", MBID_YES, std::nullopt, {kInputQuestion, "Unable to create directory."}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Without a profile, OpenDir reads as nullopt unless this row stored it, so the comparison
        // below also proves that a refused OK wrote nothing.
        fs::remove(program->ini.path());
        boxes.shown.clear();
        if (c.answer)
            boxes.answers = {*c.answer};
        openSettings();
        setText(ID_OPEN_DIR, c.typed);
        ok();
        EXPECT_EQ(result(), c.stored ? 1 : kStillOpen);
        EXPECT_EQ(setting("OpenDir"), c.stored);
        EXPECT_EQ(boxes.texts(), c.texts);
        if (!boxes.shown.empty()) {
            EXPECT_EQ(boxes.shown[0].title, "Directory not found");
            EXPECT_EQ(boxes.shown[0].style, kQuestionStyle);
        }
        if (c.stored) {
            EXPECT_TRUE(fs::is_directory(*c.stored));
        }
    }
}

TEST_F(SettingsTest, ExtractDirectoryIsStoredOrRemoved) {
    fs::create_directories(dir / "out");
    // Three outcomes for the key: removed when the current directory is ticked, whatever the field
    // says; stored, even as an empty text, when it is unticked; unchanged when the user declines
    // to create the directory.
    const struct {
        const char *name;
        std::string typed;
        bool currentDir;
        std::optional<int> answer;
        bool closes;
        std::optional<std::string> stored;
    } cases[] = {
        {"current directory ticked: no question, key removed", dir / "missing", true, std::nullopt, true,
         std::nullopt},
        {"an existing directory", dir / "out", false, std::nullopt, true, dir / "out"},
        {"empty, unticked: stored empty", "", false, std::nullopt, true, ""},
        {"missing, not created: left as it was", dir / "missing", false, MBID_NO, false, "/old"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        boxes.shown.clear();
        if (c.answer)
            boxes.answers = {*c.answer};
        // An old value makes the outcomes distinct: nullopt means removed, "" stored empty and
        // "/old" untouched.
        putSetting("ExtractDir", "/old");
        putSetting("OpenDir", "/old-open");
        openSettings();
        // An existing open directory, so that a question shown here can only be about the extract
        // directory.
        setText(ID_OPEN_DIR, dir.path().string());
        setText(ID_EXTRACT_DIR, c.typed);
        // A click toggles, so it is sent only when the box differs from what the row wants. With
        // "/old" stored it opens unticked, and just the first row clicks.
        if (checked(ID_CURRENT_DIR) != c.currentDir)
            click(ID_CURRENT_DIR);
        ok();
        EXPECT_EQ(result(), c.closes ? 1 : kStillOpen);
        EXPECT_EQ(setting("ExtractDir"), c.stored);
        EXPECT_EQ(setting("OpenDir"), dir.path().string()) << "written before the extract directory's question";
        EXPECT_EQ(boxes.texts(), c.answer ? std::vector<std::string>{kOutputQuestion} : std::vector<std::string>{});
    }
}

TEST_F(SettingsTest, ChoicesGoToTheProfileAndTheRunningWindow) {
    const struct {
        // Each click flips a box from its opening state, so clicking the four turns ticked,
        // unticked, unticked, unticked into the opposite.
        std::vector<ULONG> clicks;
        bool showFolder, extended, associated, desktopKeys;
    } cases[] = {
        // The box starts ticked: an extract opens its folder while the key
        // is absent. A profile of before keeps multiple selection and the
        // Classic keys.
        {{}, true, false, false, false},
        {{ID_SHOW_FOLDER, ID_EXTENDED, ID_ASSOCIATED, ID_DESKTOP_KEYS}, false, true, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.clicks));
        fs::remove(program->ini.path());
        // Keeps this from being a first start, which would tick extended selection and the Desktop
        // keys by itself.
        putSetting("OpenDir", "/old-open");
        // The window starts with the opposite of what is expected, so equal values afterwards
        // prove that OK set them. It also shows that the boxes come from the profile: in the first
        // row fExSel is true, yet without a click "0" is stored.
        info.fExSel = info.fExtProgram = !c.extended;
        info.keys = c.desktopKeys ? platform::KeyScheme::Classic : platform::KeyScheme::Desktop;
        openSettings();
        setText(ID_OPEN_DIR, dir.path().string());
        for (ULONG id : c.clicks)
            click(id);
        ok();
        ASSERT_EQ(result(), 1);
        // OK writes the keys even when no box was touched: the first row had none of them in its
        // profile and finds them there afterwards.
        EXPECT_EQ(setting("CreateFolder"), c.showFolder ? "1" : "0");
        EXPECT_EQ(setting("ExSel"), c.extended ? "1" : "0");
        EXPECT_EQ(setting("ExtProgram"), c.associated ? "1" : "0");
        EXPECT_EQ(info.fExSel, c.extended);
        EXPECT_EQ(info.fExtProgram, c.associated);
        EXPECT_EQ(setting("KeyScheme"), c.desktopKeys ? "Desktop" : "Classic");
        EXPECT_EQ(info.keys, c.desktopKeys ? platform::KeyScheme::Desktop : platform::KeyScheme::Classic);
    }
}

} // namespace
} // namespace dialogs_testing
