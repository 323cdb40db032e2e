// The other program of a real drag and drop with Pelzor, for the smoke test:
//
//   dnd_peer target OUTDIR   a window "Drop target" that takes text/uri-list,
//                            prints "received URL" for each URL, copies each
//                            local file (or folder) into OUTDIR as a file
//                            manager would, and ends
//   dnd_peer source FILE     a window "Drag source" whose drag (press, move)
//                            carries FILE as a file:// URL; prints how the
//                            drag ended ("dropped" or "ignored") and ends
//                            a little later (the target reads the data
//                            after the drop)
//
// Either ends with status 2 when nothing happened within a minute.
#include <QApplication>
#include <QDir>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <cstdio>
#include <filesystem>

namespace {

class Target : public QWidget {
public:
    explicit Target(QString outDir) : outDir_(std::move(outDir)) {
        setWindowTitle("Drop target");
        setAcceptDrops(true);
    }

protected:
    void dragEnterEvent(QDragEnterEvent *e) override {
        if (e->mimeData()->hasFormat("text/uri-list"))
            e->acceptProposedAction();
    }
    void dragMoveEvent(QDragMoveEvent *e) override { e->acceptProposedAction(); }
    void dropEvent(QDropEvent *e) override {
        for (const QUrl &url : e->mimeData()->urls()) {
            std::printf("received %s\n", url.toEncoded().constData());
            if (url.isLocalFile()) {
                const std::filesystem::path from = url.toLocalFile().toStdString();
                std::error_code ec;
                std::filesystem::copy(from, std::filesystem::path(outDir_.toStdString()) / from.filename(),
                                      std::filesystem::copy_options::recursive, ec);
                if (ec)
                    std::printf("could not copy %s: %s\n", from.c_str(), ec.message().c_str());
            }
        }
        std::fflush(stdout);
        e->setDropAction(Qt::CopyAction);
        e->accept();
        QTimer::singleShot(0, qApp, [] { QApplication::exit(0); });
    }

private:
    QString outDir_;
};

class Source : public QWidget {
public:
    explicit Source(QString file) : file_(std::move(file)) { setWindowTitle("Drag source"); }

protected:
    void mousePressEvent(QMouseEvent *e) override { pressedAt_ = e->position().toPoint(); }
    void mouseMoveEvent(QMouseEvent *e) override {
        if (!(e->buttons() & Qt::LeftButton) || started_ ||
            (e->position().toPoint() - pressedAt_).manhattanLength() < QApplication::startDragDistance())
            return;
        started_ = true;
        auto *drag = new QDrag(this);
        auto *data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(QFileInfo(file_).absoluteFilePath())});
        drag->setMimeData(data);
        const Qt::DropAction action = drag->exec(Qt::CopyAction, Qt::CopyAction);
        std::printf("%s\n", action == Qt::IgnoreAction ? "ignored" : "dropped");
        std::fflush(stdout);
        // The target asks for the data after the drop: stay to give it.
        QTimer::singleShot(3000, qApp, [] { QApplication::exit(0); });
    }

private:
    QString file_;
    QPoint pressedAt_;
    bool started_ = false;
};

} // namespace

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: dnd_peer target OUTDIR | dnd_peer source FILE\n");
        return 1;
    }
    const QString mode = argv[1], arg = QString::fromLocal8Bit(argv[2]);
    std::unique_ptr<QWidget> window;
    if (mode == "target")
        window = std::make_unique<Target>(arg);
    else if (mode == "source")
        window = std::make_unique<Source>(arg);
    else
        return 1;
    window->resize(200, 200);
    window->move(0, 0);
    window->show();
    QTimer::singleShot(60000, qApp, [] { QApplication::exit(2); });
    return application.exec();
}
