#include "platform/messages.h"

#include <QCoreApplication>
#include <QThread>
#include <QVariant>

namespace platform {

QEvent::Type PmEvent::eventType() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

bool WinPostMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (!hwnd)
        return false;
    QCoreApplication::postEvent(hwnd, new PmEvent(msg, mp1, mp2));
    return true;
}

MRESULT WinSendMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (!hwnd)
        return 0;
    PmEvent event(msg, mp1, mp2);
    if (hwnd->thread() == QThread::currentThread()) {
        QCoreApplication::sendEvent(hwnd, &event);
    } else {
        QMetaObject::invokeMethod(
            hwnd, [hwnd, &event] { QCoreApplication::sendEvent(hwnd, &event); },
            Qt::BlockingQueuedConnection);
    }
    return event.result;
}

const char *textPropertyOf(const QObject *window) {
    const bool hasText = window->metaObject()->indexOfProperty("text") >= 0;
    return !hasText && window->isWidgetType() ? "windowTitle" : "text";
}

bool WinSetWindowText(HWND hwnd, const std::string &text) {
    if (!hwnd)
        return false;
    const QString value = QString::fromStdString(text);
    auto set = [hwnd, value] { hwnd->setProperty(textPropertyOf(hwnd), value); };
    if (hwnd->thread() == QThread::currentThread())
        set();
    else
        QMetaObject::invokeMethod(hwnd, set, Qt::BlockingQueuedConnection);
    return true;
}

MRESULT WinDefWindowProc(HWND, ULONG, MPARAM, MPARAM) { return 0; }

void endMessageLoopOf(QObject *window) {
    if (window->thread() == QCoreApplication::instance()->thread())
        QCoreApplication::exit(0);
    else
        window->thread()->exit(0);
}

ObjectWindow::ObjectWindow(WindowProc proc, void *createData) : proc_(proc) {
    proc_(this, WM_CREATE, MPFROMP(createData), 0);
}

bool ObjectWindow::event(QEvent *e) {
    if (e->type() != PmEvent::eventType())
        return QObject::event(e);
    auto *pm = static_cast<PmEvent *>(e);
    if (pm->msg == WM_QUIT) {
        endMessageLoopOf(this);
        return true;
    }
    pm->result = proc_(this, pm->msg, pm->mp1, pm->mp2);
    return true;
}

} // namespace platform
