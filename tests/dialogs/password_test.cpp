/*
 * Opens the password dialog on different questions and checks what it shows, when OK is available
 * and what it hands back. The fixture does not use open(): it passes a PasswordCall that carries
 * the question in and the answer out, and the tests read the answer from there after OK or Cancel.
 * For an existing archive one field is enough; for a new password the confirmation field takes
 * part as well.
 */
#include "dialogs/password.h"

#include <cstring>

#include "tests/dialogs/dialogs_test_support.h"

namespace dialogs_testing {
namespace {

using namespace dialogs::password;

class PasswordDialogTest : public DialogTest {
protected:
    void openFor(archivers::PasswordQuestion question) {
        // A fresh call for each opening, so an answer from the round before cannot pass for this
        // one's. The dialog gets a pointer to the member, which is why it is not a local variable.
        call = dialogs::PasswordCall();
        call.info = &info;
        call.question = std::move(question);
        dialog.reset(WinLoadDlg(HWND_DESKTOP, nullptr, dialogs::passwordDialog.procedure, 0, dialogs::IDW_PASSWORD,
                                &call));
        ASSERT_TRUE(dialog);
        // Set by hand so that a dialog ended by neither button can be told from OK and Cancel.
        dialog->setResult(kStillOpen);
    }
    // isHidden() asks whether the widget itself was hidden. isVisible() would also be false for
    // every control of a dialog that is not on the screen.
    bool hidden(ULONG id) const { return dynamic_cast<QWidget *>(WinWindowFromID(dialog.get(), id))->isHidden(); }
    std::string label(ULONG id) const { return WinQueryDlgItemText(dialog.get(), id); }
    std::string answer() const {
        // Built from data and size, so the comparison covers the exact bytes and needs no
        // terminator.
        return call.answer ? std::string(call.answer->data(), call.answer->size()) : "<none>";
    }

    dialogs::PasswordCall call;
};

// What the dialog shows for each kind of question.
TEST_F(PasswordDialogTest, ShowsTheQuestion) {
    // The question's values are the archive, the entry, whether the last password was wrong, and
    // whether a new one is wanted. The second row also shows that quotes around the archive's path
    // are dropped.
    const struct {
        archivers::PasswordQuestion question;
        const char *archiveLine;
        bool entryShown;
        bool wrongShown;
        bool confirmShown;
    } cases[] = {
        {{"/a/b c.zip", "", false, false}, "Archive: /a/b c.zip", false, false, false},
        {{"\"/a/b c.zip\"", "dir/s.txt", true, false}, "Archive: /a/b c.zip", true, true, false},
        {{"/a/new.7z", "", false, true}, "A password to encrypt what is added to /a/new.7z", false, false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.archiveLine);
        openFor(c.question);
        EXPECT_EQ(label(ID_ARCHIVE), c.archiveLine);
        EXPECT_EQ(hidden(ID_ENTRY), !c.entryShown);
        if (c.entryShown) {
            EXPECT_EQ(label(ID_ENTRY), "Entry: " + c.question.entry);
        }
        EXPECT_EQ(hidden(ID_WRONG), !c.wrongShown);
        EXPECT_EQ(hidden(ID_CONFIRM), !c.confirmShown);
        EXPECT_EQ(hidden(ID_CONFIRM_LABEL), !c.confirmShown);
        EXPECT_EQ(entry(ID_PASSWORD)->echoMode(), QLineEdit::Password);
        EXPECT_EQ(enabled(DID_OK), !c.question.newPassword) << "a new password must be typed first";
    }
}

// The answer leaves as a Secret, byte for byte (UTF-8), and the fields are
// empty afterwards, whether OK or Cancel ended the dialog.
TEST_F(PasswordDialogTest, HandsTheAnswerOverAndEmptiesTheFields) {
    for (const ULONG button : {DID_OK, DID_CANCEL}) {
        SCOPED_TRACE(button);
        openFor({"/a.zip", "s.txt", false, false});
        type(ID_PASSWORD, "s cr\\et!");
        // One character but two bytes in UTF-8, so the answer expected below is 8 + 2 = 10 bytes
        // long.
        entry(ID_PASSWORD)->insert(QString::fromUtf8("\xC3\xA9"));
        command(button);
        EXPECT_EQ(result(), static_cast<int>(button));
        EXPECT_EQ(answer(), button == DID_OK ? "s cr\\et!\xC3\xA9" : "<none>");
        EXPECT_TRUE(entry(ID_PASSWORD)->text().isEmpty());
        // An empty text is not enough: QLineEdit can keep a cleared text in its undo history, from
        // where the password could be brought back.
        EXPECT_FALSE(entry(ID_PASSWORD)->isUndoAvailable()) << "no undo step keeps the text";
    }
}

TEST_F(PasswordDialogTest, ShowPasswordUnmasksBothFields) {
    // Asks for a new password because that question shows the confirmation field too; one box must
    // switch both.
    openFor({"/a.7z", "", false, true});
    click(ID_SHOW);
    EXPECT_EQ(entry(ID_PASSWORD)->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(entry(ID_CONFIRM)->echoMode(), QLineEdit::Normal);
    click(ID_SHOW);
    EXPECT_EQ(entry(ID_PASSWORD)->echoMode(), QLineEdit::Password);
    EXPECT_EQ(entry(ID_CONFIRM)->echoMode(), QLineEdit::Password);
}

// A new password: OK only once both fields hold the same, non-empty text;
// an OK before that leaves the dialog open.
TEST_F(PasswordDialogTest, NewPasswordIsTypedTwice) {
    // The mismatches include an equal length with another last letter (abd) and a longer text that
    // begins with the first one (abcd).
    const struct {
        const char *first;
        const char *second;
        bool accepted;
    } cases[] = {
        {"", "", false},
        {"abc", "", false},
        {"abc", "abd", false},
        {"abc", "abcd", false},
        {"abc", "abc", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.first) + "/" + c.second);
        openFor({"/a.7z", "", false, true});
        type(ID_PASSWORD, c.first);
        type(ID_CONFIRM, c.second);
        EXPECT_EQ(enabled(DID_OK), c.accepted);
        // Sent even while the button is disabled: the command has to make the same check itself,
        // because it can arrive without the button.
        ok();
        EXPECT_EQ(result(), c.accepted ? 1 : kStillOpen);
        EXPECT_EQ(answer(), c.accepted ? c.first : "<none>");
        if (c.accepted) {
            EXPECT_TRUE(entry(ID_PASSWORD)->text().isEmpty());
            EXPECT_TRUE(entry(ID_CONFIRM)->text().isEmpty());
        }
    }
}

} // namespace
} // namespace dialogs_testing
