// The class's two dialogs, offscreen: centred, with the caller's caption
// and prompt, what was typed handed back whole, Cancel changing nothing.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include "shellclass/nolmex_dialogs.h"
#include "tests/shellclass/shellclass_test_support.h"

namespace {

using namespace shellclass_testing;
using nolmex::AddFilesBox;
using nolmex::InputBox;

// With this non-zero handle the boxes open. The test for missing resources passes 0 instead.
constexpr HMODULE kModule = 1;

// Compares labels without their mnemonic mark, so "&OK" is found as "OK". It returns straight
// after the click, since that may close the dialog whose buttons are being walked.
void click(QDialog *dialog, const QString &text) {
    for (auto *button : dialog->findChildren<QAbstractButton *>())
        if (button->text().remove('&') == text) {
            button->click();
            return;
        }
    ADD_FAILURE() << "no button " << text.toStdString();
}

// Halves the two sizes separately, and the rounding matters: a screen 800 wide and a frame 301
// wide give 400 - 150 = 250, whereas (800 - 301) / 2 would give 249. The screen's own origin is
// added because it need not be at zero.
void expectCentred(QDialog *d) {
    const QRect screen = d->screen()->geometry();
    const QRect frame = d->frameGeometry();
    EXPECT_EQ(frame.x(), screen.x() + screen.width() / 2 - frame.width() / 2);
    EXPECT_EQ(frame.y(), screen.y() + screen.height() / 2 - frame.height() / 2);
    EXPECT_GT(frame.x(), screen.x() + 100) << "not left at the template's position";
}

// Message boxes are collected in a vector and answered with OK, so none waits for a user. The
// handler captures the fixture itself and must therefore be removed in TearDown, before the
// fixture is destroyed.
class DialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        setMessageBoxDisplay([this](const std::string &text, const std::string &title, ULONG style) {
            boxes.push_back({text, title, style});
            return MBID_OK;
        });
    }
    void TearDown() override { setMessageBoxDisplay({}); }
    std::vector<Box> boxes;
};

TEST_F(DialogsTest, InputBoxShowsCaptionAndPromptCentred) {
    std::string text = "start";
    // The answer has to be registered before InputBox is called, because that call returns only
    // once the dialog has been answered. The checks inside therefore run while the box is open.
    answerNextDialog([](QDialog *d) {
        EXPECT_EQ(d->windowTitle(), "Extract files from archive");
        QStringList labels;
        for (auto *l : d->findChildren<QLabel *>())
            labels << l->text();
        EXPECT_TRUE(labels.contains("Specify the directory to extract to:")) << labels.join('|').toStdString();
        // The template's own prompt text must have been replaced, not merely joined by the
        // caller's.
        EXPECT_FALSE(labels.contains("<prompt>"));
        auto *entry = d->findChild<QLineEdit *>();
        EXPECT_EQ(entry->text(), "start");
        // The whole starting text is selected, so that typing replaces it.
        EXPECT_EQ(entry->selectedText(), "start");
        expectCentred(d);
        entry->setText("typed");
        click(d, "OK");
    });
    EXPECT_EQ(InputBox(kModule, HWND_DESKTOP, "Extract files from archive", "Specify the directory to extract to:",
                       &text, 255),
              nolmex::DID_OK);
    EXPECT_EQ(text, "typed");
}

// Sends key presses instead of setting the text, so the limit is tested the way a user meets it:
// of 300 letters typed, 255 come back. An empty entry is a valid answer too: it replaces "old" and
// still returns DID_OK.
TEST_F(DialogsTest, InputBoxHandsBackAllItAccepts) {
    const struct {
        const char *what;
        std::string typed;
        std::string back;
    } cases[] = {
        {"255 characters", std::string(255, 'a'), std::string(255, 'a')},
        {"more than it accepts", std::string(300, 'b'), std::string(255, 'b')},
        {"nothing", "", ""},
    };
    for (const auto &c : cases) {
        std::string text = "old";
        answerNextDialog([&c](QDialog *d) {
            auto *entry = d->findChild<QLineEdit *>();
            // Removes "old" first, so the result consists of typed characters alone.
            entry->clear();
            QTest::keyClicks(entry, QString::fromStdString(c.typed));
            click(d, "OK");
        });
        EXPECT_EQ(InputBox(kModule, HWND_DESKTOP, "Add files to archive", "Specify the files you wish to add:", &text,
                           255),
                  nolmex::DID_OK)
            << c.what;
        EXPECT_EQ(text, c.back) << c.what;
    }
}

TEST_F(DialogsTest, InputBoxCancelKeepsTheText) {
    std::string text = "kept";
    answerNextDialog([](QDialog *d) {
        // The entry really changes before Cancel, so an unchanged string shows that nothing is
        // copied back on that path.
        d->findChild<QLineEdit *>()->setText("changed");
        click(d, "Cancel");
    });
    EXPECT_EQ(InputBox(kModule, HWND_DESKTOP, "t", "p", &text, 255), nolmex::DID_CANCEL);
    EXPECT_EQ(text, "kept");
}

// Each row switches both controls away from their preset. Values 0 and 1 under Cancel would become
// 1 and 1 if they were wrongly stored, so that row expects the old 0 and 0. The last row turns 0
// and 1 into 1 and 0, which would reveal the two values being mixed up.
TEST_F(DialogsTest, AddFilesBoxPreselectsAndReadsBackOnOkOnly) {
    const struct {
        const char *what;
        ULONG add, saveDirs;
        bool pressOk;
        ULONG addAfter, saveAfter;
    } cases[] = {
        {"add, keep folders, OK after switching both", 1, 1, true, 0, 0},
        {"move, no folders, Cancel after switching both", 0, 0, false, 0, 0},
        {"move, keep folders, OK after switching both", 0, 1, true, 1, 0},
    };
    for (const auto &c : cases) {
        ULONG add = c.add, saveDirs = c.saveDirs;
        answerNextDialog([&c](QDialog *d) {
            EXPECT_EQ(d->windowTitle(), "Add files to archive");
            expectCentred(d);
            QRadioButton *addButton = nullptr, *moveButton = nullptr;
            // The radio button not labelled "Add files" is taken as the move button, which holds
            // as long as the dialog has just these two.
            for (auto *r : d->findChildren<QRadioButton *>())
                (r->text() == "Add files" ? addButton : moveButton) = r;
            auto *save = d->findChild<QCheckBox *>();
            EXPECT_EQ(addButton->isChecked(), c.add != 0) << c.what;
            EXPECT_EQ(moveButton->isChecked(), c.add == 0) << c.what;
            EXPECT_EQ(save->isChecked(), c.saveDirs != 0) << c.what;
            (c.add ? moveButton : addButton)->setChecked(true);
            save->setChecked(!save->isChecked());
            click(d, c.pressOk ? "OK" : "Cancel");
        });
        EXPECT_EQ(AddFilesBox(kModule, HWND_DESKTOP, &add, &saveDirs), c.pressOk ? nolmex::DID_OK : nolmex::DID_CANCEL);
        EXPECT_EQ(add, c.addAfter) << c.what;
        EXPECT_EQ(saveDirs, c.saveAfter) << c.what;
    }
}

// Module 0 makes both boxes fail before any dialog is answered. Each must return DID_ERROR, leave
// the caller's values alone and report once, in the order of the calls.
TEST_F(DialogsTest, WithoutTheLibrarysResourcesEachBoxSaysSo) {
    ULONG add = 1, saveDirs = 0;
    EXPECT_EQ(AddFilesBox(0, HWND_DESKTOP, &add, &saveDirs), nolmex::DID_ERROR);
    EXPECT_EQ(add, 1u);
    EXPECT_EQ(saveDirs, 0u);
    std::string text = "kept";
    EXPECT_EQ(InputBox(0, HWND_DESKTOP, "t", "p", &text, 255), nolmex::DID_ERROR);
    EXPECT_EQ(text, "kept");
    // Fatal, because the next lines index both entries.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "There was an error displaying the IDD_ADDFILES dialog box.");
    EXPECT_EQ(boxes[1].text, "There was an error displaying the IDD_INPUTBOX dialog box.");
    for (const Box &b : boxes) {
        EXPECT_EQ(b.title, "Resource error");
        EXPECT_EQ(b.style, 0x4040u);
    }
}

// No answer is registered, as no dialog may open. The empty message list tells this result apart
// from the resource error, which would also have reported itself.
TEST_F(DialogsTest, InputBoxOfLengthZeroShowsNothing) {
    std::string text = "kept";
    EXPECT_EQ(InputBox(kModule, HWND_DESKTOP, "t", "p", &text, 0), 0xFFFFu);
    EXPECT_EQ(text, "kept");
    EXPECT_TRUE(boxes.empty());
}

} // namespace
