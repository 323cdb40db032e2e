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

TEST_F(SettingsTest, FirstStartProposesDownloadsAndTheCurrentDirectory) {
    openSettings();
    EXPECT_EQ(text(ID_OPEN_DIR), dir / "home/Downloads");
    EXPECT_EQ(text(ID_EXTRACT_DIR), "");
    EXPECT_TRUE(checked(ID_CURRENT_DIR));
    // What an extract does while the key is absent: it opens the folder.
    EXPECT_TRUE(checked(ID_SHOW_FOLDER));
    EXPECT_TRUE(checked(ID_MULTIPLE) && checked(ID_INTERNAL));
    EXPECT_FALSE(profileWritten());
}

TEST_F(SettingsTest, ShowsWhatIsStored) {
    putSetting("OpenDir", "/srv/archives");
    putSetting("ExtractDir", "/srv/out");
    putSetting("CreateFolder", "1");
    putSetting("ExSel", "1");
    putSetting("ExtProgram", "1");
    openSettings();
    EXPECT_EQ(text(ID_OPEN_DIR), "/srv/archives");
    EXPECT_EQ(text(ID_EXTRACT_DIR), "/srv/out");
    EXPECT_FALSE(checked(ID_CURRENT_DIR));
    EXPECT_TRUE(checked(ID_SHOW_FOLDER) && checked(ID_EXTENDED) && checked(ID_ASSOCIATED));
}

TEST_F(SettingsTest, OpenDirectoryIsCheckedAndStoredWithoutATrailingSlash) {
    fs::create_directories(dir / "archives");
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
        putSetting("ExtractDir", "/old");
        putSetting("OpenDir", "/old-open");
        openSettings();
        setText(ID_OPEN_DIR, dir.path().string());
        setText(ID_EXTRACT_DIR, c.typed);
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
        std::vector<ULONG> clicks;
        bool showFolder, extended, associated;
    } cases[] = {
        // The box starts ticked: an extract opens its folder while the key is absent.
        {{}, true, false, false},
        {{ID_SHOW_FOLDER, ID_EXTENDED, ID_ASSOCIATED}, false, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.clicks));
        info.fExSel = info.fExtProgram = !c.extended;
        openSettings();
        setText(ID_OPEN_DIR, dir.path().string());
        for (ULONG id : c.clicks)
            click(id);
        ok();
        ASSERT_EQ(result(), 1);
        EXPECT_EQ(setting("CreateFolder"), c.showFolder ? "1" : "0");
        EXPECT_EQ(setting("ExSel"), c.extended ? "1" : "0");
        EXPECT_EQ(setting("ExtProgram"), c.associated ? "1" : "0");
        EXPECT_EQ(info.fExSel, c.extended);
        EXPECT_EQ(info.fExtProgram, c.associated);
    }
}

} // namespace
} // namespace dialogs_testing
