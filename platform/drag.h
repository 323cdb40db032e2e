#pragma once
// Direct manipulation of files: what a drag over a window carries, as the
// window's procedure sees it (DM_DRAGOVER, DM_DROP, DM_DRAGLEAVE), and a
// drag of files out of a window. Files travel as text/uri-list with
// file:// URLs, which is what file managers and desktops offer and accept.
#include <memory>
#include <string>
#include <vector>

#include "platform/messages.h"

class QEvent;
class QMimeData;
class QWidget;

namespace platform {

// DM_DRAGOVER's answer in its low 16 bits.
inline constexpr MRESULT DOR_NODROP = 0;
inline constexpr MRESULT DOR_DROP = 1;
inline constexpr MRESULT DOR_NEVERDROP = 3;

// mp1 of DM_DRAGOVER and DM_DROP points at this.
struct DRAGINFO {
    // The window of this program the drag started from; null for a drag
    // from another program.
    HWND source = nullptr;
    // Every item is a local file or folder; false when any is not (another
    // kind of URL, or no URLs at all).
    bool onlyLocalFiles = false;
    // Their paths, exactly as the URLs name them (a folder without a
    // trailing '/').
    std::vector<std::string> files;
};

// The drag as the procedure sees it.
DRAGINFO dragInfoOf(const QMimeData *data, QObject *source);

// Hands a drag event to the procedure as its message; false for any other
// event. A drop the procedure takes is a copy: the source keeps its files.
bool takeDragEvent(QWidget *window, QEvent *e, WindowProc proc);

// Lets a window take drags of files (its procedure then gets DM_DRAGOVER,
// DM_DROP and DM_DRAGLEAVE).
bool WinSetDropTarget(HWND hwnd, bool accept);

// The data of a drag of these files: their file:// URLs, in order.
std::unique_ptr<QMimeData> fileDragData(const std::vector<std::string> &files);

// Runs drags out of the program's windows. The real one runs a QDrag;
// tests record what would have been dragged.
class DragRunner {
public:
    virtual ~DragRunner() = default;
    // Whether the button that drags is still down: a drag prepared after
    // the user let go is not started.
    virtual bool buttonHeld() const = 0;
    // Drags the data from the window, copy or move (never a link), until it
    // is dropped or given up; true when some target took it.
    virtual bool run(HWND source, std::unique_ptr<QMimeData> data) = 0;
};

class QtDragRunner : public DragRunner {
public:
    bool buttonHeld() const override;
    bool run(HWND source, std::unique_ptr<QMimeData> data) override;
};

} // namespace platform
