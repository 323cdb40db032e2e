#pragma once
// Windows that talk by messages. A window handle is the QObject that stands
// for the window; a message is an event that carries the message number
// and its two parameters. Posting queues it for the window's own thread;
// sending calls the window's procedure at once, and from another thread
// waits until the window's thread has handled it.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <cstdint>
#include <string>
#include <utility>

namespace platform {

using ULONG = unsigned;
using MPARAM = std::intptr_t;
using MRESULT = std::intptr_t;
using HWND = QObject *;

inline constexpr ULONG WM_NULL = 0x0000;
inline constexpr ULONG WM_CREATE = 0x0001;
inline constexpr ULONG WM_DESTROY = 0x0002;
inline constexpr ULONG WM_COMMAND = 0x0020;
inline constexpr ULONG WM_CLOSE = 0x0029;
inline constexpr ULONG WM_QUIT = 0x002A;
inline constexpr ULONG WM_USER = 0x1000;

inline MPARAM MPFROMLONG(long v) { return static_cast<MPARAM>(v); }
inline MPARAM MPFROMP(const void *p) { return reinterpret_cast<MPARAM>(p); }
inline unsigned short SHORT1FROMMP(MPARAM mp) { return static_cast<unsigned short>(mp & 0xffff); }
template <typename T> T *PVOIDFROMMP(MPARAM mp) { return reinterpret_cast<T *>(mp); }

class PmEvent : public QEvent {
public:
    PmEvent(ULONG msg, MPARAM mp1, MPARAM mp2) : QEvent(eventType()), msg(msg), mp1(mp1), mp2(mp2) {}
    static QEvent::Type eventType();

    ULONG msg;
    MPARAM mp1;
    MPARAM mp2;
    MRESULT result = 0;
};

// A posted message that carries a value from one thread to another: the
// event owns the value, and mp2 points at it while the receiver handles the
// message (the receiver may move it out). A message that is never handled
// takes its value with it.
template <typename T> class PmValueEvent : public PmEvent {
public:
    PmValueEvent(ULONG msg, MPARAM mp1, T value) : PmEvent(msg, mp1, 0), value_(std::move(value)) {
        mp2 = reinterpret_cast<MPARAM>(&value_);
    }

private:
    T value_;
};

using WindowProc = MRESULT (*)(HWND, ULONG, MPARAM, MPARAM);

// ThreadSanitizer does not see the hand-over inside Qt's queues (Qt is not
// built with it): what one thread hands over it releases, and the thread
// that takes it acquires it. Nothing in other builds.
void handOver(const void *what);
void takeOver(const void *what);

// The message an event carries, taken over by the receiving thread; null
// for an event that is not a message.
PmEvent *messageOf(QEvent *e);
// The one way a window takes its messages: WM_QUIT ends its thread's loop,
// anything else goes to the procedure. False for an event that is not a
// message (the window passes it on to its base class).
bool takeMessage(QObject *window, QEvent *e, WindowProc proc);

// Queues the message for the window's thread; false for a null window.
bool WinPostMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
// Queues the message with its value (see PmValueEvent); false for a null
// window.
template <typename T> bool WinPostValue(HWND hwnd, ULONG msg, MPARAM mp1, T value) {
    if (!hwnd)
        return false;
    auto *event = new PmValueEvent<T>(msg, mp1, std::move(value));
    handOver(event);
    QCoreApplication::postEvent(hwnd, event);
    return true;
}
// Handles the message now, on the window's thread; 0 for a null window.
MRESULT WinSendMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
// The property that holds what a window shows as its text: a control's
// "text", a frame window's "windowTitle".
const char *textPropertyOf(const QObject *window);
// Sets the window's text on its own thread and waits for that.
bool WinSetWindowText(HWND hwnd, const std::string &text);
MRESULT WinDefWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// WM_QUIT: ends the message loop of the thread that receives it.
void endMessageLoopOf(QObject *window);

// A window with no screen presence (the worker's), run by its procedure.
// WM_CREATE reaches the procedure from the constructor, with the creation
// data as mp1.
class ObjectWindow : public QObject {
public:
    ObjectWindow(WindowProc proc, void *createData);

    void *windowWord() const { return word_; }
    void setWindowWord(void *word) { word_ = word; }

protected:
    bool event(QEvent *e) override;

private:
    WindowProc proc_;
    void *word_ = nullptr;
};

} // namespace platform

namespace platform {

// A window procedure as a table: the first row whose message matches is
// called; a message not in the table goes to the fallback.
struct MessageRow {
    ULONG msg;
    WindowProc handler;
};

// A message whose value has one type at both ends: posted with postValue,
// handled by the row valueRow makes. Posting a value of another type, or
// naming a handler that takes another, does not compile. The code rides in
// mp1 (a request's number, where the message has one).
template <ULONG Id, typename Value> struct ValueMessage {
    static constexpr ULONG id = Id;
    using ValueType = Value;
};

template <typename Message> bool postValue(HWND hwnd, typename Message::ValueType value, int code = 0) {
    return WinPostValue(hwnd, Message::id, MPFROMLONG(code), std::move(value));
}

// A handler of a value message: the window, the code, and the value, which
// the handler may move out; null when the message came without one.
template <typename Message> using ValueHandler = MRESULT (*)(HWND, int code, typename Message::ValueType *value);

template <typename Message, ValueHandler<Message> Handler> constexpr MessageRow valueRow() {
    return {Message::id, [](HWND hwnd, ULONG, MPARAM mp1, MPARAM mp2) -> MRESULT {
                return Handler(hwnd, SHORT1FROMMP(mp1), PVOIDFROMMP<typename Message::ValueType>(mp2));
            }};
}

template <std::size_t N>
MRESULT dispatchMessage(const MessageRow (&table)[N], WindowProc fallback, HWND hwnd, ULONG msg, MPARAM mp1,
                        MPARAM mp2) {
    for (const MessageRow &row : table)
        if (row.msg == msg)
            return row.handler(hwnd, msg, mp1, mp2);
    return fallback ? fallback(hwnd, msg, mp1, mp2) : 0;
}

} // namespace platform
