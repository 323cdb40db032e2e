// Details of the main window that went stale or broke: the path bar after
// New and after the whole archive went, the folder view's first order, what
// screen readers see of the hidden flat list, and the progress strip over
// the status bar's count field.
#include <QAccessible>
#include <QHeaderView>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

#include "window/commands.h"
#include "window/folder_view.h"
#include "window/progress_strip.h"

#include "tests/gui/gui_fixture.h"

namespace {

using namespace gui_testing;
using testing_support::writeFile;

class WindowDetailsTest : public MainWindowTest {
protected:
    QWidget *client() { return dynamic_cast<QWidget *>(info().hWndClient); }
    QWidget *pane() { return client()->findChild<QWidget *>("pelzorFolderView"); }
    ListBox *folderList() { return dynamic_cast<ListBox *>(pane()->findChild<QTreeView *>()); }
    std::vector<std::string> pathParts() {
        std::vector<std::string> parts;
        for (QToolButton *b : pane()->findChildren<QToolButton *>())
            parts.push_back(b->text().toStdString());
        return parts;
    }
    std::vector<std::string> shownNames() {
        std::vector<std::string> names;
        for (int place = 0; place < folderList()->model()->rowCount(); ++place)
            names.push_back(folderList()->model()->index(place, 0).data().toString().toStdString());
        return names;
    }
    void openInFolderView(const std::string &archive, int flatRows) {
        ::setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
        writeFile(config / "pelzor/Pelzor.ini", "[Pelzor]\nFolderView=1\n");
        start({archive});
        ASSERT_TRUE(waitUntil([&] { return rows() == flatRows && idle(); }));
        ASSERT_TRUE(pane()->isVisible());
    }
};

// The path bar names the archive the window holds: the new one after New,
// none after the whole archive was deleted.
struct PathBarCase {
    const char *name;
    void (*act)(WindowDetailsTest &);
    std::vector<std::string> parts;
};

class PathBarTest : public WindowDetailsTest, public ::testing::WithParamInterface<PathBarCase> {
public:
    void newArchive() {
        const std::string fresh = work / "fresh.zip";
        answerDialog([fresh](HWND d) { WinSetDlgItemText(d, 9, fresh); });
        command(app::CMD_NEW);
    }
    void deleteWhole() {
        answerDialog([](HWND d) { WinCheckButton(d, 6, true); });
        command(app::CMD_DELETE);
    }
};

TEST_P(PathBarTest, NamesTheArchiveOfNow) {
    const TempDir home;
    const testing_support::ScopedEnv homeEnv("HOME", home.path().string());
    const testing_support::ScopedEnv dataEnv("XDG_DATA_HOME", home / "data");
    openInFolderView(sampleCopy(), 4);
    EXPECT_EQ(pathParts(), std::vector<std::string>{"sample.zip"});
    GetParam().act(*this);
    ASSERT_TRUE(waitUntil([this] { return idle(); }));
    EXPECT_EQ(pathParts(), GetParam().parts);
}

INSTANTIATE_TEST_SUITE_P(
    After, PathBarTest,
    ::testing::Values(
        PathBarCase{"New", [](WindowDetailsTest &t) { static_cast<PathBarTest &>(t).newArchive(); }, {"fresh.zip"}},
        PathBarCase{"DeletingTheWholeArchive", [](WindowDetailsTest &t) { static_cast<PathBarTest &>(t).deleteWhole(); },
                    {"/"}}),
    [](const auto &info) { return std::string(info.param.name); });

// A folder shows by name from the start, folders first, as file managers
// show one; a click on a title still changes it.
TEST_F(WindowDetailsTest, TheFolderViewStartsInNameOrder) {
    const std::filesystem::path source = work / "source";
    for (const char *name : {"b.txt", "z/1.txt", "a.txt", "c/2.txt"})
        writeFile(source / name, "x\n");
    const std::string archive = work / "unordered.zip";
    ASSERT_EQ(std::system(("cd '" + source.string() + "' && zip -q -D '" + archive + "' b.txt z/1.txt a.txt c/2.txt")
                              .c_str()),
              0);
    openInFolderView(archive, 4);
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"c/", "z/", "a.txt", "b.txt"}));
    EXPECT_EQ(folderList()->header()->sortIndicatorSection(), 0);
    folderList()->clickColumn(0);
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"z/", "c/", "b.txt", "a.txt"})) << "the other way";
}

// While the folder view stands in the flat list's place, screen readers
// see it alone, not the hidden flat list behind it; and the other way.
TEST_F(WindowDetailsTest, AScreenReaderSeesOnlyTheListThatShows) {
    openInFolderView(sampleCopy(), 4);
    const auto names = [this] {
        std::vector<std::string> seen;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(client());
        for (int i = 0; i < iface->childCount(); ++i)
            if (QAccessibleInterface *child = iface->child(i))
                seen.push_back(child->text(QAccessible::Name).toStdString());
        return seen;
    };
    const auto has = [](const std::vector<std::string> &seen, const std::string &name) {
        return std::find(seen.begin(), seen.end(), name) != seen.end();
    };
    std::vector<std::string> seen = names();
    EXPECT_FALSE(has(seen, "Archive contents")) << "the hidden flat list";
    command(app::CMD_FOLDER_VIEW);
    seen = names();
    EXPECT_TRUE(has(seen, "Archive contents"));
}

// The progress strip stands over the count field; nothing of that field's
// text shows between its bar and its Cancel button.
TEST_F(WindowDetailsTest, NothingShowsBetweenTheProgressBarAndCancel) {
    start({sampleCopy()});
    ASSERT_TRUE(waitUntil([this] { return rows() == 4 && idle(); }));
    command(app::CMD_SELECT_ALL);
    auto *strip = window.frame->findChild<QWidget *>("ProgressStrip");
    ASSERT_NE(strip, nullptr);
    // Over a text as long as the field takes.
    auto *counts = dynamic_cast<QWidget *>(info().hWndStatusbar)->findChild<QWidget *>("pelzorEntryCounts");
    ASSERT_NE(counts, nullptr);
    WinSetWindowText(counts, std::string(80, 'W'));
    app::placeProgress(info());
    strip->show();
    QApplication::processEvents();
    auto *bar = strip->findChild<QProgressBar *>();
    auto *cancel = strip->findChild<QPushButton *>("CancelButton");
    ASSERT_TRUE(bar && cancel);
    const QRect area(strip->mapTo(window.frame.get(), QPoint(0, 0)), strip->size());
    const QImage shot = window.frame->grab(area).toImage();
    const int gapLeft = bar->geometry().right() + 1, gapRight = cancel->geometry().left() - 1;
    ASSERT_LE(gapLeft, gapRight) << "a gap to look at";
    const qreal ratio = shot.devicePixelRatio();
    std::set<QRgb> colours;
    for (int x = gapLeft; x <= gapRight; ++x)
        for (int y = 0; y < strip->height(); ++y)
            colours.insert(shot.pixel(static_cast<int>(x * ratio), static_cast<int>(y * ratio)));
    EXPECT_EQ(colours, std::set<QRgb>{strip->palette().color(QPalette::Window).rgb()});
    strip->hide();
}

// The count field is as wide as its longest text in its font, also with
// the desktop's font larger than usual; the progress strip still covers it.
TEST_F(WindowDetailsTest, TheCountFieldHoldsItsWholeText) {
    const QFont was = QApplication::font();
    QFont larger = was;
    larger.setPointSizeF(was.pointSizeF() * 1.5);
    QApplication::setFont(larger);
    start({sampleCopy()});
    ASSERT_TRUE(waitUntil([this] { return rows() == 4 && idle(); }));
    auto *counts = dynamic_cast<QWidget *>(info().hWndStatusbar)->findChild<QWidget *>("pelzorEntryCounts");
    ASSERT_NE(counts, nullptr);
    QApplication::processEvents();
    const QString text = QString::fromStdString(app::entryCountsText(20000, 20000, 20000, true));
    EXPECT_GE(counts->width(), counts->fontMetrics().horizontalAdvance(text)) << counts->font().toString().toStdString();
    app::placeProgress(info());
    auto *strip = window.frame->findChild<QWidget *>("ProgressStrip");
    ASSERT_NE(strip, nullptr);
    const QRect field(counts->mapTo(window.frame.get(), QPoint(0, 0)), counts->size());
    EXPECT_TRUE(strip->geometry().contains(field.adjusted(0, 2, 0, -2).topLeft())) << "the strip covers the field";
    QApplication::setFont(was);
}

} // namespace
