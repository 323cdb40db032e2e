#pragma once
// Drag and drop on the main window. Files dropped on the client or the list
// are added through the Add files dialog in its "Add dropped files" form;
// entries dragged out of the list are extracted by the worker first and
// then offered as files.
#include "core/dragging.h"
#include "core/info.h"

namespace app {

// Posted by a drop with a DroppedFiles value, so that the warning and the
// dialog come after the drop has returned to its source.
inline constexpr platform::ULONG WMP_ADDDROPPED = 4098;
using AddDroppedMessage = platform::ValueMessage<WMP_ADDDROPPED, DroppedFiles>;

// DM_DRAGOVER: files of another program while an archive is open and the
// window takes commands; anything else is refused.
platform::MRESULT dragOver(platform::HWND client, platform::ULONG msg, platform::MPARAM mp1, platform::MPARAM mp2);
// DM_DROP: what dragOver takes; posts WMP_ADDDROPPED.
platform::MRESULT dropFiles(platform::HWND client, platform::ULONG msg, platform::MPARAM mp1, platform::MPARAM mp2);
// WMP_ADDDROPPED: the warning over 100 files, then the Add command.
platform::MRESULT addDroppedFiles(platform::HWND client, int code, DroppedFiles *dropped);

// WMP_DRAGOUT: posts the extraction of the selected files into a fresh
// staging directory.
platform::MRESULT dragOut(platform::HWND client, platform::ULONG msg, platform::MPARAM mp1, platform::MPARAM mp2);
// The worker's report: the drag starts while the button is still held.
void dragOutReport(INFO &info, const DragJob &job);

} // namespace app
