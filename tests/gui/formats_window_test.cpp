// Formats other than ZIP in the real main window: a command the archive's
// back-end cannot do is off in the menu and refused in words when reached
// by its key; another archive turns it on again.
#include <QMenu>
#include <QMenuBar>

#include "gui_fixture.h"
#include "window/commands.h"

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

} // namespace
} // namespace gui_testing
