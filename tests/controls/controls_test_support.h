#pragma once
// An owner window for the bars under test, whose procedure records what
// the bars tell it, and helpers to reach the widgets behind the handles and
// to turn the bars' lower-left coordinates into Qt's.
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPoint>
#include <QWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "controls/status_bar.h"
#include "controls/toolbar.h"
#include "platform/painter.h"
#include "platform/window.h"

namespace controls_testing {

using namespace platform;

struct Recorded {
    std::vector<ULONG> commands;
    std::vector<std::string> hints;
    std::vector<MPARAM> button2Downs;
};

inline Recorded &recorded() {
    static Recorded r;
    return r;
}

inline MRESULT ownerProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_COMMAND)
        recorded().commands.push_back(SHORT1FROMMP(mp1));
    else if (msg == controls::TBN_ITEMTEXT)
        recorded().hints.emplace_back(PVOIDFROMMP<const char>(mp1));
    else if (msg == WM_BUTTON2DOWN)
        recorded().button2Downs.push_back(mp1);
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

inline QWidget *widget(HWND hwnd) { return dynamic_cast<QWidget *>(hwnd); }

// A point given from the lower-left corner of the window, in Qt's terms.
inline QPoint qtPoint(HWND hwnd, int x, int y) { return {x, widget(hwnd)->height() - 1 - y}; }

// Lower-left geometry of a child window in its parent.
inline RECTL lowerLeftRect(HWND child) {
    const QWidget *w = widget(child);
    const int parentHeight = w->parentWidget()->height();
    const QRect g = w->geometry();
    return {g.left(), parentHeight - 1 - g.bottom(), g.left() + g.width(), parentHeight - g.top()};
}

inline QImage grabImage(HWND hwnd) { return widget(hwnd)->grab().toImage(); }

// A mouse move with no button held, delivered as the window system would.
inline void hover(HWND hwnd, QPoint at) {
    QWidget *w = widget(hwnd);
    QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

class OwnerTest : public ::testing::Test {
protected:
    static constexpr int kOwnerWidth = 400;
    static constexpr int kOwnerHeight = 300;

    void SetUp() override {
        WinRegisterClass(0, "ControlsTestOwner", ownerProc, 0, 4);
        ASSERT_TRUE(controls::WinRegisterToolbar(0));
        ASSERT_TRUE(controls::WinRegisterStatusbar(0));
        owner = WinCreateWindow(HWND_DESKTOP, "ControlsTestOwner", "Owner", WS_VISIBLE, 0, 0, kOwnerWidth,
                                kOwnerHeight, nullptr, HWND_TOP, 1, nullptr, nullptr);
        ASSERT_NE(owner, nullptr);
        // Painting needs a window on the (offscreen) screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(widget(owner)));
        recorded() = {};
    }

    // The bars go with their owner, without WM_DESTROY of their own.
    void TearDown() override { WinDestroyWindow(owner); }

    HWND owner = nullptr;
};

} // namespace controls_testing
