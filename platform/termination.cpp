/*
 * Turns a signal into an ordinary call from the event loop: noteSignal() writes its number into a
 * socket pair, the notifier wakes at the other end, and readNotes() passes each number to the
 * stored handler.
 */
#include "platform/termination.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {
namespace {

int notePipe[2] = {-1, -1}; // [0] read on the loop's thread, [1] written by the signal handler

std::function<void(int)> &handlerSlot() {
    static std::function<void(int)> handler;
    return handler;
}

// All a signal handler may safely do: one write.
void noteSignal(int signal) {
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signal);
    // The socket does not block: with its buffer full, the note is dropped and the program goes
    // on.
    [[maybe_unused]] const ssize_t n = ::write(notePipe[1], &byte, 1);
    errno = saved;
}

void readNotes() {
    unsigned char byte = 0;
    while (::read(notePipe[0], &byte, 1) == 1)
        if (const auto &handler = handlerSlot())
            handler(byte);
}

} // namespace

bool onTerminationSignal(std::function<void(int)> handler) {
    handlerSlot() = std::move(handler);
    if (notePipe[0] >= 0)
        return true;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, notePipe) != 0)
        return false;
    // Goes with the application object.
    auto *notifier = new QSocketNotifier(notePipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] { readNotes(); });
    // The signals are taken last, when the socket noteSignal() writes to is open.
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    bool ok = true;
    // The call stands before the && so that one failure does not keep the next signal from being
    // tried.
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        ok = ::sigaction(signal, &action, nullptr) == 0 && ok;
    return ok;
}

} // namespace platform
