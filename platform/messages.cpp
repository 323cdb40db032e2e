/*
 * Carries window messages as Qt events. A post puts an event on the heap and leaves it to Qt's
 * queue, which deletes it after delivery; a send keeps its event on the stack and blocks until the
 * window's thread has handled it, so the result can be read back. At an ObjectWindow both come in
 * through event() and takeMessage, which calls the procedure and stores its answer in the event.
 */
#include "platform/messages.h"

#include <QCoreApplication>
#include <QThread>
#include <QVariant>

#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_acquire(void *addr);
extern "C" void __tsan_release(void *addr);
#endif

namespace platform {

QEvent::Type PmEvent::eventType() {
    // Registered once, at the first call; messageOf tells messages from other events by this
    // number.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

namespace {

// Runs the function on the window's thread and waits for it.
template <typename F> void runOnThreadOf(HWND hwnd, F f) {
    // Must be tested first: a blocking queued call to one's own thread would deadlock.
    if (hwnd->thread() == QThread::currentThread()) {
        f();
        return;
    }
    // Just its address matters, as a mark both threads share; it outlives the call because this
    // thread blocks.
    const int token = 0;
    handOver(&token);
    QMetaObject::invokeMethod(
        hwnd,
        [&] {
            takeOver(&token);
            f();
            handOver(&token);
        },
        Qt::BlockingQueuedConnection);
    takeOver(&token);
}

} // namespace

void handOver([[maybe_unused]] const void *what) {
#if defined(__SANITIZE_THREAD__)
    __tsan_release(const_cast<void *>(what));
#endif
}

void takeOver([[maybe_unused]] const void *what) {
#if defined(__SANITIZE_THREAD__)
    __tsan_acquire(const_cast<void *>(what));
#endif
}

PmEvent *messageOf(QEvent *e) {
    takeOver(e); // before the event is read: it may come from another thread
    if (e->type() != PmEvent::eventType())
        return nullptr;
    return static_cast<PmEvent *>(e);
}

bool takeMessage(QObject *window, QEvent *e, WindowProc proc) {
    PmEvent *pm = messageOf(e);
    if (!pm)
        return false;
    if (pm->msg == WM_QUIT) {
        endMessageLoopOf(window);
        return true;
    }
    pm->result = proc ? proc(window, pm->msg, pm->mp1, pm->mp2) : WinDefWindowProc(window, pm->msg, pm->mp1, pm->mp2);
    return true;
}

bool WinPostMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (!hwnd)
        return false;
    auto *event = new PmEvent(msg, mp1, mp2);
    // Before posting, since afterwards the receiver may already have handled the event and Qt
    // deleted it.
    handOver(event);
    QCoreApplication::postEvent(hwnd, event);
    return true;
}

MRESULT WinSendMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (!hwnd)
        return 0;
    PmEvent event(msg, mp1, mp2);
    runOnThreadOf(hwnd, [hwnd, &event] { QCoreApplication::sendEvent(hwnd, &event); });
    return event.result;
}

const char *textPropertyOf(const QObject *window) {
    // A widget with a "text" property keeps "text"; one without it gets "windowTitle".
    const bool hasText = window->metaObject()->indexOfProperty("text") >= 0;
    return !hasText && window->isWidgetType() ? "windowTitle" : "text";
}

bool WinSetWindowText(HWND hwnd, const std::string &text) {
    if (!hwnd)
        return false;
    const QString value = QString::fromStdString(text);
    runOnThreadOf(hwnd, [hwnd, &value] { hwnd->setProperty(textPropertyOf(hwnd), value); });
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
    // Runs inside the constructor, so proc must not be null and windowWord() is still null unless
    // the procedure sets it.
    proc_(this, WM_CREATE, MPFROMP(createData), 0);
}

bool ObjectWindow::event(QEvent *e) { return takeMessage(this, e, proc_) || QObject::event(e); }

} // namespace platform
