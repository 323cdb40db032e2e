// How the main window, a dialog and the viewer look at the scale and with
// the palette this run was started with (QT_SCALE_FACTOR, PELZOR_DARK: see
// tests/gui/CMakeLists.txt): screenshots are kept in the build directory
// (PELZOR_SHOT_DIR), and each tool button is checked against its expected
// place and size, its image drawn for the screen's pixels, not enlarged.
#include <QAccessible>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <cmath>

#include "controls/toolbar.h"
#include "core/viewing.h"
#include "platform/painter.h"
#include "platform/profile.h"
#include "platform/text_view.h"
#include "tests/gui/gui_fixture.h"
#include "viewer/viewer.h"
#include "window/commands.h"

namespace gui_testing {
namespace {

std::string variant() {
    const QByteArray dark = qgetenv("PELZOR_DARK");
    const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
    return std::string(dark == "1" ? "dark" : "light") + "-scale" + (scale.isEmpty() ? "1" : scale.toStdString());
}

void keep(const QPixmap &shot, const std::string &what) {
    const QByteArray dir = qgetenv("PELZOR_SHOT_DIR");
    if (dir.isEmpty())
        return;
    std::filesystem::create_directories(dir.toStdString());
    EXPECT_TRUE(shot.save(QString::fromStdString(dir.toStdString() + "/" + what + "-" + variant() + ".png")));
}

qreal ratio() { return QGuiApplication::primaryScreen()->devicePixelRatio(); }

// The largest difference of a colour channel between two colours.
int distance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// Checks the bar's buttons as a screen reader finds them: named by the
// hints, in order, each the style's button size, at its place on the bar
// laid out for 22-pixel buttons, and showing its image drawn for the
// screen's pixels over the bar's colour, exactly as the icon draws itself.
void checkToolBar(QWidget *bar, const QImage &shot, QPoint barInShot, const std::vector<std::string> &hints,
                  const std::vector<LONG> &classicX, const std::vector<ULONG> &bitmaps) {
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(bar);
    ASSERT_NE(iface, nullptr);
    ASSERT_EQ(iface->childCount(), static_cast<int>(hints.size()));
    const int size = static_cast<int>(controls::Toolbar_ButtonSize());
    const qreal dpr = ratio();
    const QColor background = bar->palette().color(QPalette::Window);
    for (int i = 0; i < iface->childCount(); ++i) {
        SCOPED_TRACE(hints[static_cast<std::size_t>(i)]);
        QAccessibleInterface *button = iface->child(i);
        EXPECT_EQ(button->text(QAccessible::Name).toStdString(), hints[static_cast<std::size_t>(i)]);
        const QRect global = button->rect();
        const QRect local(bar->mapFromGlobal(global.topLeft()), global.size());
        EXPECT_EQ(local, QRect(static_cast<int>(controls::Toolbar_ButtonX(classicX[static_cast<std::size_t>(i)])),
                               bar->height() - 5 - size, size, size));

        // The image: a pixel in from the button's left and two up from its
        // bottom, size - 2 square; its first column lies under the left edge.
        const int imageSize = size - 2;
        const QIcon icon = iconOfBitmap(bitmaps[static_cast<std::size_t>(i)]);
        const QPixmap drawn = icon.pixmap(QSize(imageSize, imageSize), dpr);
        QImage expected(drawn.size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(background);
        QImage icon1 = drawn.toImage();
        icon1.setDevicePixelRatio(1.0); // pixel for pixel
        QPainter(&expected).drawImage(0, 0, icon1);
        const QPoint at = barInShot + QPoint(local.left() + 1, 5);
        const QPoint device(static_cast<int>(std::lround(at.x() * dpr)), static_cast<int>(std::lround(at.y() * dpr)));
        int off = 0;
        const int firstColumn = static_cast<int>(std::ceil(dpr)) + 1;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = firstColumn; x < expected.width(); ++x)
                off += distance(shot.pixel(device.x() + x, device.y() + y), expected.pixel(x, y)) > 24 ? 1 : 0;
        EXPECT_LE(off, expected.width()) << "the image differs from the icon drawn at " << dpr << " device pixels per pixel";
    }
}

class AppearanceTest : public MainWindowTest {};

TEST_F(AppearanceTest, MainWindow) {
    start({sampleCopy()});
    ASSERT_TRUE(waitUntil([this] { return rows() == 4; }));
    QApplication::processEvents();
    const QPixmap shot = window.frame->grab();
    keep(shot, "main-window");
    EXPECT_EQ(shot.size(), window.frame->size() * ratio());

    auto *bar = dynamic_cast<QWidget *>(info().hWndToolbar);
    std::vector<std::string> hints;
    std::vector<LONG> xs;
    std::vector<ULONG> bitmaps;
    for (const app::ToolButton &b : app::toolButtons(info().keys)) {
        hints.emplace_back(b.hint);
        xs.push_back(b.x);
        bitmaps.push_back(b.bitmap);
    }
    checkToolBar(bar, shot.toImage(), bar->mapTo(window.frame.get(), QPoint(0, 0)), hints, xs, bitmaps);

    // One family throughout: the desktop's general font.
    const QString family = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    EXPECT_EQ(list()->font().family(), family);
    EXPECT_EQ(dynamic_cast<QWidget *>(info().hWndStatus)->font().family(), family);
    EXPECT_EQ(window.frame->menuBar()->font().family(), family);

    // The bars and the list in the palette's colours (dark with a dark one).
    const QPalette palette = QApplication::palette();
    const QImage image = shot.toImage();
    const auto colourAt = [&](QWidget *w, QPoint p) {
        const QPoint in = w->mapTo(window.frame.get(), p) * ratio();
        return QColor(image.pixel(in));
    };
    auto *status = dynamic_cast<QWidget *>(info().hWndStatusbar);
    const int right = window.client->property("width").toInt() - 20; // the bars reach past the window
    EXPECT_EQ(colourAt(bar, {right, bar->height() / 2}).rgb(), palette.color(QPalette::Window).rgb());
    EXPECT_EQ(colourAt(status, {1, status->height() / 2}).rgb(), palette.color(QPalette::Window).rgb());
    EXPECT_EQ(colourAt(list()->viewport(), {list()->viewport()->width() - 4, list()->viewport()->height() - 4}).rgb(),
              palette.color(QPalette::Base).rgb());
}

TEST_F(AppearanceTest, DialogWithNamedFields) {
    start({sampleCopy()});
    QPixmap shot;
    std::vector<QString> names;
    QSize size;
    answerDialog([&](HWND dialog) {
        auto *w = dynamic_cast<QWidget *>(dialog);
        QApplication::processEvents();
        shot = w->grab();
        size = w->size();
        for (QLineEdit *field : w->findChildren<QLineEdit *>())
            names.push_back(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name));
    }, DID_CANCEL);
    command(app::CMD_EXTRACT);
    ASSERT_FALSE(shot.isNull());
    keep(shot, "extract-dialog");
    EXPECT_EQ(shot.size(), size * ratio());
    EXPECT_EQ(names, (std::vector<QString>{"Files:", "Extract to:"}));
}

TEST_F(AppearanceTest, Viewer) {
    const std::string path = work / "text.txt";
    testing_support::writeFile(path, "The viewer's text\nin two lines\n");
    Profile profile(config / "user.ini");
    RecordingBoxes viewerBoxes;
    app::ViewerStart startData{path, &profile, nullptr, &viewerBoxes};
    std::unique_ptr<FrameWindow> frame(
        WinCreateStdWindow(app::kViewerClass, app::kViewerTitle, app::kViewerResources, &startData));
    ASSERT_NE(frame, nullptr);
    frame->resize(480, 300);
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    viewer::WINDATA &data = *viewer::recordOf(frame->client());
    ASSERT_TRUE(waitUntil([&] { return viewText(data.hwndMLE).find("two lines") != std::string::npos; }));
    QApplication::processEvents();
    const QPixmap shot = frame->grab();
    keep(shot, "viewer");
    EXPECT_EQ(shot.size(), frame->size() * ratio());

    auto *bar = dynamic_cast<QWidget *>(data.hwndToolbar);
    checkToolBar(bar, shot.toImage(), bar->mapTo(frame.get(), QPoint(0, 0)),
                 {"Copy the selected text (Ctrl+C)", "Search for a string of text (Ctrl+S)",
                  "Repeat last search operation (Ctrl+A)", "Exit the viewer (Alt+X)"},
                 {5, 34, 58, 87}, {13, 14, 15, 16});

    // The text on the palette's base colour, away from the text itself.
    auto *text = dynamic_cast<QWidget *>(data.hwndMLE);
    const QPoint corner = text->mapTo(frame.get(), QPoint(text->width() - 30, text->height() - 30)) * ratio();
    EXPECT_EQ(QColor(shot.toImage().pixel(corner)).rgb(), QApplication::palette().color(QPalette::Base).rgb());
}

} // namespace
} // namespace gui_testing
