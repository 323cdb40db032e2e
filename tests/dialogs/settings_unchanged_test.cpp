// The settings dialogs confirmed unchanged: what the program does stays as
// it was. A profile that names every key stays byte for byte; without one,
// every key still comes to the value it had (the first start ends).
#include <filesystem>
#include <string>

#include "core/settings.h"
#include "dialogs/archivers_dialog.h"
#include "dialogs/settings_dialog.h"
#include "tests/dialogs/dialogs_test_support.h"

namespace dialogs_testing {
namespace {

namespace fs = std::filesystem;

struct Form {
    const char *name;
    ULONG id;
    const WindowProc *proc;
};

const Form kForms[] = {
    {"Settings", dialogs::IDW_SETTINGS, &dialogs::wpidw_SettingsDlg},
    {"Archivers", dialogs::IDW_ARCHIVERS, &dialogs::wpidw_ArchiversDlg},
};

class UnchangedTest : public DialogTest {
protected:
    void openAndConfirm(const Form &form) {
        ASSERT_NE(open(form.id, *form.proc), nullptr);
        ok();
        EXPECT_EQ(result(), 1);
        EXPECT_TRUE(boxes.shown.empty()) << boxes.texts().front();
        dialog.reset();
    }

    // Every key with a value other than its default, as the dialogs accept it.
    std::string fullProfile() {
        fs::create_directories(dir / "open");
        fs::create_directories(dir / "out");
        std::string text = "; kept as it is\n[Other]\nOpenDir=/elsewhere\n\n[Pelzor]\n";
        for (const app::SettingRow &row : app::allSettings()) {
            std::string value;
            if (row.key == "OpenDir")
                value = dir / "open";
            else if (row.key == "ExtractDir")
                value = dir / "out";
            else if (row.key == "KeyScheme")
                value = "Desktop"; // not the default
            else if (row.key == "UnZipper")
                value = "/opt/pk/pkunzip"; // with InfoZIP=0: no question
            else if (row.type == app::SettingType::Number)
                value.push_back(row.fallback == "0" ? '1' : '0'); // one character: GCC 12 warns falsely (-Wrestrict) on assigning a literal here
            else
                value = "/opt/tools/" + std::string(row.key);
            text.append(row.key).append("=").append(value).append("\n");
        }
        return text;
    }
};

TEST_F(UnchangedTest, AFullProfileStaysByteForByte) {
    const std::string profile = fullProfile();
    const std::string user = "[Pelzor]\nProgramPath=/usr/bin/pelzor\nMainWindow=1 2 3 4\n";
    for (const Form &form : kForms) {
        SCOPED_TRACE(form.name);
        testing_support::writeFile(program->ini.path(), profile);
        testing_support::writeFile(program->userProfile.path(), user);
        openAndConfirm(form);
        EXPECT_EQ(testing_support::readFile(program->ini.path()), profile);
        EXPECT_EQ(testing_support::readFile(program->userProfile.path()), user);
    }
}

TEST_F(UnchangedTest, WithoutAProfileEveryKeyKeepsItsValue) {
    fs::create_directories(dir / "home/Downloads"); // the first start's proposal
    for (const Form &form : kForms) {
        SCOPED_TRACE(form.name);
        fs::remove(program->ini.path());
        std::vector<std::string> before;
        for (const app::SettingRow &row : app::allSettings())
            before.push_back(app::effectiveSetting(program->ini, row));
        openAndConfirm(form);
        std::size_t i = 0;
        for (const app::SettingRow &row : app::allSettings()) {
            const std::string now = app::effectiveSetting(program->ini, row);
            if (row.key == "OpenDir" && form.id == dialogs::IDW_SETTINGS)
                EXPECT_EQ(now, dir / "home/Downloads"); // confirming ends the first start
            else if (row.key == "ExSel" && form.id == dialogs::IDW_SETTINGS)
                EXPECT_EQ(now, "1"); // what the first start proposed
            else if (row.key == "KeyScheme" && form.id == dialogs::IDW_SETTINGS)
                EXPECT_EQ(now, "Desktop");
            else
                EXPECT_EQ(now, before[i]) << row.key;
            ++i;
        }
    }
}

} // namespace
} // namespace dialogs_testing
