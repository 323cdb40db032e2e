/*
 * Drives the Add dialog from opening to OK and checks what it shows and what it leaves in the info
 * record. The openers prepare info and build the dialog, the tests then click, type or set text,
 * and ok() sends the OK command. Results are read from result(), from info and from the recorded
 * message boxes. Several tests open the dialog again inside a loop while info and the recorders
 * live on, so a round clears whatever would distort its own checks.
 */
#include "dialogs/addfiles.h"

#include "tests/dialogs/dialogs_test_support.h"

namespace dialogs_testing {
namespace {

using namespace dialogs::addfiles;

using archivers::FileList;

class AddFilesTest : public DialogTest {
protected:
    void openAdd() { open(dialogs::IDW_ADDFILES, dialogs::wpidw_AddFilesDlg); }
    // The flag and the names must be in info before openAdd(), because the dialog fills its field
    // while it is being built. Nothing here clears the flag again, so a test that later opens from
    // the menu has to do so.
    void openDropped(const FileList &names) {
        info.fDropped = true;
        info.Files = names;
        openAdd();
    }
};

TEST_F(AddFilesTest, FromTheMenuAddsForSizeWithPaths) {
    openAdd();
    EXPECT_TRUE(checked(ID_ADD) && checked(ID_SIZE) && checked(ID_STORE));
    EXPECT_FALSE(checked(ID_COLLECT) || checked(ID_MOVE) || checked(ID_EAS));
    EXPECT_FALSE(enabled(ID_EAS));
    EXPECT_EQ(text(ID_FILES), "");
}

TEST_F(AddFilesTest, DroppedNamesAreShownAndStayLiteralUnlessEdited) {
    const FileList dropped = FileList::literal({"/d/a file.txt", "/d/b*.txt", "/d/-x"});
    // The list is handed over anew in each round, since opening the dialog empties info.Files.
    for (const bool edit : {false, true}) {
        SCOPED_TRACE(edit ? "edited" : "as dropped");
        openDropped(dropped);
        EXPECT_EQ(dialog->windowTitle().toStdString(), "Add dropped files");
        EXPECT_EQ(text(ID_FILES), "\"/d/a file.txt\" /d/b*.txt /d/-x");
        // Stored relative to the folder they came from; no folder among them.
        EXPECT_TRUE(checked(ID_STORE));
        EXPECT_FALSE(checked(ID_COLLECT));
        EXPECT_FALSE(info.Files) << "the dialog takes the dropped names over";
        // The keys are added to the text already there; type() would clear the field first.
        if (edit)
            QTest::keyClicks(entry(ID_FILES), " *.log");
        ok();
        EXPECT_EQ(result(), 1);
        // The field was emptied at opening, so this value was written by OK. Untouched, the
        // dropped list comes back as it was, with the * in /d/b*.txt as part of a name. Once
        // edited, the whole line counts as typed text, the dropped part included.
        EXPECT_EQ(info.Files, edit ? FileList::typed("\"/d/a file.txt\" /d/b*.txt /d/-x *.log") : dropped);
    }
}

// A dropped folder is added whole, under its own name.
TEST_F(AddFilesTest, ADroppedFolderCollectsItsSubdirectories) {
    // The folder has to exist on disk: the drop list carries only path strings, and a path does
    // not tell a folder from a file.
    std::filesystem::create_directories(dir / "Holiday Photos");
    testing_support::writeFile(dir / "a.txt", "a");
    const struct {
        const char *what;
        std::vector<std::string> dropped;
        bool collect;
    } cases[] = {
        {"files only", {dir / "a.txt"}, false},
        {"a folder among them", {dir / "a.txt", dir / "Holiday Photos"}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        openDropped(FileList::chosen(c.dropped));
        EXPECT_EQ(checked(ID_COLLECT), c.collect);
        EXPECT_TRUE(checked(ID_STORE));
        ok();
        EXPECT_EQ(info.fCollect, c.collect);
        EXPECT_TRUE(info.fStorePaths);
    }
}

TEST_F(AddFilesTest, DroppedNamesLongerThanTheLimitAreShownWhole) {
    // Each name has 703 characters, so the two together pass 1400, well beyond the 1024 the field
    // accepts from typing.
    const FileList dropped = FileList::literal({"/d/" + std::string(700, 'a'), "/d/" + std::string(700, 'b')});
    openDropped(dropped);
    EXPECT_EQ(text(ID_FILES), dropped.text());
    ok();
    EXPECT_EQ(info.Files, dropped);
}

TEST_F(AddFilesTest, NothingToAddKeepsTheDialogOpen) {
    // Without a value in dropped the dialog opens from the menu, while an empty FileList is a drop
    // that holds nothing. A null typed leaves the field as the dialog filled it.
    const struct {
        const char *name;
        std::optional<FileList> dropped;
        const char *typed;
    } cases[] = {
        {"empty field", std::nullopt, ""},
        {"only blanks", std::nullopt, "   "},
        {"empty drop", FileList(), nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Boxes and info belong to the fixture and outlive each dialog. Without this reset the
        // second round would count two boxes.
        boxes.shown.clear();
        info.Files.reset();
        info.fDropped = false;
        if (c.dropped)
            openDropped(*c.dropped);
        else
            openAdd();
        if (c.typed)
            setText(ID_FILES, c.typed);
        ok();
        EXPECT_EQ(result(), kStillOpen);
        // This stops the test before shown[0] is read from an empty vector.
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].title, "Error");
        EXPECT_EQ(boxes.shown[0].text, "No files specified.");
        EXPECT_EQ(boxes.shown[0].style, kErrorStyle);
        EXPECT_FALSE(info.Files);
    }
}

TEST_F(AddFilesTest, OkTakesTheTypedNamesAndTheOptions) {
    // The clicks start from the defaults. ID_STORE opens checked, so the click in the third row
    // turns storePaths off, and ID_MOVE also changes the action to ACTION_MOVE.
    const struct {
        std::vector<ULONG> clicks;
        int addMode;
        bool speed, collect, storePaths, move;
        int action;
    } cases[] = {
        {{}, 0, false, false, true, false, app::ACTION_ADD},
        {{ID_FRESHEN, ID_SPEED, ID_MOVE}, 1, true, false, true, true, app::ACTION_MOVE},
        {{ID_UPDATE, ID_COLLECT, ID_STORE}, 2, false, true, false, false, app::ACTION_ADD},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.clicks));
        // A new dialog must start from the defaults and not from the last round: the third row
        // expects speed off although the second round left info.fSpeed on.
        openAdd();
        for (ULONG id : c.clicks)
            click(id);
        type(ID_FILES, "*.txt \"my notes.txt\"");
        ok();
        ASSERT_EQ(result(), 1);
        EXPECT_EQ(info.Files, FileList::typed("*.txt \"my notes.txt\""));
        // The quotes keep "my notes.txt" together, so the line gives two names and not three.
        EXPECT_EQ(info.Files->names().size(), 2u);
        EXPECT_EQ(info.iAddMode, c.addMode);
        EXPECT_EQ(info.fSpeed, c.speed);
        EXPECT_EQ(info.fCollect, c.collect);
        EXPECT_EQ(info.fStorePaths, c.storePaths);
        EXPECT_EQ(info.fMove, c.move);
        EXPECT_EQ(info.iAction, c.action);
        EXPECT_FALSE(info.fEAs);
    }
}

TEST_F(AddFilesTest, SelectReplacesTheFieldWithOneLiteralName) {
    // One answer is used up per click on Select, in this order; the empty one stands for a
    // cancelled chooser.
    chooser.answers = {"/x/one.txt", "/x/two [1].txt", std::nullopt};
    openAdd();
    setText(ID_FILES, "typed.txt");
    click(ID_SELECT);
    click(ID_SELECT);
    // Only the second choice remains, as each one replaces the field's text. The quotes are there
    // because the name contains a blank.
    EXPECT_EQ(text(ID_FILES), "\"/x/two [1].txt\"");
    click(ID_SELECT); // cancelled: the field stays
    EXPECT_EQ(text(ID_FILES), "\"/x/two [1].txt\"");
    EXPECT_EQ(chooser.titles, std::vector<std::string>(3, "Select a file"));
    ok();
    // Stored by its name, from the folder it was chosen in.
    EXPECT_EQ(info.Files, FileList::chosen({"/x/two [1].txt"}));
    // The folder is split off and kept beside the name: /x/two [1].txt becomes "two [1].txt" with
    // "/x".
    EXPECT_EQ(info.Files->names().at(0), (archivers::FileName{"two [1].txt", true, "/x"}));
}

} // namespace
} // namespace dialogs_testing
