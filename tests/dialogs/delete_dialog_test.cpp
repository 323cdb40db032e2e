/*
 * Checks which of the three ways to delete the dialog offers, and that OK hands back exactly the
 * chosen one. makeList() puts a contents list into info before the dialog opens, and whether it
 * has a selection decides the first choice. The outcome is read from deleteCall, whose choice
 * stays empty as long as the dialog is refused or left open.
 */
#include "dialogs/delete_dialog.h"

#include "tests/dialogs/dialogs_test_support.h"

namespace dialogs_testing {
namespace {

using namespace dialogs::delete_dialog;

using archivers::FileList;

class DeleteFilesTest : public DialogTest {
protected:
    void openDelete() { open(dialogs::IDW_DELETEFILES, dialogs::wpidw_DeleteFilesDlg); }
};

TEST_F(DeleteFilesTest, WithoutASelectionTheNamesFieldIsReady) {
    // The list must exist before the dialog opens, since the offer of the selection is settled
    // while it is built.
    makeList(false);
    openDelete();
    EXPECT_FALSE(deleteCall.selectionOffered);
    EXPECT_FALSE(enabled(ID_SELECTED));
    EXPECT_TRUE(checked(ID_NAMED));
    EXPECT_EQ(dialog->focusWidget(), entry(ID_NAMES));
}

TEST_F(DeleteFilesTest, WithASelectionItIsChosen) {
    makeList(true);
    openDelete();
    EXPECT_TRUE(deleteCall.selectionOffered);
    EXPECT_TRUE(enabled(ID_SELECTED));
    EXPECT_TRUE(checked(ID_SELECTED));
}

TEST_F(DeleteFilesTest, OkSetsExactlyOneWayToDelete) {
    // closes tells whether OK ends the dialog. Only the whole archive needs an answer: with Yes
    // the choice is made, with No the dialog stays open and nothing is chosen.
    const struct {
        const char *name;
        ULONG choice;
        const char *names;
        std::optional<int> answer;
        bool closes;
        bool deleteArchive, deleteSelected;
        FileList files;
    } cases[] = {
        {"whole archive, confirmed", ID_WHOLE, "", MBID_YES, true, true, false, FileList()},
        {"whole archive, not confirmed", ID_WHOLE, "", MBID_NO, false, false, false, FileList()},
        // Each choice is a value of its own: nothing from an earlier delete
        // turns a delete of names into one of the archive.
        {"typed names", ID_NAMED, "a.txt \"b c.txt\"", std::nullopt, true, false, false,
         FileList::typed("a.txt \"b c.txt\"")},
        {"the selection", ID_SELECTED, "", std::nullopt, true, false, true, FileList()},
    };
    // One list with a selection serves all rounds, so that ID_SELECTED is enabled whenever a row
    // clicks it.
    makeList(true);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        boxes.shown.clear();
        if (c.answer)
            boxes.answers = {*c.answer};
        // Opening again empties deleteCall.choice, so a value found after OK belongs to this
        // round.
        openDelete();
        click(c.choice);
        setText(ID_NAMES, c.names);
        ok();
        EXPECT_EQ(result(), c.closes ? 1 : kStillOpen);
        EXPECT_EQ(deleteCall.choice.has_value(), c.closes);
        // In the unconfirmed row there is no choice to look into.
        if (deleteCall.choice) {
            EXPECT_EQ(deleteCall.choice->wholeArchive, c.deleteArchive);
            EXPECT_EQ(deleteCall.choice->fromSelection, c.deleteSelected);
            EXPECT_EQ(deleteCall.choice->names, c.files);
        }
        if (c.answer) {
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].title, "Delete Archive");
            EXPECT_EQ(boxes.shown[0].text, "Are you sure you want to delete the whole archive?");
            EXPECT_EQ(boxes.shown[0].style, kQuestionStyle);
        } else {
            EXPECT_TRUE(boxes.shown.empty());
        }
    }
}

TEST_F(DeleteFilesTest, NoTypedNamesKeepTheDialogOpen) {
    // No list was made, so there is no selection to fall back on and OK depends on the names
    // field, where blanks alone count as nothing.
    openDelete();
    setText(ID_NAMES, "  ");
    ok();
    EXPECT_EQ(result(), kStillOpen);
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"No files specified."});
    EXPECT_FALSE(deleteCall.choice);
}

} // namespace
} // namespace dialogs_testing
