// What every operation dialog shares: its title, help from the button and
// F1, Cancel that changes nothing, and the message when it cannot be shown.
#include "tests/dialogs/dialogs_test_support.h"

#include <tuple>

#include "dialogs/add_dialog.h"
#include "dialogs/archivers_dialog.h"
#include "dialogs/delete_dialog.h"
#include "dialogs/extract_dialog.h"
#include "dialogs/new_archive.h"
#include "dialogs/settings_dialog.h"

namespace dialogs_testing {
namespace {

// One row per dialog. The id selects the template and also names the dialog's help page.
struct DialogCase {
    const char *name;
    ULONG id;
    WindowProc proc;
    const char *title;
};

void PrintTo(const DialogCase &c, std::ostream *out) { *out << c.name; }

const DialogCase kDialogs[] = {
    {"AddFiles", dialogs::IDW_ADDFILES, dialogs::wpidw_AddFilesDlg, "Add Files to archive"},
    {"DeleteFiles", dialogs::IDW_DELETEFILES, dialogs::wpidw_DeleteFilesDlg, "Delete files from archive"},
    {"ExtractFiles", dialogs::IDW_EXTRACTFILES, dialogs::wpidw_ExtractFilesDlg, "Extract files from archive"},
    {"Settings", dialogs::IDW_SETTINGS, dialogs::wpidw_SettingsDlg, "Settings"},
    {"Archivers", dialogs::IDW_ARCHIVERS, dialogs::wpidw_ArchiversDlg, "Archivers"},
    {"NewArchive", dialogs::IDW_NEWARCHIVE, dialogs::wpidw_NewArchiveDlg, "New archive"},
};

// The option fields a cancelled dialog must leave alone.
auto optionFields(const app::INFO &i) {
    // make_tuple copies the values, so a result taken before the dialog opens is a snapshot that
    // later changes to info cannot reach. A new option is covered by the cancel test only once it
    // is listed here.
    const archivers::Options &o = i.startOptions;
    return std::make_tuple(i.szArchive, i.Files, o.addMode, o.speed, o.collect, o.storePaths, o.move, i.iAction,
                           o.eas, o.restoreDirs, o.newerOnly, i.szExtractDir, i.fExSel, i.fExtProgram);
}

class EveryDialog : public DialogTest, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(EveryDialog, HasItsTitleAndShowsItsHelpPanel) {
    const DialogCase &c = GetParam();
    // open() returns null when the dialog could not be built, and the lines below use the dialog
    // directly.
    ASSERT_NE(open(c.id, c.proc), nullptr);
    EXPECT_EQ(dialog->windowTitle().toStdString(), c.title);

    const QString page = QStringLiteral("qrc:/help/%1.html").arg(c.id);
    // 998 is the control id of the help button in every dialog of the table.
    click(998);
    ASSERT_NE(help.window(), nullptr);
    EXPECT_EQ(help.window()->source().toString(), page);

    // The page is cleared first; otherwise the next check would pass on what the button had
    // loaded, even if F1 did nothing.
    help.window()->setSource(QUrl());
    QTest::keyClick(dialog.get(), Qt::Key_F1);
    EXPECT_EQ(help.window()->source().toString(), page);
    EXPECT_TRUE(boxes.shown.empty());
    // Asking for help must neither close the dialog nor raise a message.
    EXPECT_EQ(result(), kStillOpen);
}

// Help asked from a modal dialog stands above it and can be used: it
// belongs to the dialog (a window of its own would open behind it, blocked).
TEST_P(EveryDialog, HelpStandsAboveTheModalDialog) {
    const DialogCase &c = GetParam();
    ASSERT_NE(open(c.id, c.proc), nullptr);
    // show() returns at once, so the dialog can be modal while the test goes on; running it would
    // block here until it was closed.
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    ASSERT_EQ(QApplication::activeModalWidget(), dialog.get());
    click(998);
    ASSERT_NE(help.window(), nullptr);
    EXPECT_EQ(help.window()->parentWidget(), dialog.get());
    EXPECT_TRUE(help.window()->isWindow() && help.window()->isVisible());
    dialog->hide();
    // Qt deletes a widget's children with it, so the help window goes too. The help instance must
    // then report null and not a pointer to the deleted window.
    dialog.reset();
    EXPECT_EQ(help.window(), nullptr) << "gone with the dialog";
}

TEST_P(EveryDialog, CancelChangesNothing) {
    // The values differ from an untouched record, so a dialog that reset a field to its default
    // would be noticed.
    info.szArchive = "/a/open.zip";
    info.Files = archivers::FileList::literal({"kept"});
    info.startOptions.addMode = 2;
    info.startOptions.speed = info.startOptions.move = info.startOptions.newerOnly = info.fExSel = true;
    info.iAction = app::ACTION_MOVE;
    // Taken before the dialog opens, so a change made while it is being built counts as well as
    // one made on Cancel.
    const auto before = optionFields(info);

    open(GetParam().id, GetParam().proc);
    cancel();
    EXPECT_EQ(result(), 0);
    EXPECT_TRUE(optionFields(info) == before);
    // open() emptied these, so a value here could only come from the cancelled dialog.
    EXPECT_FALSE(addCall.choice || extractCall.choice || deleteCall.choice || newCall.name);
    EXPECT_FALSE(profileWritten());
    EXPECT_TRUE(boxes.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Dialogs, EveryDialog, ::testing::ValuesIn(kDialogs),
                         [](const auto &param) { return std::string(param.param.name); });

// limit is the number of characters the field accepts from the keyboard.
struct LimitCase {
    const char *name;
    ULONG dialogId;
    WindowProc proc;
    ULONG field;
    int limit;
};

void PrintTo(const LimitCase &c, std::ostream *out) { *out << c.name; }

// The limits are not uniform: names to add may take 1024 characters, the new archive's name 255
// and the others 256.
const LimitCase kLimits[] = {
    {"AddFilesNames", dialogs::IDW_ADDFILES, dialogs::wpidw_AddFilesDlg, dialogs::add_dialog::ID_FILES, 1024},
    {"DeleteFilesNames", dialogs::IDW_DELETEFILES, dialogs::wpidw_DeleteFilesDlg, dialogs::delete_dialog::ID_NAMES, 256},
    {"ExtractTarget", dialogs::IDW_EXTRACTFILES, dialogs::wpidw_ExtractFilesDlg, dialogs::extract_dialog::ID_TARGET, 256},
    {"Zipper", dialogs::IDW_ARCHIVERS, dialogs::wpidw_ArchiversDlg, dialogs::archivers_dialog::ID_ZIPPER, 256},
    {"UnZipper", dialogs::IDW_ARCHIVERS, dialogs::wpidw_ArchiversDlg, dialogs::archivers_dialog::ID_UNZIPPER, 256},
    {"LHAer", dialogs::IDW_ARCHIVERS, dialogs::wpidw_ArchiversDlg, dialogs::archivers_dialog::ID_LHAER, 256},
    {"LhaLister", dialogs::IDW_ARCHIVERS, dialogs::wpidw_ArchiversDlg, dialogs::archivers_dialog::ID_LHA_LISTER, 256},
    {"LhSeFile", dialogs::IDW_ARCHIVERS, dialogs::wpidw_ArchiversDlg, dialogs::archivers_dialog::ID_LHSE_FILE, 256},
    {"NewArchiveName", dialogs::IDW_NEWARCHIVE, dialogs::wpidw_NewArchiveDlg, dialogs::newarchive::ID_NAME, 255},
};

class TextLimit : public DialogTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(TextLimit, FieldRefusesTypingBeyondItsLimit) {
    const LimitCase &c = GetParam();
    open(c.dialogId, c.proc);
    // Three characters more than allowed are typed, 1027 for a limit of 1024, and the surplus must
    // be dropped. The text goes in key by key because the limit is one on typing; the Add dialog
    // shows longer dropped names whole.
    type(c.field, std::string(static_cast<std::size_t>(c.limit) + 3, 'x'));
    // x takes one byte in UTF-8, so the size of the string equals the number of characters.
    EXPECT_EQ(text(c.field).size(), static_cast<std::size_t>(c.limit));
}

INSTANTIATE_TEST_SUITE_P(Dialogs, TextLimit, ::testing::ValuesIn(kLimits),
                         [](const auto &param) { return std::string(param.param.name); });

TEST_F(DialogTest, ADialogWithoutTemplateIsReportedAndCountsAsCancelled) {
    // No template is registered under this id, so loading fails and runDialog() has to return
    // false, as for Cancel. The message quotes the template's symbolic name, idw_Missing, and not
    // its title.
    const platform::DlgTemplate unregistered{4242, "idw_Missing", "Missing", {}};
    EXPECT_FALSE(dialogs::runDialog(nullptr, info, unregistered, dialogs::wpidw_AddFilesDlg));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "Error");
    EXPECT_EQ(boxes.shown[0].text, "Unable to display Dialog box:\nidw_Missing");
    EXPECT_EQ(boxes.shown[0].style, kErrorStyle);
}

} // namespace
} // namespace dialogs_testing
