// The two keyboard schemes and what a first start proposes: the keys a user
// presses reach the commands of the scheme in force, the menus and tool
// tips name them, and a first start sets up what today's desktop programs
// do while a profile of before keeps what it had.
#include <QLineEdit>
#include <QToolTip>

#include "core/viewing.h"
#include "controls/toolbar.h"
#include "dialogs/settings_dialog.h"
#include "platform/file_helpers.h"
#include "platform/frame.h"
#include "platform/tool_tip.h"
#include "viewer/viewer.h"
#include "window/commands.h"
#include "window/folder_view.h"

#include "tests/gui/gui_fixture.h"

namespace {

using namespace gui_testing;
using platform::KeyScheme;
using testing_support::writeFile;

// Commands taken from the keys are recorded and not run (Add would open
// its dialog).
inline std::vector<ULONG> taken;
inline WindowProc passOn = nullptr;
MRESULT takeCommands(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg != WM_COMMAND)
        return passOn(hwnd, msg, mp1, mp2);
    taken.push_back(SHORT1FROMMP(mp1));
    return 0;
}

QAction *menuItem(QMenuBar *bar, ULONG id) {
    for (QAction *pullDown : bar->actions())
        if (QMenu *menu = pullDown->menu())
            for (QAction *a : menu->actions())
                if (a->data().toUInt() == id)
                    return a;
    return nullptr;
}

class KeysTest : public MainWindowTest {
protected:
    void startWith(const char *scheme) {
        if (scheme) {
            ::setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
            writeFile(config / "pelzor/Pelzor.ini", std::string("[Pelzor]\nKeyScheme=") + scheme + "\n");
        }
        start({sampleCopy()});
        ASSERT_TRUE(waitUntil([this] { return rows() == 4 && idle(); }));
    }
    // The command the key sends, as the window's accelerators take it.
    std::optional<ULONG> press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        taken.clear();
        passOn = WinSubclassWindow(window.client, takeCommands);
        window.frame->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.frame.get(), 2000)); // also after a dialog
        QTest::keyClick(window.frame.get(), key, modifiers);
        QApplication::processEvents();
        WinSubclassWindow(window.client, passOn);
        return taken.empty() ? std::nullopt : std::optional<ULONG>(taken.front());
    }
    std::string shownKey(ULONG id) {
        QAction *item = menuItem(window.frame->menuBar(), id);
        return item ? item->shortcut().toString().toStdString() : "(no item)";
    }
    std::string toolTip(LONG x) {
        auto *bar = dynamic_cast<QWidget *>(info().hWndToolbar);
        const LONG half = controls::Toolbar_ButtonSize() / 2;
        return WinQueryToolTip(bar, {controls::Toolbar_ButtonX(x) + half, 5 + half});
    }
};

struct KeyCase {
    const char *name;
    const char *scheme; // the profile's KeyScheme; nullptr: a profile without it
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    ULONG command;
};

class SchemeKeysTest : public KeysTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(SchemeKeysTest, AKeyReachesItsSchemesCommandAndTheMenuNamesIt) {
    const KeyCase &c = GetParam();
    startWith(c.scheme);
    EXPECT_EQ(press(c.key, c.modifiers), c.command);
    const QKeySequence pressed(c.modifiers | c.key);
    // The item shows the key, unless it is the command's second one.
    const std::string shown = shownKey(c.command);
    const bool second = (c.key == Qt::Key_Insert || c.key == Qt::Key_Delete || c.key == Qt::Key_L) &&
                        shown != pressed.toString().toStdString();
    if (!second) {
        EXPECT_EQ(shown, pressed.toString().toStdString());
    }
}

constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;

INSTANTIATE_TEST_SUITE_P(
    Schemes, SchemeKeysTest,
    ::testing::Values(
        // A profile of before keeps its keys, exactly.
        KeyCase{"ClassicCtrlAAdds", nullptr, Qt::Key_A, kCtrl, app::CMD_ADD},
        KeyCase{"ClassicCtrlCCloses", nullptr, Qt::Key_C, kCtrl, app::CMD_CLOSE},
        KeyCase{"ClassicCtrlFMakesAnExe", nullptr, Qt::Key_F, kCtrl, app::CMD_MAKE_EXE},
        KeyCase{"ClassicCtrlXExtracts", "Classic", Qt::Key_X, kCtrl, app::CMD_EXTRACT},
        KeyCase{"ClassicAltXExits", "Classic", Qt::Key_X, Qt::AltModifier, app::CMD_EXIT},
        KeyCase{"ClassicCtrlSlashSelectsAll", "Classic", Qt::Key_Slash, kCtrl, app::CMD_SELECT_ALL},
        KeyCase{"ClassicInsAdds", "Classic", Qt::Key_Insert, kNone, app::CMD_ADD},
        // What GTK and KDE programs use.
        KeyCase{"DesktopCtrlOOpens", "Desktop", Qt::Key_O, kCtrl, app::CMD_OPEN},
        KeyCase{"DesktopCtrlNMakesNew", "Desktop", Qt::Key_N, kCtrl, app::CMD_NEW},
        KeyCase{"DesktopCtrlASelectsAll", "Desktop", Qt::Key_A, kCtrl, app::CMD_SELECT_ALL},
        KeyCase{"DesktopCtrlFFilters", "Desktop", Qt::Key_F, kCtrl, app::CMD_FILTER},
        KeyCase{"DesktopCtrlLFilters", "Desktop", Qt::Key_L, kCtrl, app::CMD_FILTER},
        KeyCase{"DesktopDeleteDeletes", "Desktop", Qt::Key_Delete, kNone, app::CMD_DELETE},
        KeyCase{"DesktopCtrlEExtracts", "Desktop", Qt::Key_E, kCtrl, app::CMD_EXTRACT},
        KeyCase{"DesktopCtrlQQuits", "Desktop", Qt::Key_Q, kCtrl, app::CMD_EXIT},
        KeyCase{"DesktopCtrlWCloses", "Desktop", Qt::Key_W, kCtrl, app::CMD_CLOSE},
        KeyCase{"DesktopF5Reloads", "Desktop", Qt::Key_F5, kNone, app::CMD_RELOAD},
        KeyCase{"DesktopF1Helps", "Desktop", Qt::Key_F1, kNone, app::CMD_HELP},
        KeyCase{"DesktopEscapeCancels", "Desktop", Qt::Key_Escape, kNone, app::CMD_CANCEL}),
    [](const auto &info) { return std::string(info.param.name); });

// The keys the Classic scheme gave to Add, Close and Make EXE do what the
// desktop does with them, or nothing.
TEST_F(KeysTest, DesktopKeysLeaveTheClassicMeaningsBehind) {
    startWith("Desktop");
    EXPECT_NE(press(Qt::Key_A, kCtrl), std::optional<ULONG>(app::CMD_ADD));
    EXPECT_EQ(press(Qt::Key_C, kCtrl), std::nullopt) << "Ctrl+C does not close the archive";
    EXPECT_NE(press(Qt::Key_F, kCtrl), std::optional<ULONG>(app::CMD_MAKE_EXE));
    EXPECT_EQ(press(Qt::Key_X, Qt::AltModifier), std::nullopt);
}

// The Settings dialog's choice changes the menus, the keys and the tool
// tips at once, and stays in the profile.
TEST_F(KeysTest, SettingsSwitchesTheKeysAtOnce) {
    startWith(nullptr);
    EXPECT_EQ(info().keys, KeyScheme::Classic);
    EXPECT_EQ(toolTip(87), "Close the current file (Ctrl+C)");
    answerDialog([this](HWND d) {
        WinSetDlgItemText(d, dialogs::settings::ID_OPEN_DIR, work.path().string());
        WinCheckButton(d, dialogs::settings::ID_DESKTOP_KEYS, true);
    });
    command(app::CMD_SETTINGS);
    EXPECT_EQ(program->ini.read(kPelzorApp, "KeyScheme"), "Desktop");
    EXPECT_EQ(shownKey(app::CMD_SELECT_ALL), "Ctrl+A");
    EXPECT_EQ(shownKey(app::CMD_CLOSE), "Ctrl+W");
    EXPECT_EQ(toolTip(87), "Close the current file (Ctrl+W)");
    EXPECT_EQ(toolTip(261), "Exit this application (Ctrl+Q)");
    EXPECT_EQ(press(Qt::Key_A, kCtrl), app::CMD_SELECT_ALL);
    EXPECT_EQ(press(Qt::Key_C, kCtrl), std::nullopt);
    // The menus still work after being made anew.
    EXPECT_TRUE(menuItem(window.frame->menuBar(), app::CMD_CLOSE)->isEnabled());
}

// Escape with nothing running closes the filter wherever the focus is.
TEST_F(KeysTest, EscapeClearsTheFilterFromAnywhere) {
    startWith("Desktop");
    command(app::CMD_FILTER);
    auto *field = dynamic_cast<QWidget *>(info().hWndClient)->findChild<QLineEdit *>();
    ASSERT_NE(field, nullptr);
    app::setFilterText(info(), "numbers");
    ASSERT_TRUE(field->isVisible());
    dynamic_cast<QWidget *>(info().hWndToolbar)->setFocus();
    window.frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.frame.get(), 2000));
    QTest::keyClick(window.frame.get(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(field->isVisible());
}

// F5 lists the archive again, as it now is.
TEST_F(KeysTest, ReloadListsTheArchiveAgain) {
    startWith("Desktop");
    const std::string path = platform::unquoted(info().szArchive);
    writeFile(work / "added.txt", "new\n");
    ASSERT_EQ(std::system(("cd '" + work.path().string() + "' && zip -q '" + path + "' added.txt").c_str()), 0);
    window.frame->activateWindow();
    QTest::keyClick(window.frame.get(), Qt::Key_F5);
    EXPECT_TRUE(waitUntil([this] { return rows() == 5 && idle(); }));
}

// A first start: Settings proposes the download folder, extended selection
// and the Desktop keys, and confirming it turns the folder view on; the
// Archivers dialog follows only when a program the back-ends run is not on
// the PATH. The download folder is made without a question.
struct FirstStartCase {
    const char *name;
    const char *profile; // before the start (no Open directory: a first start)
    int dialogs;         // Settings, then Archivers
};

class FirstStartTest : public KeysTest, public ::testing::WithParamInterface<FirstStartCase> {};

TEST_P(FirstStartTest, ProposesTodaysDefaultsAndAsksForMissingProgramsOnly) {
    const FirstStartCase &c = GetParam();
    const TempDir home;
    const testing_support::ScopedEnv homeEnv("HOME", home.path().string());
    ::setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
    writeFile(config / "user-dirs.dirs", "XDG_DOWNLOAD_DIR=\"$HOME/Incoming\"\n");
    if (*c.profile)
        writeFile(config / "pelzor/Pelzor.ini", c.profile);
    firstStart = true;
    dialogsAnswered = 0;
    answerDialog(nullptr, DID_OK); // everything as proposed
    if (c.dialogs == 2)
        QTimer::singleShot(50, [] { answerDialog(nullptr, DID_CANCEL); });
    start({});
    QApplication::processEvents();
    EXPECT_EQ(dialogsAnswered, c.dialogs);
    for (const Box &b : boxes.shown)
        ADD_FAILURE() << "asked: " << b.text;
    const std::string downloads = home / "Incoming";
    EXPECT_TRUE(std::filesystem::is_directory(downloads));
    EXPECT_EQ(program->ini.read(kPelzorApp, "OpenDir"), downloads);
    EXPECT_EQ(program->ini.read(kPelzorApp, "KeyScheme"), "Desktop");
    EXPECT_EQ(program->ini.read(kPelzorApp, "ExSel"), "1");
    EXPECT_EQ(program->ini.read(kPelzorApp, "FolderView"), "1");
    EXPECT_EQ(info().keys, KeyScheme::Desktop);
    EXPECT_EQ(list()->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(shownKey(app::CMD_SELECT_ALL), "Ctrl+A");
    EXPECT_TRUE(menuItem(window.frame->menuBar(), app::CMD_FOLDER_VIEW)->isChecked()) << "the folder view is on";
    EXPECT_NE(menuItem(window.frame->menuBar(), app::CMD_ARCHIVERS), nullptr) << "still in the menu";
}

INSTANTIATE_TEST_SUITE_P(
    Programs, FirstStartTest,
    ::testing::Values(FirstStartCase{"AllOnThePath", "", 1},
                      FirstStartCase{"TarMissing", "[Pelzor]\nTar=no-such-tar\n", 2}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
