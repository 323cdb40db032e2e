#pragma once
// The conversation between the main window and the background worker: the
// message numbers, the request codes (the same numbers as the commands that
// post them), the values a request and its report carry, and the fixed
// texts of each request's failure.
//
// WMP_REQUEST carries the code in mp1 and a WorkRequest value; WMP_DONE and
// WMP_FAILED carry the code in mp1 and a WorkResult value (see
// platform::WinPostValue). The two threads share nothing else.
#include <optional>
#include <string>
#include <string_view>

#include "core/info.h"
#include "archivers/command.h"
#include "archivers/file_list.h"
#include "core/dragging.h"
#include "core/viewing.h"
#include "platform/messages.h"

namespace app {

inline constexpr platform::ULONG WMP_DRAGOUT = 4097;
inline constexpr platform::ULONG WMP_STARTUP = 4196;
// The tool bar sends its item-text notification with 4197; the worker's
// failure report has a number of its own so the two never meet.
inline constexpr platform::ULONG WMP_FAILED = 5100;
inline constexpr platform::ULONG WMP_ENABLE = 5096;
inline constexpr platform::ULONG WMP_DISABLE = 5097;
inline constexpr platform::ULONG WMP_REQUEST = 5098;
inline constexpr platform::ULONG WMP_DONE = 5099;
// worker -> client while an archiver runs: a WorkProgress value.
inline constexpr platform::ULONG WMP_PROGRESS = 5101;

enum Request : int {
    REQ_READY = 1,
    REQ_OPEN = 102,
    REQ_ADD = 201,
    REQ_DELETE = 202,
    REQ_VIEW = 203,
    REQ_EXTRACT = 204,
    REQ_MAKE_EXE = 205,
    REQ_DRAG_OUT = 4097, // started by WMP_DRAGOUT
};

// What one request works on, taken from the info record when the request
// is posted. A new kind of request adds its code, its row in the worker's
// table and, when it needs one, its input here.
struct WorkRequest {
    std::string archive; // as the info record holds it (quoted when it has a blank)
    std::optional<archivers::FileList> files;
    // An add started from the command line without names: one add per line
    // of this file.
    std::optional<std::string> listFile;
    archivers::Options options;
    std::string targetDir; // where an extract writes
    // An extract that keeps existing files: these are extracted first,
    // replacing what is there (the user's answers file by file).
    std::optional<archivers::FileList> replaceFirst;
    std::optional<ViewJob> view; // the entries a View extracts, each into its own directory
    std::optional<DragJob> drag; // the entries a drag out of the list extracts
    platform::HWND status = nullptr; // the window that shows the worker's status texts
    // The rows of the list, for the progress of an operation on every entry.
    std::size_t listedEntries = 0;
};

// How far a running request has come, posted a few times a second.
struct WorkProgress {
    std::string entry;     // the entry the archiver named last
    std::size_t done = 0;  // entries named so far
    std::size_t total = 0; // entries expected; 0 when not known
};

// What the status bar says while a request's archiver runs.
struct ProgressText {
    int code;
    const char *doing;
};

inline constexpr ProgressText kProgressTexts[] = {
    {REQ_OPEN, "Getting file list"}, {REQ_ADD, "Adding"},         {REQ_DELETE, "Deleting"},
    {REQ_VIEW, "Extracting"},        {REQ_EXTRACT, "Extracting"}, {REQ_MAKE_EXE, "Creating EXE file"},
};

inline const char *progressText(int code) {
    for (const auto &t : kProgressTexts)
        if (t.code == code)
            return t.doing;
    return "Working";
}

// What a request came to. WMP_FAILED: failure is the worker's fixed text
// and detail says what went wrong (with the archiver's last lines);
// WMP_DONE: notice is what the user should see, if anything.
struct WorkResult {
    const char *failure = nullptr;
    std::string detail;
    std::string notice;
    std::optional<ViewJob> view; // a View's entries, each with what became of it
    std::optional<DragJob> drag; // a drag's entries, extracted, and what the drag offers
    bool cancelled = false;      // WMP_FAILED: stopped on the user's request
    // WMP_FAILED of an open: the listing failed part way, and the contents
    // list holds the entries it gave before it failed.
    bool listedInPart = false;
    std::string command;         // the last command run, as shown
};

// Whether the request hands names to the archiver: only those take the
// record's names with them.
inline bool takesNames(int code) { return code == REQ_ADD || code == REQ_DELETE || code == REQ_EXTRACT; }

// The request's inputs, moved out of the record (its names only for a
// request that uses them).
inline WorkRequest takeRequest(INFO &info, int code) {
    WorkRequest r;
    r.archive = info.szArchive;
    if (takesNames(code)) {
        r.files = std::move(info.Files);
        info.Files.reset();
    }
    if (code == REQ_ADD && info.fAutoClose && !r.files)
        r.listFile = info.szListFile;
    r.options = info.options();
    r.targetDir = info.szExtractDir;
    if (code == REQ_EXTRACT) {
        r.replaceFirst = std::move(info.ReplaceFirst);
        info.ReplaceFirst.reset();
        info.fKeepExisting = false;
    }
    r.status = info.hWndStatus;
    return r;
}

struct RequestTexts {
    int code;
    const char *failure;       // the worker's text, carried by WMP_FAILED
    const char *clientMessage; // the main window's error box; %s: the archive
};

inline constexpr RequestTexts kRequestTexts[] = {
    {REQ_OPEN, "Unable to open this archive.", "An error occurred opening %s:\n%s"},
    {REQ_ADD, "Unable to add the specified files.", "An error adding files to %s."},
    {REQ_DELETE, "Unable to delete the specified files.", "An error occurred deleting files from %s."},
    {REQ_EXTRACT, "Unable to extract the specified files.",
     "An error occurred extracting files from %s."},
    {REQ_MAKE_EXE, "Unable to create an .EXE file from this archive.",
     "An error occurred making an EXE file from %s."},
};

inline constexpr const char *kUnknownArchiveType = "Unknown archive type.";
inline constexpr const char *kUnableToBuildFileList = "Unable to build file list.";

inline const RequestTexts *requestTexts(int code) {
    for (const auto &t : kRequestTexts)
        if (t.code == code)
            return &t;
    return nullptr;
}

} // namespace app
