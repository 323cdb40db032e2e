#include "platform/drag.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>
#include <unistd.h>

#include "platform/window.h"

namespace platform {
namespace {

QString thisHostName() {
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0)
        return {};
    return QString::fromLocal8Bit(name);
}

// A file:// URL of this machine: no host, "localhost", or this machine's
// name (which the drag protocol asks sources to give).
bool isLocalFileUrl(const QUrl &url) {
    if (!url.isLocalFile())
        return false;
    const QString host = url.host();
    return host.isEmpty() || host == QLatin1String("localhost") ||
           host.compare(thisHostName(), Qt::CaseInsensitive) == 0;
}

// The bytes of the name as the file system holds them: percent-decoded
// from the URL's path, so a name that is not UTF-8 arrives unchanged.
std::string localPathOf(const QUrl &url) {
    std::string path = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

MRESULT ask(QWidget *window, WindowProc proc, ULONG msg, const QDropEvent *e) {
    const DRAGINFO info = dragInfoOf(e->mimeData(), e->source());
    return proc(window, msg, MPFROMP(&info), 0);
}

} // namespace

DRAGINFO dragInfoOf(const QMimeData *data, QObject *source) {
    DRAGINFO info;
    info.source = source;
    if (!data || !data->hasUrls())
        return info;
    const QList<QUrl> urls = data->urls();
    info.onlyLocalFiles = !urls.isEmpty();
    for (const QUrl &url : urls) {
        std::string path = isLocalFileUrl(url) ? localPathOf(url) : std::string();
        // No file name holds a zero byte ("%00"): cut there it would name
        // another file.
        if (path.empty() || path.find('\0') != std::string::npos) {
            info.onlyLocalFiles = false;
            continue;
        }
        info.files.push_back(std::move(path));
    }
    return info;
}

bool takeDragEvent(QWidget *window, QEvent *e, WindowProc proc) {
    switch (e->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *move = static_cast<QDragMoveEvent *>(e);
        if ((ask(window, proc, DM_DRAGOVER, move) & 0xffff) == DOR_DROP) {
            move->setDropAction(Qt::CopyAction);
            move->accept();
        } else {
            move->ignore();
        }
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(e);
        ask(window, proc, DM_DROP, drop);
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        return true;
    }
    case QEvent::DragLeave:
        proc(window, DM_DRAGLEAVE, 0, 0);
        return true;
    default:
        return false;
    }
}

bool WinSetDropTarget(HWND hwnd, bool accept) {
    auto *widget = qobject_cast<QWidget *>(hwnd);
    if (!widget)
        return false;
    widget->setAcceptDrops(accept);
    // A scrolled view's drags arrive at its viewport.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(widget))
        area->viewport()->setAcceptDrops(accept);
    return true;
}

std::unique_ptr<QMimeData> fileDragData(const std::vector<std::string> &files) {
    QList<QUrl> urls;
    urls.reserve(static_cast<qsizetype>(files.size()));
    // From the name's bytes, so a name that is not UTF-8 is not altered.
    for (const std::string &file : files)
        urls.push_back(QUrl::fromEncoded("file://" + QByteArray::fromStdString(file).toPercentEncoding("/"),
                                         QUrl::StrictMode));
    auto data = std::make_unique<QMimeData>();
    data->setUrls(urls);
    return data;
}

bool QtDragRunner::buttonHeld() const { return (QApplication::mouseButtons() & Qt::LeftButton) != 0; }

bool QtDragRunner::run(HWND source, std::unique_ptr<QMimeData> data) {
    if (!source)
        return false;
    auto *drag = new QDrag(source);
    drag->setMimeData(data.release());
    const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
    return action != Qt::IgnoreAction;
}

} // namespace platform
