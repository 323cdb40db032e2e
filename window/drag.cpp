#include "window/drag.h"
#include "platform/translation.h"

#include <QMimeData>
#include <filesystem>

#include "core/program.h"
#include "core/requests.h"
#include "platform/drag.h"
#include "platform/listbox.h"
#include "platform/message_box.h"
#include "platform/view_files.h"
#include "window/window_state.h"
#include "window/commands.h"
#include "window/contents_view.h"
#include "window/folder_view.h"
#include "window/space_check.h"

namespace app {
namespace {

using namespace platform;

constexpr const char *kTooManyDropped =
    PELZOR_TEXT("Drops of more than 100 files are not allowed;\nIgnoring every file over 100.");
constexpr const char *kExtracting = PELZOR_TEXT("Extracting file(s), please wait...");
constexpr const char *kUnableToExtract = PELZOR_TEXT("Unable to extract the selected files.");
constexpr const char *kUnableToCreateStaging = PELZOR_TEXT("Unable to create directory.");
constexpr const char *kUnableToCompleteDrag = PELZOR_TEXT("Unable to complete the drag operation.");

bool ownDrag(const INFO &info, const DRAGINFO &drag) {
    return drag.source && (drag.source == info.hWndClient || drag.source == info.hList);
}

bool takesDrop(const INFO &info, const DRAGINFO *drag) {
    return drag && drag->onlyLocalFiles && !drag->files.empty() && !ownDrag(info, *drag) &&
           !info.szArchive.empty() && info.iPending == 0 && WinIsWindowEnabled(info.hWndClient);
}

DragRunner &runnerOf(Program &program) {
    static QtDragRunner real;
    return program.drag ? *program.drag : real;
}

// The selected rows' names, exactly as listed; directory entries are not
// dragged (a file manager would get an empty folder, or a folder's whole
// contents the user did not select).
// Their listed sizes go along in sizes.
std::vector<std::string> selectedFiles(INFO &info, std::vector<std::uint64_t> &sizes) {
    std::vector<std::string> files;
    for (MRESULT row = WinSendMsg(info.hList, LM_QUERYSELECTION, MPFROMLONG(LIT_FIRST), 0); row != LIT_NONE;
         row = WinSendMsg(info.hList, LM_QUERYSELECTION, row, 0)) {
        std::string name = entryNameOfRow(info, static_cast<int>(row));
        if (!name.empty() && name.back() != '/') {
            files.push_back(std::move(name));
            sizes.push_back(listedSizeOfRow(info, static_cast<int>(row)));
        }
    }
    return files;
}

// Every item the drag offers must be there to be taken; otherwise there is
// no drag to complete.
bool dragItemsReady(const DragJob &job) {
    if (job.offered.empty())
        return false;
    for (const std::string &path : job.offered)
        if (std::error_code ec; !std::filesystem::exists(std::filesystem::symlink_status(path, ec)))
            return false;
    return true;
}

} // namespace

MRESULT dragOver(HWND client, ULONG, MPARAM mp1, MPARAM) {
    return takesDrop(*infoOf(client), PVOIDFROMMP<const DRAGINFO>(mp1)) ? DOR_DROP : DOR_NEVERDROP;
}

MRESULT dropFiles(HWND client, ULONG, MPARAM mp1, MPARAM) {
    const INFO &info = *infoOf(client);
    const auto *drag = PVOIDFROMMP<const DRAGINFO>(mp1);
    if (!takesDrop(info, drag))
        return 0;
    postValue<AddDroppedMessage>(client, droppedFiles(drag->files));
    return 0;
}

MRESULT addDroppedFiles(HWND client, int, DroppedFiles *dropped) {
    INFO &info = *infoOf(client);
    // The archive may have been closed, or an operation started, since.
    if (!dropped || info.szArchive.empty() || info.iPending > 0)
        return 0;
    if (dropped->overLimit)
        info.program->boxes->show(PELZOR_TEXT("Warning"), kTooManyDropped, MB_OK | MB_WARNING | MB_MOVEABLE);
    addDropped(client, std::move(dropped->names));
    return 0;
}

MRESULT dragOut(HWND client, ULONG, MPARAM, MPARAM) {
    INFO &info = *infoOf(client);
    if (info.szArchive.empty() || info.iPending > 0)
        return 0;
    std::vector<std::uint64_t> sizes;
    std::vector<std::string> files = selectedFiles(info, sizes);
    if (files.empty())
        return 0;
    // Never the user's extract directory: a drag must not replace files
    // there. The private one goes at the end with everything in it.
    const auto staging = makePrivateDirectory(info.program->work.extractDirectory(), "drag-");
    if (!staging) {
        info.program->boxes->error(kUnableToCreateStaging);
        return 0;
    }
    setStatus(info, kExtracting);
    DragJob job{info.szArchive, *staging, std::move(files), false, {}, {}, std::move(sizes)};
    // A selected folder arrives as the folder, its files below it.
    job.folders = selectedFolders(info);
    postRequest(info, DragOutRequest{std::move(job)});
    return 0;
}

void dragOutReport(INFO &info, const DragJob &job) {
    // Said in the status line: a box now would end the drag the user holds.
    setStatus(info, job.leftOut.empty() ? std::string() : leftOutText(job.leftOut));
    if (!job.extracted) {
        removeDirectory(job.staging);
        std::string message = translated(kUnableToExtract);
        if (!job.detail.empty())
            message += "\n\n" + translated(job.detail);
        info.program->boxes->error(message);
        return;
    }
    if (!dragItemsReady(job)) {
        removeDirectory(job.staging);
        std::string message = translated(kUnableToCompleteDrag);
        if (!job.detail.empty())
            message += "\n\n" + translated(job.detail);
        info.program->boxes->error(message);
        return;
    }
    DragRunner &runner = runnerOf(*info.program);
    // Let go while the files were extracted: there is nothing to drop.
    if (!runner.buttonHeld()) {
        removeDirectory(job.staging);
        return;
    }
    // Dropped somewhere, the files stay until the program ends: the target
    // may still be copying them.
    if (!runner.run(info.hList, fileDragData(job.offered)))
        removeDirectory(job.staging);
}

} // namespace app
