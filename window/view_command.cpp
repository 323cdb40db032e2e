/*
 * Runs the View command in two halves, with the worker between them. viewCommand checks the
 * window's state, makes sure of the extract directory, lets prepareJob give each selected entry a
 * directory of its own, and posts the job. When the job comes back, viewReport goes through its
 * items in order, and handleItem either opens a copy or tells why there is none. The bool that the
 * opening functions return means "go on with the next entry", not "it worked". The flag first,
 * true for item 0 only, decides whether a copy that could not be opened is removed at once.
 */
#include "window/view_command.h"
#include "platform/translation.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sys/stat.h>

#include "window/window_state.h"
#include "window/contents_view.h"
#include "window/space_check.h"
#include "core/program.h"
#include "core/requests.h"
#include "core/settings.h"
#include "core/viewing.h"
#include "archivers/contents_list.h"
#include "platform/file_helpers.h"
#include "platform/frame.h"
#include "platform/listbox.h"
#include "platform/message_box.h"
#include "platform/shell.h"
#include "platform/view_files.h"

namespace app {
namespace {

using namespace platform;

constexpr unsigned kQuestion = MB_MOVEABLE | MB_YESNO | MB_QUERY;

// The extract directory, made again (after asking) when it went missing.
bool ensureExtractDirectory(INFO &info, const std::string &dir) {
    std::error_code ec;
    if (std::filesystem::is_directory(dir, ec))
        return true;
    MessageBoxes &boxes = *info.program->boxes;
    if (boxes.show(PELZOR_TEXT("Directory not found"), PELZOR_TEXT("Specified extract directory not found. Create it?"), kQuestion) != MBID_YES)
        return false;
    // create_directories also returns false when the directory is already there, so only false
    // together with an error counts as a failure. The chmod comes last, as it needs the directory
    // to exist; 0700 leaves access to the owner alone.
    if (dir.empty() || (!std::filesystem::create_directories(dir, ec) && ec) || ::chmod(dir.c_str(), 0700) != 0) {
        boxes.error(PELZOR_TEXT("Unable to create directory."));
        return false;
    }
    return true;
}

struct Row {
    std::string name;
    std::uint64_t size = 0;
};

Row rowAt(INFO &info, MRESULT index) {
    const int row = static_cast<int>(index);
    return Row{entryNameOfRow(info, row), listedSizeOfRow(info, row)};
}

// The selected entries, each with a fresh directory for its copy; none
// (after telling why) when one does not fit on the disk or its directory
// cannot be made.
std::unique_ptr<ViewJob> prepareJob(INFO &info, const std::string &extractDir) {
    auto job = std::make_unique<ViewJob>();
    job->archive = info.szArchive;
    MessageBoxes &boxes = *info.program->boxes;
    // Read once, before anything is extracted, so the loop has to compare it with the running
    // total and not with each size alone.
    const std::uint64_t free = freeSpaceFor(extractDir);
    std::uint64_t needed = 0;
    // LIT_FIRST asks for the first selected row; after that the last index found is passed back to
    // get the next one, until LIT_NONE.
    for (MRESULT index = WinSendMsg(info.hList, LM_QUERYSELECTION, MPFROMLONG(LIT_FIRST), 0); index != LIT_NONE;
         index = WinSendMsg(info.hList, LM_QUERYSELECTION, index, 0)) {
        Row row = rowAt(info, index);
        needed += row.size;
        // With 100 bytes free and entries of 60 and 50, the first passes and the second brings the
        // total to 110, so the whole job is refused and the message names the second.
        if (needed > free) {
            boxes.error(platform::formatted(PELZOR_TEXT("There is not enough free space in %1 to extract %2 to view."),
                                            {extractDir, row.name}));
            return nullptr;
        }
        const auto dir = makePrivateDirectory(extractDir, "view-");
        if (!dir) {
            boxes.error(PELZOR_TEXT("Unable to create directory."));
            return nullptr;
        }
        // The name is moved only here, after its last use in the message above. The values follow
        // the order of ViewItem's members.
        job->items.push_back({std::move(row.name), *dir, {}, {}, {}, row.size});
    }
    return job;
}

void discard(const ViewItem &item, bool first) {
    // Only the first entry's copy goes at once; later ones stay until the
    // extract directory is removed at the end.
    if (first)
        removeDirectory(item.directory);
}

// False when the command stops here.
bool startPelzor(INFO &info, const ViewItem &item, bool first) {
    Program &program = *info.program;
    setStatus(info, PELZOR_TEXT("Archive file selected. spawning..."));
    // The new program goes on using the copy after this one has ended.
    const std::string dir = program.work.keepBeyondThisProcess(item.directory);
    // The path is built again from the directory just returned, which need not be item.directory;
    // only the file name is taken from item.copy.
    const std::string copy = dir + "/" + std::filesystem::path(item.copy).filename().string();
    const std::string self = program.userProfile.readString(kPelzorApp, kProgramPathKey, "");
    // An unset program path is reported in the same way as a failed start, and neither stops the
    // entries that follow.
    if (self.empty() || !program.shell->start(self, {copy})) {
        program.boxes->error(platform::formatted(PELZOR_TEXT("Unable to start a new process to view '%1'."), {copy}));
        if (first)
            removeDirectory(dir);
    }
    return true;
}

bool openViewer(INFO &info, const ViewItem &item, bool first) {
    Program &program = *info.program;
    // start lives on this function's stack, so the pointer handed to the window is good only until
    // the function returns.
    ViewerStart start{item.copy, &program.userProfile, program.help, program.boxes, info.keys};
    FrameWindow *frame = WinCreateStdWindow(kViewerClass, platform::translated(kViewerTitle), viewerResources(info.keys), &start);
    if (!frame) {
        program.boxes->error(platform::formatted(PELZOR_TEXT("Unable to open viewer on '%1'."), {item.copy}));
        // Returning false makes viewReport leave before its own closing "Ready", so the status is
        // set here.
        setStatus(info, PELZOR_TEXT("Ready"));
        discard(item, first);
        return false;
    }
    WinSetWindowPos(frame, HWND_TOP, 0, 0, 0, 0, SWP_SHOW | SWP_ACTIVATE | SWP_ZORDER);
    return true;
}

bool openOnDesktop(INFO &info, const ViewItem &item, bool first) {
    Program &program = *info.program;
    // Only a program file brings up the question. Answering No skips this entry alone: true is
    // returned, so the next one is still handled, and the copy stays.
    if (isProgramFile(item.copy) &&
        program.boxes->show(PELZOR_TEXT("Whoa!"),
                            platform::formatted(PELZOR_TEXT("%1 is a program. Are you sure you want to just run it?"),
                                                {item.copy}),
                            kQuestion) !=
            MBID_YES)
        return true;
    if (program.shell->open(item.copy))
        return true;
    program.boxes->error(platform::formatted(kUnableToViewEdit, {item.copy}));
    discard(item, first);
    return false;
}

bool openCopy(INFO &info, const ViewItem &item, bool first) {
    // The copy's path and the "ExtProgram" setting decide together, and the setting is read again
    // for each entry.
    switch (viewWayOf(item.copy, readSetting(info.program->ini, settings::kExtProgram))) {
    case ViewWay::NewPelzor: return startPelzor(info, item, first);
    case ViewWay::Viewer: return openViewer(info, item, first);
    case ViewWay::Desktop: return openOnDesktop(info, item, first);
    }
    return true;
}

// One entry of the report; false when the command stops here.
bool handleItem(INFO &info, const ViewItem &item, bool first) {
    MessageBoxes &boxes = *info.program->boxes;
    switch (item.state) {
    case ViewItem::State::Ready:
        return openCopy(info, item, first);
    // A failed extract ends the whole command, while the NoFile and NotAFile cases below tell the
    // user and go on.
    case ViewItem::State::ExtractFailed: {
        std::string message = platform::formatted(PELZOR_TEXT("Unable to extract %1 to view."), {item.entry});
        if (!item.detail.empty())
            message += "\n\n" + platform::translated(item.detail);
        boxes.error(message);
        setStatus(info, PELZOR_TEXT("Ready"));
        return false;
    }
    case ViewItem::State::Cancelled:
        return false;
    case ViewItem::State::NoFile:
        // The trailing slash marks a folder entry: "docs/" is told to be a directory, "docs" that
        // it could not be extracted.
        boxes.error(platform::formatted(item.entry.ends_with('/') ? PELZOR_TEXT("%1 is a directory and is not viewed.")
                                                                  : PELZOR_TEXT("Unable to extract %1 to view."),
                                        {item.entry}));
        return true;
    case ViewItem::State::NotAFile:
        boxes.error(platform::formatted(PELZOR_TEXT("%1 is a link or a directory, not a file, and is not viewed."), {item.entry}));
        return true;
    case ViewItem::State::Pending:
        return true;
    }
    return true;
}

// The user asked for it: no error box and nothing opened, as every other
// Cancel; the copies made so far go at once.
void endCancelledView(INFO &info, const ViewJob &job) {
    for (const ViewItem &item : job.items)
        removeDirectory(item.directory);
    setStatus(info, archivers::kCancelled);
}

} // namespace

MRESULT viewCommand(HWND client, ULONG, MPARAM, MPARAM) {
    INFO &info = *infoOf(client);
    // Tested before the directory is looked at, so the user is not asked to create one for a
    // command that cannot run.
    if (info.szArchive.empty() || info.iPending > 0)
        return 0;
    const std::string dir = info.program->work.extractDirectory();
    if (!ensureExtractDirectory(info, dir))
        return 0;
    // Also guarantees that the job has at least one item, which the call to front() below relies
    // on.
    if (WinSendMsg(info.hList, LM_QUERYSELECTION, MPFROMLONG(LIT_FIRST), 0) == LIT_NONE)
        return 0;
    std::unique_ptr<ViewJob> job = prepareJob(info, dir);
    if (!job)
        return 0;
    // Has to come before the post, which moves the job away. Only the first entry is named,
    // however many are selected.
    setStatus(info, platform::formatted(PELZOR_TEXT("Extracting '%1' to view..."), {job->items.front().entry}));
    postRequest(info, ViewRequest{std::move(*job)});
    return 0;
}

void viewReport(INFO &info, ViewJob &job) {
    // The whole job is searched before anything is opened: if the third entry was cancelled, the
    // first two must not open either.
    if (std::any_of(job.items.begin(), job.items.end(),
                    [](const ViewItem &item) { return item.state == ViewItem::State::Cancelled; })) {
        endCancelledView(info, job);
        return;
    }
    for (std::size_t i = 0; i < job.items.size(); ++i)
        if (!handleItem(info, job.items[i], i == 0))
            return;
    // Reached only when no entry stopped the loop.
    setStatus(info, PELZOR_TEXT("Ready"));
}

} // namespace app
