// Encrypted entries in the real window: archives made by the real zip and
// 7z with plain and encrypted entries side by side; the lock, its tool tip
// and the spoken word on exactly the encrypted rows, in the flat list and
// in the folder view; and the Add dialog's choice carried into the request.
#include <QAbstractButton>
#include <QIcon>
#include <QImage>

#include "core/settings.h"
#include "dialogs/add_dialog.h"
#include "gui_fixture.h"
#include "platform/painter.h"
#include "resources/tool_icons.h"
#include "window/commands.h"
#include "window/contents_view.h"

namespace gui_testing {
namespace {

using testing_support::writeFile;

constexpr ULONG kFolderViewCommand = 209;

// Two plain and two encrypted entries, one of each in a folder. The
// password goes on the command line here only to make the fixture.
struct MixedArchive {
    const char *name;
    const char *makePlain;     // run in the work folder
    const char *makeEncrypted; // adds the encrypted entries
};

constexpr MixedArchive kMixed[] = {
    {"mixed.zip", "zip -q mixed.zip plain.txt docs/readme.txt",
     "zip -q -P fixture-pw mixed.zip secret.txt docs/hidden.txt"},
    {"mixed.7z", "7z a -bd mixed.7z plain.txt docs/readme.txt >/dev/null",
     "7z a -bd -pfixture-pw mixed.7z secret.txt docs/hidden.txt >/dev/null"},
};

QImage imageOf(const QVariant &decoration) {
    return qvariant_cast<QIcon>(decoration).pixmap(16, 16).toImage();
}

class EncryptedRowsTest : public MainWindowTest {
protected:
    std::string makeMixed(const MixedArchive &a) {
        for (const char *file : {"plain.txt", "docs/readme.txt", "secret.txt", "docs/hidden.txt"})
            writeFile(work / file, std::string(file).append("\n"));
        testing_support::ScopedCwd inWork(work.path());
        EXPECT_EQ(std::system(a.makePlain), 0);
        EXPECT_EQ(std::system(a.makeEncrypted), 0);
        return work / a.name;
    }

    // Each shown row's first column by its name: the entries whose row
    // carries the lock (checked by its image, tool tip and spoken text).
    std::set<std::string> lockedRows(const QAbstractItemModel &model) {
        const QImage lock = platform::iconOfBitmap(resources::BMP_LOCKED).pixmap(16, 16).toImage();
        EXPECT_FALSE(lock.isNull());
        std::set<std::string> locked;
        for (int place = 0; place < model.rowCount(); ++place) {
            const QModelIndex cell = model.index(place, 0);
            const std::string name = cell.data().toString().toStdString();
            const bool tip = cell.data(Qt::ToolTipRole).toString().toStdString() == app::kEncryptedTip;
            const bool image = imageOf(cell.data(Qt::DecorationRole)) == lock;
            const std::string spoken = cell.data(Qt::AccessibleTextRole).toString().toStdString();
            EXPECT_EQ(tip, image) << name;
            EXPECT_EQ(tip, spoken == std::string(name).append(", encrypted")) << name << ": " << spoken;
            EXPECT_FALSE(cell.data(Qt::DecorationRole).isNull()) << name << ": every row keeps an image";
            if (tip)
                locked.insert(name);
        }
        return locked;
    }
};

TEST_F(EncryptedRowsTest, OnlyTheEncryptedEntriesShowTheLockInBothLists) {
    start({});
    for (const MixedArchive &a : kMixed) {
        SCOPED_TRACE(a.name);
        answers.push_back(makeMixed(a));
        command(app::CMD_OPEN);
        // 7z's listing holds the flags; ZIP's come with a second run after the rows.
        ASSERT_TRUE(waitUntil([&] { return idle() && status() == "Ready" && title().find(a.name) != std::string::npos; }));
        ASSERT_EQ(rows(), 4);
        EXPECT_EQ(lockedRows(*list()->model()), (std::set<std::string>{"secret.txt", "docs/hidden.txt"}));
        // Archiver output still shows the listing, not the second run.
        EXPECT_NE(info().szLastCommand.find(a.name), std::string::npos) << info().szLastCommand;
        EXPECT_EQ(info().szLastCommand.find(" -Z "), std::string::npos) << info().szLastCommand;

        if (app::readSetting(program->ini, app::settings::kFolderView) == 0)
            command(kFolderViewCommand);
        auto *pane = dynamic_cast<QWidget *>(info().hWndClient)->findChild<QWidget *>("pelzorFolderView");
        ASSERT_TRUE(pane && pane->isVisible());
        auto *folderList = dynamic_cast<ListBox *>(pane->findChild<QTreeView *>());
        ASSERT_NE(folderList, nullptr);
        // The folder's own row shows no lock; the entry inside it does.
        EXPECT_EQ(lockedRows(*folderList->model()), (std::set<std::string>{"secret.txt"}));
        int docs = -1;
        for (int place = 0; place < folderList->model()->rowCount(); ++place)
            if (folderList->model()->index(place, 0).data().toString() == "docs/")
                docs = place;
        ASSERT_GE(docs, 0);
        folderList->selectionModel()->setCurrentIndex(folderList->model()->index(docs, 0),
                                                      QItemSelectionModel::NoUpdate);
        QTest::keyClick(folderList, Qt::Key_Return);
        ASSERT_TRUE(waitUntil([&] { return folderList->model()->rowCount() == 2; }));
        EXPECT_EQ(lockedRows(*folderList->model()), (std::set<std::string>{"hidden.txt"}));
    }
}

// A re-list after a change marks again: deleting the plain entry leaves the
// encrypted one locked.
TEST_F(EncryptedRowsTest, TheLockComesBackAfterTheListIsMadeAgain) {
    const std::string archive = makeMixed(kMixed[0]);
    start({archive});
    ASSERT_TRUE(waitUntil([this] { return idle() && rows() >= 4 && !lockedRows(*list()->model()).empty(); }));
    for (int row = 0; row < rows(); ++row)
        WinSendMsg(info().hList, LM_SELECTITEM, row, app::entryNameOfRow(info(), row) == "plain.txt");
    boxes.yesNoAnswer = MBID_YES;
    answerDialog([](HWND d) { WinCheckButton(d, 4, true); }); // the selected files
    command(app::CMD_DELETE);
    ASSERT_TRUE(waitUntil([&] { return idle() && rows() == 3 && status() == "Deleted 1 entry from " + archive; }));
    EXPECT_EQ(entriesOf(archive), (std::set<std::string>{"secret.txt", "docs/readme.txt", "docs/hidden.txt"}));
    EXPECT_EQ(lockedRows(*list()->model()), (std::set<std::string>{"secret.txt", "docs/hidden.txt"}));
}

// The Add dialog's encryption for the open archive's back-end: what it
// says, whether names can be hidden, and the request its choice builds.
TEST_F(MainWindowTest, TheAddDialogOffersTheEncryptionOfTheArchivesBackEnd) {
    using namespace dialogs::add_dialog;
    const struct {
        const char *archive;
        bool canEncrypt;
        bool canHideNames;
        const char *noteSays; // in the note (and, when off, the tool tip)
    } cases[] = {
        {"new.zip", true, false, "weak"},
        {"new.7z", true, true, "AES-256"},
        {"new.tar.gz", false, false, "cannot be encrypted"},
    };
    start({});
    writeFile(work / "a.txt", "a\n");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.archive);
        info().szArchive = work / c.archive;
        std::optional<app::AddRequest> request;
        answerDialog([&](HWND d) {
            const auto widget = [d](ULONG id) { return dynamic_cast<QWidget *>(WinWindowFromID(d, id)); };
            const auto box = [d](ULONG id) { return dynamic_cast<QAbstractButton *>(WinWindowFromID(d, id)); };
            const std::string note = WinQueryDlgItemText(d, ID_ENCRYPTION_NOTE);
            EXPECT_NE(note.find(c.noteSays), std::string::npos) << note;
            EXPECT_EQ(widget(ID_ENCRYPT)->isEnabled(), c.canEncrypt);
            EXPECT_FALSE(box(ID_ENCRYPT)->isChecked()) << "off until asked for";
            const std::string tip = widget(ID_ENCRYPT)->toolTip().toStdString();
            EXPECT_EQ(tip.find(c.noteSays) != std::string::npos, !c.canEncrypt) << tip;
            EXPECT_EQ(widget(ID_ENCRYPT_NAMES)->isVisibleTo(widget(ID_ENCRYPT)->window()), c.canHideNames);
            EXPECT_FALSE(widget(ID_ENCRYPT_NAMES)->isEnabled()) << "only while encrypting";
            if (c.canEncrypt)
                box(ID_ENCRYPT)->click();
            EXPECT_EQ(widget(ID_ENCRYPT_NAMES)->isEnabled(), c.canHideNames);
            if (c.canHideNames) {
                box(ID_ENCRYPT_NAMES)->click();
                // Not encrypting any more: the names cannot be hidden either.
                box(ID_ENCRYPT)->click();
                EXPECT_FALSE(widget(ID_ENCRYPT_NAMES)->isEnabled());
                EXPECT_FALSE(box(ID_ENCRYPT_NAMES)->isChecked());
                box(ID_ENCRYPT)->click();
                box(ID_ENCRYPT_NAMES)->click();
            }
            WinSetDlgItemText(d, ID_FILES, work / "a.txt");
        });
        std::optional<dialogs::AddChoice> choice = dialogs::askAddFiles(window.client, info());
        ASSERT_TRUE(choice);
        EXPECT_EQ(choice->encrypt, c.canEncrypt);
        EXPECT_EQ(choice->encryptNames, c.canHideNames);
        const app::AddRequest built = app::addRequest(info(), std::move(*choice));
        EXPECT_EQ(built.archive, info().szArchive);
        EXPECT_EQ(built.options.encrypt, c.canEncrypt);
        EXPECT_EQ(built.options.encryptNames, c.canHideNames);
    }
}

} // namespace
} // namespace gui_testing
