#pragma once
// Waiting for real widgets offscreen: the event loop runs until a condition
// holds, and a modal dialog is answered as soon as it is up.
#include <QApplication>
#include <QTimer>
#include <chrono>
#include <functional>
#include <thread>

#include "platform/dialog.h"

namespace testing_support {

// Runs the event loop until done() holds; false when it never did.
inline bool waitUntil(const std::function<bool()> &done, int seconds = 20) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Answers the next modal dialog as soon as it is up: fill sets its
// controls, then the button (OK or Cancel) ends it. Counts the dialogs.
inline int dialogsAnswered = 0;
inline void answerDialog(std::function<void(platform::HWND)> fill, platform::ULONG button = platform::DID_OK) {
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, fill, button] {
        auto *dialog = dynamic_cast<platform::PmDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        timer->deleteLater();
        ++dialogsAnswered;
        if (fill)
            fill(dialog);
        platform::WinSendMsg(dialog, platform::WM_COMMAND, platform::MPFROMLONG(button), platform::MPFROM2SHORT(1, 0));
    });
    timer->start(5);
}

} // namespace testing_support
