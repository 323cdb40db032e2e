/*
 * Drives the add-files dialog the way a user would and checks the choice it hands back. The
 * fixture opens the dialog through the shared addCall, which carries dropped names in and the
 * resulting choice out. A test then clicks controls or fills the name field, presses OK, and reads
 * the dialog's result and that choice. Input has to be placed in addCall before opening, and the
 * choice can be read only after an OK that was accepted. The last test also answers the nested
 * file dialogs, using a timer started beforehand.
 */
#include "dialogs/add_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <filesystem>

#include "tests/dialogs/dialogs_test_support.h"

namespace dialogs_testing {
namespace {

using namespace dialogs::add_dialog;

using archivers::FileList;

class AddFilesTest : public DialogTest {
protected:
    void openAdd() { open(dialogs::IDW_ADDFILES, dialogs::wpidw_AddFilesDlg); }
    void openDropped(const FileList &names) {
        // Set before opening, so the dialog finds the names when it fills its field.
        addCall.dropped = names;
        openAdd();
    }
    // The names OK chose; nullopt while nothing is chosen.
    std::optional<FileList> chosenNames() const {
        // Copies the names out, so a test can compare them, or their absence, without
        // dereferencing an empty choice.
        return addCall.choice ? std::optional<FileList>(addCall.choice->names) : std::nullopt;
    }
    // Dereferences without a check, so call it only once OK has produced a choice.
    const dialogs::AddChoice &choice() const { return *addCall.choice; }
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
    for (const bool edit : {false, true}) {
        SCOPED_TRACE(edit ? "edited" : "as dropped");
        openDropped(dropped);
        EXPECT_EQ(dialog->windowTitle().toStdString(), "Add dropped files");
        // Only the name containing a blank gains quotes; the star and the leading dash are shown
        // unchanged.
        EXPECT_EQ(text(ID_FILES), "\"/d/a file.txt\" /d/b*.txt /d/-x");
        // Stored relative to the folder they came from; no folder among them.
        EXPECT_TRUE(checked(ID_STORE));
        EXPECT_FALSE(checked(ID_COLLECT));
        EXPECT_FALSE(info.Files) << "the dialog takes the dropped names over";
        if (edit)
            QTest::keyClicks(entry(ID_FILES), " *.log");
        ok();
        EXPECT_EQ(result(), 1);
        // An untouched field must give back the literal list, while one extra typed word makes the
        // whole text count as typed, the dropped names included.
        EXPECT_EQ(chosenNames(), edit ? FileList::typed("\"/d/a file.txt\" /d/b*.txt /d/-x *.log") : dropped);
    }
}

// A dropped folder is added whole, under its own name.
TEST_F(AddFilesTest, ADroppedFolderCollectsItsSubdirectories) {
    // Both entries are created on disk because the cases pass plain path strings, which do not
    // themselves say which one is a folder.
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
        EXPECT_EQ(choice().collect, c.collect);
        EXPECT_TRUE(choice().storePaths);
    }
}

TEST_F(AddFilesTest, DroppedNamesLongerThanTheLimitAreShownWhole) {
    // Each name is 3 + 700 = 703 characters, so with the separating blank the field has to hold
    // 1407.
    const FileList dropped = FileList::literal({"/d/" + std::string(700, 'a'), "/d/" + std::string(700, 'b')});
    openDropped(dropped);
    EXPECT_EQ(text(ID_FILES), dropped.text());
    ok();
    EXPECT_EQ(chosenNames(), dropped);
}

TEST_F(AddFilesTest, NothingToAddKeepsTheDialogOpen) {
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
        // Cleared for each case, since the check below expects exactly one message box.
        boxes.shown.clear();
        // Drops what an earlier case may have left, so that openAdd() really opens without dropped
        // names.
        addCall.dropped.reset();
        if (c.dropped)
            openDropped(*c.dropped);
        else
            openAdd();
        if (c.typed)
            setText(ID_FILES, c.typed);
        ok();
        EXPECT_EQ(result(), kStillOpen);
        // Asserted rather than expected, because the lines below index the first box.
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].title, "Error");
        EXPECT_EQ(boxes.shown[0].text, "No files specified.");
        EXPECT_EQ(boxes.shown[0].style, kErrorStyle);
        EXPECT_FALSE(chosenNames());
    }
}

TEST_F(AddFilesTest, OkTakesTheTypedNamesAndTheOptions) {
    const struct {
        // Clicks toggle from the opening state: ID_STORE starts checked, so clicking it in the
        // third case turns storePaths off, while ID_COLLECT starts clear and is turned on.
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
        openAdd();
        for (ULONG id : c.clicks)
            click(id);
        type(ID_FILES, "*.txt \"my notes.txt\"");
        ok();
        // Stops here on failure, since choice() below would dereference an empty optional.
        ASSERT_EQ(result(), 1);
        EXPECT_EQ(chosenNames(), FileList::typed("*.txt \"my notes.txt\""));
        // The quoted name counts as one despite its blank, giving two names rather than three.
        EXPECT_EQ(choice().names.names().size(), 2u);
        EXPECT_EQ(choice().addMode, c.addMode);
        EXPECT_EQ(choice().speed, c.speed);
        EXPECT_EQ(choice().collect, c.collect);
        EXPECT_EQ(choice().storePaths, c.storePaths);
        EXPECT_EQ(choice().move, c.move);
        EXPECT_EQ(choice().move ? app::ACTION_MOVE : app::ACTION_ADD, c.action);
        EXPECT_FALSE(choice().eas);
    }
}

// Answers the next file dialog as a user does: in the folder, the names
// typed into its name field, then OK; with no names, Cancel.
void answerFileDialog(const std::filesystem::path &folder, const QString &typed) {
    // Must be called before the click that opens the chooser, because that click does not return
    // until the chooser closes. The timer polls from within the chooser's own event loop, and the
    // lambda captures by value since this function has returned by then.
    auto *timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, folder, typed] {
        auto *chooser = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        // Other modal widgets, such as the add dialog itself, are passed over until a visible file
        // dialog is on top.
        if (!chooser || !chooser->isVisible())
            return;
        // Stopped before answering so that one call answers one dialog; deletion is deferred
        // because the timer's own signal is still being delivered.
        timer->stop();
        timer->deleteLater();
        if (typed.isEmpty()) {
            chooser->reject();
            return;
        }
        chooser->setDirectory(QString::fromStdString(folder.string()));
        chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(typed);
        // accept() is protected in QFileDialog but public in QDialog, and being virtual it still
        // runs the file dialog's override.
        static_cast<QDialog *>(chooser)->accept(); // QFileDialog::accept, as its OK button does
    });
    timer->start();
}

// The desktop's own dialogs, offscreen: "Select..." takes several files,
// "Folder..." a folder, and each pick joins what the field holds; a
// cancelled pick changes nothing. Each is stored from its own folder.
TEST_F(AddFilesTest, SelectAndFolderAddSeveralFilesAndFoldersToWhatIsThere) {
    const std::filesystem::path pick = dir.path() / "pick";
    testing_support::writeFile(pick / "a.txt", "a");
    testing_support::writeFile(pick / "b c.txt", "b");
    std::filesystem::create_directories(pick / "new folder");
    dialogs::setFolderChooser({}); // the desktop's own, answered below
    openAdd();
    EXPECT_EQ(button(ID_SELECT_FOLDER)->text().toStdString(), "Fol&der...");
    setText(ID_FILES, "typed*.txt");
    answerFileDialog(pick, QStringLiteral("\"a.txt\" \"b c.txt\""));
    click(ID_SELECT);
    answerFileDialog(pick, QStringLiteral("new folder"));
    click(ID_SELECT_FOLDER);
    // An empty string makes the helper reject the chooser, so this third pick must add nothing.
    answerFileDialog(pick, QString());
    click(ID_SELECT);
    const std::string p = pick.string();
    EXPECT_EQ(text(ID_FILES), "typed*.txt " + p + "/a.txt \"" + p + "/b c.txt\" \"" + p + "/new folder\"");
    ok();
    FileList expected = FileList::typed("typed*.txt");
    // Picked entries are expected as a bare name plus the folder p, although the field shows them
    // as full paths.
    for (const std::string name : {"a.txt", "b c.txt", "new folder"})
        expected.add({name, true, p});
    EXPECT_EQ(chosenNames(), expected);
}

} // namespace
} // namespace dialogs_testing
