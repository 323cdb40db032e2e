/*
 * Drives the extract dialog through its controls and checks what they show and the ExtractChoice
 * that OK leaves in extractCall.choice. The list, the stored setting and the archive's data are
 * put in place before the dialog opens, because its first state depends on them; queued answers
 * for the message boxes and the folder chooser must be there before the click that needs them.
 * result() is 1 once OK was accepted and kStillOpen while the dialog stays, and a refused OK
 * leaves no choice behind. Directories are real ones under dir, so the file system itself shows
 * what was created and when.
 */
#include "platform/file_dialog.h"
#include "dialogs/extract_dialog.h"

#include <filesystem>

#include "tests/dialogs/dialogs_test_support.h"

namespace dialogs_testing {
namespace {

using namespace dialogs::extract_dialog;

using archivers::FileList;
namespace fs = std::filesystem;

class ExtractFilesTest : public DialogTest {
protected:
    void openExtract() { open(dialogs::IDW_EXTRACTFILES, dialogs::wpidw_ExtractFilesDlg); }
};

TEST_F(ExtractFilesTest, OpensOnTheSelectionAndTheSetDirectory) {
    fs::create_directories(dir / "cwd");
    // The working directory must change before the table is built: the first two rows store
    // fs::current_path() as the text they expect.
    testing_support::ScopedCwd cwd(dir.path() / "cwd");
    const struct {
        const char *name;
        bool list, selection;
        // An absent setting and an empty one both fall back to the current directory. The nullopt
        // row comes first because no row removes ExtractDir again.
        std::optional<std::string> setting;
        std::string shown;
        bool createEnabled;
    } cases[] = {
        {"no list, no setting", false, false, std::nullopt, fs::current_path().string(), false},
        {"nothing selected, empty setting", true, false, "", fs::current_path().string(), false},
        {"a selection, a missing directory", true, true, dir / "out", dir / "out", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The list of the row before must go, and info.hList with it, or a row without a list
        // would open on a deleted one.
        delete list;
        list = nullptr;
        info.hList = nullptr;
        if (c.list)
            makeList(c.selection);
        if (c.setting)
            putSetting("ExtractDir", *c.setting);
        openExtract();
        EXPECT_EQ(extractCall.selectionOffered, c.selection);
        // Without a selection the "selected" choice is off and "all" is ticked instead; with one,
        // it is both available and preselected.
        EXPECT_EQ(enabled(ID_SELECTED), c.selection);
        EXPECT_EQ(checked(ID_SELECTED), c.selection);
        EXPECT_EQ(checked(ID_ALL), !c.selection);
        EXPECT_EQ(text(ID_TARGET), c.shown);
        EXPECT_EQ(enabled(ID_CREATE), c.createEnabled);
        EXPECT_TRUE(checked(ID_RESTORE_DIRS));
        // Restoring directories starts ticked and "newer" unticked. The EAS box is unticked and
        // disabled as well, so the choice cannot carry it.
        EXPECT_FALSE(checked(ID_NEWER) || checked(ID_EAS) || enabled(ID_EAS));
    }
}

TEST_F(ExtractFilesTest, CreateIsThereOnlyWhileTheDirectoryIsMissing) {
    openExtract();
    // The button follows the text as it is typed: an existing directory turns it off, a missing
    // one turns it on, and a successful creation turns it off again without another edit.
    type(ID_TARGET, dir.path().string());
    EXPECT_FALSE(enabled(ID_CREATE));
    type(ID_TARGET, dir / "new");
    EXPECT_TRUE(enabled(ID_CREATE));
    click(ID_CREATE);
    EXPECT_TRUE(fs::is_directory(dir / "new"));
    EXPECT_FALSE(enabled(ID_CREATE));
    EXPECT_TRUE(boxes.shown.empty());

    // Every missing level is made.
    const std::string deep = dir / "no/such/dir";
    type(ID_TARGET, deep);
    click(ID_CREATE);
    EXPECT_TRUE(fs::is_directory(deep));
    EXPECT_FALSE(enabled(ID_CREATE));
    EXPECT_TRUE(boxes.shown.empty());

    // A plain file stands where the parent directory would have to be, so the creation fails
    // whatever rights the user running the test has.
    testing_support::writeFile(dir / "file", "");
    const std::string impossible = dir / "file/sub";
    type(ID_TARGET, impossible);
    click(ID_CREATE);
    EXPECT_FALSE(fs::exists(impossible));
    // After a failure the directory is still missing, so the button stays on for another try, and
    // the error box does not end the dialog.
    EXPECT_TRUE(enabled(ID_CREATE));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Unable to create directory '" + impossible + "'.");
    EXPECT_EQ(boxes.shown[0].style, kErrorStyle);
    EXPECT_EQ(result(), kStillOpen);
}

// "Browse..." beside the field picks the folder, starting where the field
// points; cancelled, it leaves the field alone.
TEST_F(ExtractFilesTest, BrowsePutsTheChosenFolderInTheField) {
    fs::create_directories(dir / "picked");
    openExtract();
    setText(ID_TARGET, dir.path().string());
    // Two answers for two clicks: the first picks a folder, the nullopt cancels.
    chooser.answers = {dir / "picked", std::nullopt};
    click(ID_BROWSE);
    EXPECT_EQ(text(ID_TARGET), dir / "picked");
    click(ID_BROWSE);
    EXPECT_EQ(text(ID_TARGET), dir / "picked");
    EXPECT_EQ(chooser.titles, (std::vector<std::string>{platform::kSelectFolderTitle, platform::kSelectFolderTitle}));
    // The second chooser starts in the picked folder, which shows that the start is read from the
    // field at each click and not kept from the opening.
    EXPECT_EQ(chooser.initials, (std::vector<std::string>{dir.path().string(), dir / "picked"}));
    ok();
    ASSERT_EQ(result(), 1);
    EXPECT_EQ(extractCall.choice->targetDir, dir / "picked");
}

// "Files:" with nothing typed would extract every entry: OK stays off
// until the field names something, and comes back with another choice.
TEST_F(ExtractFilesTest, OkWaitsForANameUnderFiles) {
    // With a selection offered the dialog opens on a choice that needs no typed names, so OK is on
    // before ID_NAMED is clicked.
    makeList(true);
    openExtract();
    setText(ID_TARGET, dir.path().string());
    EXPECT_TRUE(enabled(DID_OK));
    click(ID_NAMED);
    EXPECT_FALSE(enabled(DID_OK));
    // Blanks count as no name, just like an empty field.
    type(ID_NAMES, "   ");
    EXPECT_FALSE(enabled(DID_OK));
    ok(); // a command that comes all the same is refused
    EXPECT_EQ(result(), kStillOpen);
    EXPECT_EQ(boxes.texts(), (std::vector<std::string>{"No files specified."}));
    EXPECT_FALSE(extractCall.choice);
    // The field still holds blanks here: OK depends on it only while "Files:" is the choice.
    click(ID_ALL);
    EXPECT_TRUE(enabled(DID_OK));
    click(ID_NAMED);
    type(ID_NAMES, "a.txt");
    EXPECT_TRUE(enabled(DID_OK));
    ok();
    ASSERT_EQ(result(), 1);
    EXPECT_EQ(extractCall.choice->names, FileList::typed("a.txt"));
}

// "Into a folder named after the archive": the archive's name less its
// endings, made unique beside what is there; proposed when the archive has
// more than one entry at its top. The folder is made by the command, once
// nothing stops the extract.
TEST_F(ExtractFilesTest, IntoAFolderNamedAfterTheArchive) {
    // Both folders exist beforehand, so photos and photos (2) are taken and the first free name
    // for photos.tar.gz is photos (3).
    fs::create_directories(dir / "out/photos");
    fs::create_directories(dir / "out/photos (2)");
    const std::string out = dir / "out";
    // The rows cover what is cut from the name: both endings of .tar.gz, an ending in capitals
    // with the rest of the name kept as it is (Notes.ZIP gives Notes), and the quotes around a
    // path with a blank.
    const struct {
        const char *name;
        std::size_t topLevel;
        const char *archive;
        bool proposed;
        bool tick; // the user changes it
        std::string target;
    } cases[] = {
        {"several at the top", 3, "/a/photos.tar.gz", true, false, out + "/photos (3)"},
        {"one at the top", 1, "/a/photos.tar.gz", false, false, out},
        {"one, ticked", 1, "/a/Notes.ZIP", false, true, out + "/Notes"},
        {"several, unticked", 2, "/a/notes.zip", true, true, out},
        {"content-typed, in quotes", 2, "\"/a/my book.epub\"", true, false, out + "/my book"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        info.szArchive = c.archive;
        extractCall.topLevelEntries = c.topLevel;
        openExtract();
        // The proposal is read before the click below, which flips it: "several, unticked" opens
        // ticked, is clicked once and extracts straight into out.
        EXPECT_EQ(checked(ID_OWN_FOLDER), c.proposed);
        setText(ID_TARGET, out);
        if (c.tick)
            click(ID_OWN_FOLDER);
        ok();
        ASSERT_EQ(result(), 1);
        EXPECT_EQ(extractCall.choice->targetDir, c.target);
        EXPECT_EQ(extractCall.choice->newFolder, c.target != out);
        // out itself exists, so the existence check counts just for the rows that name a new
        // folder. That folder must still be missing after OK, unlike a missing target typed by the
        // user, which OK creates after asking.
        EXPECT_FALSE(fs::exists(c.target) && c.target != out) << "made only by the command";
    }
}

TEST_F(ExtractFilesTest, OkSaysWhichEntriesAndHow) {
    const struct {
        const char *name;
        ULONG choice;
        const char *names;
        bool fromSelection;
        std::optional<FileList> files;
    } cases[] = {
        // Each choice is a value of its own: "All files" never keeps an
        // earlier selection's names.
        {"all files", ID_ALL, "", false, FileList()},
        {"typed names", ID_NAMED, "a.txt \"b c.txt\" *.log", false, FileList::typed("a.txt \"b c.txt\" *.log")},
        {"the selection", ID_SELECTED, "", true, FileList()},
    };
    // One list with a selection serves the three rows; without it ID_SELECTED would be disabled.
    makeList(true);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        openExtract();
        click(c.choice);
        setText(ID_NAMES, c.names);
        setText(ID_TARGET, dir.path().string());
        // One click flips each box from its opening state: "newer" goes from off to on, restoring
        // directories from on to off. The values expected below therefore differ from the
        // defaults.
        click(ID_NEWER);
        click(ID_RESTORE_DIRS);
        ok();
        ASSERT_EQ(result(), 1);
        ASSERT_TRUE(extractCall.choice);
        const dialogs::ExtractChoice &choice = *extractCall.choice;
        // A selection is reported by the flag alone: names stays equal to an empty FileList, as it
        // does for "all files".
        EXPECT_EQ(choice.fromSelection, c.fromSelection);
        EXPECT_EQ(choice.names, c.files);
        EXPECT_TRUE(choice.newerOnly);
        EXPECT_FALSE(choice.restoreDirs);
        EXPECT_FALSE(choice.eas);
        EXPECT_EQ(choice.targetDir, dir.path().string());
    }
}

TEST_F(ExtractFilesTest, AMissingTargetIsCreatedOnlyWhenTheUserAgrees) {
    testing_support::writeFile(dir / "file", "");
    // "no" and "yes" share a path, and "no" runs first: it has to leave the directory missing, or
    // "yes" would get no question.
    const struct {
        const char *name;
        std::string target;
        int answer;
        bool closes;
        std::vector<std::string> texts;
    } cases[] = {
        {"no", dir / "out", MBID_NO, false, {"Specified output directory not found. Create it?"}},
        {"yes", dir / "out", MBID_YES, true, {"Specified output directory not found. Create it?"}},
        {"yes, two levels deep: every level made", dir / "no/such", MBID_YES, true,
         {"Specified output directory not found. Create it?"}},
        {"yes, but it cannot be made", dir / "file/sub", MBID_YES, false,
         {"Specified output directory not found. Create it?", "Unable to create directory."}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        boxes.shown.clear();
        boxes.answers = {c.answer};
        openExtract();
        setText(ID_TARGET, c.target);
        ok();
        EXPECT_EQ(boxes.texts(), c.texts);
        EXPECT_EQ(boxes.shown[0].title, "Directory not found");
        EXPECT_EQ(boxes.shown[0].style, kQuestionStyle);
        // The dialog closes exactly when the directory is there afterwards; a "yes" whose creation
        // fails adds a second box and keeps the dialog open.
        EXPECT_EQ(fs::is_directory(c.target), c.closes);
        EXPECT_EQ(result(), c.closes ? 1 : kStillOpen);
        EXPECT_EQ(extractCall.choice.has_value(), c.closes) << "a dialog that stays open has set nothing";
        if (extractCall.choice) {
            EXPECT_EQ(extractCall.choice->targetDir, c.target);
        }
        std::error_code ec;
        // Removes the last level only, which is enough to make out missing again. The error code
        // keeps a path that cannot be removed, such as file/sub, from throwing.
        fs::remove(c.target, ec);
    }
}

} // namespace
} // namespace dialogs_testing
