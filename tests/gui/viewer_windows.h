#pragma once
// The viewer windows a test's View opened: found among the top-level
// widgets, read, and closed before the next test.
#include <QApplication>
#include <QPointer>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/frame.h"
#include "platform/text_view.h"
#include "viewer/viewer.h"

namespace gui_testing {

inline bool isViewer(QWidget *w) {
    auto *frame = dynamic_cast<platform::FrameWindow *>(w);
    auto *client = frame ? dynamic_cast<platform::ProcHost *>(frame->client()) : nullptr;
    return client && client->windowProc() == viewer::wpViewer;
}

// The texts the open viewers show, sorted.
inline std::vector<std::string> viewerTexts() {
    std::vector<std::string> texts;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (isViewer(w))
            texts.push_back(
                platform::viewText(viewer::recordOf(dynamic_cast<platform::FrameWindow *>(w)->client())->hwndMLE));
    std::sort(texts.begin(), texts.end());
    return texts;
}

inline void closeViewers() {
    std::vector<QPointer<QWidget>> viewers;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (isViewer(w))
            viewers.emplace_back(w);
    for (QPointer<QWidget> &w : viewers)
        delete w.data();
}

} // namespace gui_testing
