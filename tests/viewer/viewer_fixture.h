/*
 * Opens viewers for the tests and gives short ways to drive and inspect them. A test writes a file
 * into a temporary directory, opens it, sends commands to the frame's client, and reads the
 * results from the viewer's record. All viewers of one test share one profile and one box
 * recorder, and those still open are deleted in TearDown, before these go.
 */
#pragma once
// A viewer as the main window opens one: by its class name, with a real
// user profile in a temporary directory; message boxes recorded.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

#include "core/viewing.h"
#include "platform/dialog.h"
#include "platform/frame.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "platform/text_view.h"
#include "tests/support/qt_test_support.h"
#include "tests/support/test_support.h"
#include "viewer/viewer.h"

namespace viewer_testing {

using namespace platform;
using testing_support::TempDir;
using viewer::WINDATA;
using viewer::recordOf;

struct Box {
    std::string title;
    std::string text;
};

// Stands in for real message boxes: it notes title and text in order and answers OK at once, so no
// test waits for a user.
class RecordingBoxes : public MessageBoxes {
public:
    int show(const std::string &title, const std::string &text, unsigned) override {
        shown.push_back({title, text});
        return MBID_OK;
    }
    std::vector<Box> shown;
};

using testing_support::waitUntil;

using testing_support::answerDialog;

class ViewerTest : public ::testing::Test {
protected:
    // Opens and shows a viewer on the file; null when it could not be made.
    FrameWindow *open(const std::string &path, ULONG resources = app::kViewerResources) {
        app::ViewerStart start{path, &profile, nullptr, &boxes};
        FrameWindow *frame = WinCreateStdWindow(app::kViewerClass, app::kViewerTitle, resources, &start);
        if (!frame)
            return nullptr;
        // Kept in the order of opening, so frames[0] is the first viewer. The guarded pointer
        // turns null when the window is deleted, which is how tests see that a viewer has closed.
        frames.push_back(frame);
        frame->show();
        return frame;
    }
    std::string write(const std::string &name, const std::string &content) {
        const std::string path = dir / name;
        testing_support::writeFile(path, content);
        return path;
    }
    // Needs a live viewer: the record is dereferenced unchecked, so tests assert the frame first.
    static WINDATA &record(FrameWindow *frame) { return *recordOf(frame->client()); }
    // The menu's items as "text | key", top to bottom.
    static QStringList menuItems(FrameWindow *frame) {
        QStringList items;
        for (QAction *menu : frame->menuBar()->actions())
            for (QAction *a : menu->menu()->actions())
                if (!a->isSeparator())
                    items << a->text() + " | " + a->shortcut().toString();
        return items;
    }
    static HWND text(FrameWindow *frame) { return record(frame).hwndMLE; }
    static std::string status(FrameWindow *frame) { return WinQueryWindowText(record(frame).hwndStatus); }
    static void command(FrameWindow *frame, ULONG id) { WinSendMsg(frame->client(), WM_COMMAND, MPFROMLONG(id), 0); }

    void TearDown() override {
        // Viewers that closed themselves have left null pointers, and deleting null does nothing.
        for (QPointer<FrameWindow> &frame : frames)
            delete frame.data();
        QApplication::processEvents();
    }

    TempDir dir;
    TempDir config;
    // Its path comes from config, which therefore has to be declared before it.
    Profile profile{config / "user.ini"};
    RecordingBoxes boxes;
    std::vector<QPointer<FrameWindow>> frames;
};

} // namespace viewer_testing
