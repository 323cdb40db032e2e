// Formats other than ZIP in the real main window: a command the archive's
// back-end cannot do is off in the menu and refused in words when reached
// by its key; another archive turns it on again.
#include <QMenu>
#include <cstdint>
#include <QMenuBar>

#include "gui_fixture.h"
#include "window/commands.h"
#include "core/recent_archives.h"

namespace gui_testing {
namespace {

QAction *menuItemOf(app::INFO &info, ULONG id) {
    auto *bar = dynamic_cast<QMenuBar *>(info.hWndMenu);
    for (QAction *pullDown : bar->actions())
        if (QMenu *menu = pullDown->menu())
            for (QAction *item : menu->actions())
                if (item->data().toUInt() == id)
                    return item;
    return nullptr;
}

TEST_F(MainWindowTest, CommandsTheFormatCannotDoAreOffAndRefusedInWords) {
    testing_support::writeFile(work / "notes.txt", "notes\n");
    ASSERT_EQ(std::system(("gzip -k '" + (work / "notes.txt") + "'").c_str()), 0);
    start({work / "notes.txt.gz"});
    ASSERT_TRUE(waitUntil([this] { return rows() == 1 && idle(); }));
    EXPECT_FALSE(menuItemOf(info(), app::CMD_ADD)->isEnabled());
    EXPECT_FALSE(menuItemOf(info(), app::CMD_DELETE)->isEnabled());
    EXPECT_FALSE(menuItemOf(info(), app::CMD_MAKE_EXE)->isEnabled());
    EXPECT_TRUE(menuItemOf(info(), app::CMD_EXTRACT)->isEnabled());
    EXPECT_NE(app::commandRefusal(info(), app::CMD_ADD).find("holds one file"), std::string::npos);

    // Reached another way (a key, a drop), the command says why and runs nothing.
    const std::size_t boxesBefore = boxes.shown.size();
    command(app::CMD_ADD);
    ASSERT_EQ(boxes.shown.size(), boxesBefore + 1);
    EXPECT_NE(boxes.shown.back().text.find("holds one file"), std::string::npos) << boxes.shown.back().text;
    EXPECT_EQ(info().iPending, 0);

    // A tar archive can be added to: the command is on again.
    testing_support::ScopedCwd inWork(work.path());
    ASSERT_EQ(std::system("tar -czf a.tar.gz notes.txt"), 0);
    answers.push_back(work / "a.tar.gz");
    command(app::CMD_OPEN);
    ASSERT_TRUE(waitUntil([this] { return idle() && menuItemOf(info(), app::CMD_ADD)->isEnabled(); }));
    EXPECT_TRUE(menuItemOf(info(), app::CMD_DELETE)->isEnabled());
    EXPECT_EQ(rows(), 1);
}

// Test archive: the tally in the status bar and every bad entry named in
// a box; with rows selected, those entries alone; greyed, with the reason,
// for a back-end that cannot test.
TEST_F(MainWindowTest, TestArchiveTalliesTheEntriesAndNamesTheBadOnes) {
    std::uint32_t seed = 7;
    for (const char *name : {"a.txt", "b.txt", "c.txt"})
        testing_support::writeFile(work / name, testing_support::incompressible(100000, seed));
    {
        testing_support::ScopedCwd inWork(work.path());
        ASSERT_EQ(std::system("zip -q -0 damaged.zip a.txt b.txt c.txt"), 0);
    }
    const std::string archive = work / "damaged.zip";
    std::string bytes = testing_support::readFile(archive);
    bytes.replace(150000, 8, "XXXXXXXX"); // inside b.txt, stored as it is
    testing_support::writeFile(archive, bytes);
    start({archive});
    ASSERT_TRUE(waitUntil([this] { return rows() == 3 && idle(); }));
    ASSERT_TRUE(menuItemOf(info(), app::CMD_TEST)->isEnabled());

    const std::size_t boxesBefore = boxes.shown.size();
    command(app::CMD_TEST);
    ASSERT_TRUE(waitUntil([this] { return idle() && status().starts_with("Tested"); })) << status();
    EXPECT_EQ(status(), "Tested 3 entries: 1 bad.");
    ASSERT_EQ(boxes.shown.size(), boxesBefore + 1);
    EXPECT_NE(boxes.shown.back().text.find("\n    b.txt"), std::string::npos) << boxes.shown.back().text;
    EXPECT_EQ(boxes.shown.back().text.find("a.txt"), std::string::npos) << boxes.shown.back().text;

    WinSetWindowText(info().hWndStatus, "");
    for (int r = 0; r < rows(); ++r)
        if (app::entryNameOfRow(info(), r) == "a.txt")
            WinSendMsg(info().hList, LM_SELECTITEM, r, 1);
    command(app::CMD_TEST);
    ASSERT_TRUE(waitUntil([this] { return idle() && status().starts_with("Tested"); })) << status();
    EXPECT_EQ(status(), "Tested 1 entry: no errors.");
    EXPECT_EQ(boxes.shown.size(), boxesBefore + 1);

    // The PKZIP back-end (the DOS programs) has no test.
    info().program->ini.write(platform::kPelzorApp, "InfoZIP", "0");
    EXPECT_EQ(app::commandRefusal(info(), app::CMD_TEST), "ZIP archives cannot be tested here.");
}

// Recent archives: each opened archive goes first in File's list and into
// the desktop's recently used list; one that is gone, chosen, is taken off
// with a message, and another one opens.
TEST_F(MainWindowTest, FileListsTheArchivesOpenedLast) {
    testing_support::writeFile(work / "notes.txt", "notes\n");
    {
        testing_support::ScopedCwd inWork(work.path());
        ASSERT_EQ(std::system("zip -q first.zip notes.txt && zip -q second.zip notes.txt"), 0);
    }
    start({work / "first.zip"});
    ASSERT_TRUE(waitUntil([this] { return rows() == 1 && idle(); }));
    answers.push_back(work / "second.zip");
    command(app::CMD_OPEN);
    ASSERT_TRUE(waitUntil([this] { return idle() && menuItemOf(info(), app::CMD_RECENT_FIRST + 1); }));
    EXPECT_EQ(menuItemOf(info(), app::CMD_RECENT_FIRST)->text().toStdString(), "&1 second.zip");
    EXPECT_EQ(menuItemOf(info(), app::CMD_RECENT_FIRST + 1)->text().toStdString(), "&2 first.zip");
    const std::string desktopList = testing_support::readFile(config / "data/recently-used.xbel");
    EXPECT_NE(desktopList.find("href=\"file://" + (work / "first.zip") + "\""), std::string::npos) << desktopList;
    EXPECT_NE(desktopList.find("name=\"Pelzor\" exec=\"pelzor %u\""), std::string::npos) << desktopList;

    std::filesystem::remove(work / "first.zip");
    const std::size_t boxesBefore = boxes.shown.size();
    command(app::CMD_RECENT_FIRST + 1);
    ASSERT_EQ(boxes.shown.size(), boxesBefore + 1);
    EXPECT_NE(boxes.shown.back().text.find("is no longer there"), std::string::npos) << boxes.shown.back().text;
    EXPECT_EQ(menuItemOf(info(), app::CMD_RECENT_FIRST + 1), nullptr);
    EXPECT_EQ(app::recentArchives(program->ini), std::vector<std::string>{work / "second.zip"});
}

// An archive damaged half way shows the entries its program listed before
// the damage, and the program's words in the error box.
TEST_F(MainWindowTest, ADamagedArchiveShowsWhatWasListedAndWhatTheProgramSaid) {
    std::string names;
    std::uint32_t seed = 99;
    for (int i = 0; i < 40; ++i) {
        const std::string content = testing_support::incompressible(4096, seed);
        const std::string name = "part" + std::to_string(10 + i) + ".bin";
        testing_support::writeFile(work / name, content);
        names += " " + name;
    }
    testing_support::ScopedCwd inWork(work.path());
    ASSERT_EQ(std::system(("tar -czf whole.tar.gz" + names).c_str()), 0);
    const std::string whole = testing_support::readFile(work / "whole.tar.gz");
    testing_support::writeFile(work / "damaged.tar.gz", whole.substr(0, whole.size() / 2));

    start({work / "damaged.tar.gz"}, false);
    ASSERT_TRUE(waitUntil([this] { return !boxes.shown.empty() && idle(); }));
    EXPECT_NE(boxes.shown.back().text.find("tar: "), std::string::npos) << boxes.shown.back().text;
    EXPECT_GE(rows(), 5);
    EXPECT_LT(rows(), 40);
    EXPECT_EQ(title(), "Pelzor [" + (work / "damaged.tar.gz") + "]");
}

} // namespace
} // namespace gui_testing
