#pragma once
// The conversation between the main window and the background worker: the
// message numbers, the kinds of request (each a struct with its inputs and,
// as attributes, its code, its progress text and its failure texts), the
// request and report values, and what a report carries back.
//
// Each message carries one type of value, named once below (RequestMessage
// ... PasswordMessage) and used by the poster and the handler alike:
// WMP_REQUEST a WorkRequest; WMP_DONE and WMP_FAILED a WorkResult; WMP_STATUS
// a status text the worker has to say while it runs; WMP_PASSWORD a
// question for a password, whose answer goes back through the hand-over
// made for it. The request's code rides along. The two threads share
// nothing else but the cancel each request can be given (Worker::cancel).
//
// A new kind of request is a struct below, its alternative in RequestKind,
// its handler on the worker (core/worker.cpp) and its report on the
// window (window/client.cpp): both are one std::visit, so a kind that
// either side does not handle does not compile.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/info.h"
#include "archivers/command.h"
#include "archivers/file_list.h"
#include "archivers/listing.h"
#include "archivers/operations.h"
#include "core/dragging.h"
#include "core/password_handover.h"
#include "core/viewing.h"
#include "platform/messages.h"
#include "platform/translation.h"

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
// worker -> client: a status text (std::string), e.g. while a change waits
// for its turn.
inline constexpr platform::ULONG WMP_STATUS = 5102;
// worker -> client: an archiver asks for a password; a PasswordAsk value
// (core/password_handover.h), answered through its reply.
inline constexpr platform::ULONG WMP_PASSWORD = 5103;
// worker -> client while a listing runs: the entries listed since the last
// batch (an archivers::Listing value); the open's report brings them all.
inline constexpr platform::ULONG WMP_LISTED = 5104;

// The codes in mp1 of the reports (the same numbers as the commands that
// post the requests). REQ_READY is the worker's own first report.
enum Request : int {
    REQ_READY = 1,
    REQ_OPEN = 102,
    REQ_MARK_ENCRYPTED = 150, // no command's: the open's second step
    REQ_ADD = 201,
    REQ_DELETE = 202,
    REQ_VIEW = 203,
    REQ_EXTRACT = 204,
    REQ_MAKE_EXE = 205,
    REQ_TEST = 211,
    REQ_DRAG_OUT = 4097, // started by WMP_DRAGOUT
};

// What the list says the names of an operation stand for, counted by the
// window before the run: every row, the selected rows, or the rows named
// literally (typed patterns are matched by the archiver its own way, so
// they have none). Its entries are the run's progress total; the files
// among them (folders left out) and their listed sizes go into the end
// text.
struct ListedScope {
    std::size_t entries = 0;
    std::size_t files = 0;
    std::uint64_t bytes = 0;
    // The first part of each entry's path, once each, in list order; empty
    // when there are more than kMostTopsKept.
    std::vector<std::string> tops = {};
};
inline constexpr std::size_t kMostTopsKept = 50;

// Attributes every kind has: code, doing (what the status bar says while
// its archiver runs), failure (the worker's text, carried by WMP_FAILED;
// null for kinds that report their failures inside their job),
// clientMessage (the main window's error box; %1: the archive, %2: the
// failure),
// changesArchive (it takes the archive's lock, core/change_lock.h). The
// kinds that change or write files have a doneText, what the status bar
// says when they have run (%1: what, %2: where). Each text is marked for
// translation and put in the user's language where it is shown. A kind
// that hands names to the archiver has a files member; takeRequest moves
// the record's names into it.

// Lists the archive; the report carries its rows.
struct OpenRequest {
    static constexpr int code = REQ_OPEN;
    static constexpr const char *doing = PELZOR_TEXT("Getting file list");
    static constexpr const char *failure = PELZOR_TEXT("Unable to open this archive.");
    static constexpr const char *clientMessage = PELZOR_TEXT("An error occurred opening %1:\n%2");
    static constexpr bool changesArchive = false;
    std::string archive; // as the info record holds it (quoted when it has a blank)
    // The status text once listed ("" for "Ready"): a re-list after a
    // change keeps saying what the change did.
    std::string readyText = {};
};

// After an open whose listing cannot show which entries are encrypted (ZIP:
// one more archiver run, slow on a big archive, so the rows are shown
// first): marks them in the contents list. The report's rows are the
// listing again with the marks, when there is any. It runs behind the
// window: the rows are the user's meanwhile, and an operation asked for
// waits its turn on the worker.
struct MarkEncryptedRequest {
    static constexpr int code = REQ_MARK_ENCRYPTED;
    static constexpr bool behindWindow = true;
    static constexpr const char *doing = PELZOR_TEXT("Looking for encrypted entries");
    static constexpr const char *failure = nullptr;
    static constexpr const char *clientMessage = nullptr;
    static constexpr bool changesArchive = false;
    std::string archive;
    std::string readyText = {}; // the open's
};

struct AddRequest {
    static constexpr int code = REQ_ADD;
    static constexpr const char *doing = PELZOR_TEXT("Adding");
    static constexpr const char *failure = PELZOR_TEXT("Unable to add the specified files.");
    static constexpr const char *clientMessage = PELZOR_TEXT("An error adding files to %1.");
    static constexpr const char *doneText = PELZOR_TEXT("Added %1 to %2");
    static constexpr bool changesArchive = true;
    std::string archive;
    std::optional<archivers::FileList> files;
    // An add started from the command line without names: one add per line
    // of this file.
    std::optional<std::string> listFile;
    archivers::Options options;
};

struct DeleteRequest {
    static constexpr int code = REQ_DELETE;
    static constexpr const char *doing = PELZOR_TEXT("Deleting");
    static constexpr const char *failure = PELZOR_TEXT("Unable to delete the specified files.");
    static constexpr const char *clientMessage = PELZOR_TEXT("An error occurred deleting files from %1.");
    static constexpr const char *doneText = PELZOR_TEXT("Deleted %1 from %2");
    static constexpr bool changesArchive = true;
    std::string archive;
    std::optional<archivers::FileList> files;
    std::optional<ListedScope> listed = std::nullopt;
};

struct ExtractRequest {
    static constexpr int code = REQ_EXTRACT;
    static constexpr const char *doing = PELZOR_TEXT("Extracting");
    static constexpr const char *failure = PELZOR_TEXT("Unable to extract the specified files.");
    static constexpr const char *clientMessage = PELZOR_TEXT("An error occurred extracting files from %1.");
    static constexpr const char *doneText = PELZOR_TEXT("Extracted %1 to %2");
    static constexpr bool changesArchive = false;
    std::string archive;
    std::optional<archivers::FileList> files;
    archivers::Options options;
    std::string targetDir; // where it writes
    // An extract that keeps existing files: these are extracted first,
    // replacing what is there (the user's answers file by file).
    std::optional<archivers::FileList> replaceFirst;
    std::optional<ListedScope> listed = std::nullopt;
};

struct MakeExeRequest {
    static constexpr int code = REQ_MAKE_EXE;
    static constexpr const char *doing = PELZOR_TEXT("Creating EXE file");
    static constexpr const char *failure = PELZOR_TEXT("Unable to create an .EXE file from this archive.");
    static constexpr const char *clientMessage = PELZOR_TEXT("An error occurred making an EXE file from %1.");
    static constexpr bool changesArchive = false;
    std::string archive;
};

// Has the archiver check the archive, or the chosen entries where its
// program takes names. A test that ran reports as done, its tally in the
// request that comes back, also when it found entries bad: the window
// names them. It fails only when the program could not check anything.
struct TestRequest {
    static constexpr int code = REQ_TEST;
    static constexpr const char *doing = PELZOR_TEXT("Testing");
    static constexpr const char *failure = PELZOR_TEXT("Unable to test this archive.");
    static constexpr const char *clientMessage = PELZOR_TEXT("An error occurred testing %1.");
    static constexpr bool changesArchive = false;
    std::string archive;
    std::optional<archivers::FileList> files;
    std::optional<ListedScope> listed = std::nullopt;
    // Filled by the worker: what the program's output said, and its words
    // when it ended with an error and named no bad entry.
    archivers::TestTally tally = {};
    bool wholeForSelection = false;
    std::string fault = {};
};

// The entries a View extracts, each into its own directory; the report
// carries the job back with what became of each.
struct ViewRequest {
    static constexpr int code = REQ_VIEW;
    static constexpr const char *doing = PELZOR_TEXT("Extracting");
    static constexpr const char *failure = nullptr;
    static constexpr const char *clientMessage = nullptr;
    static constexpr bool changesArchive = false;
    ViewJob view;
};

// The entries a drag out of the list extracts; the report carries what the
// drag offers.
struct DragOutRequest {
    static constexpr int code = REQ_DRAG_OUT;
    static constexpr const char *doing = PELZOR_TEXT("Working");
    static constexpr const char *failure = nullptr;
    static constexpr const char *clientMessage = nullptr;
    static constexpr bool changesArchive = false;
    DragJob drag;
};

using RequestKind = std::variant<OpenRequest, MarkEncryptedRequest, AddRequest, DeleteRequest, ExtractRequest, MakeExeRequest,
                                 TestRequest, ViewRequest, DragOutRequest>;

// One request as it travels to the worker.
struct WorkRequest {
    RequestKind kind;
    // The rows of the list, for the progress of an operation on every entry.
    std::size_t listedEntries = 0;
    // Given by Worker::post; a cancel names the requests it ends by it.
    std::uint64_t id = 0;
};

// A kind that runs while the window stays the user's (not pending, the
// window enabled); the others hold the window until their report.
template <typename Kind> constexpr bool behindWindowOf() {
    if constexpr (requires { Kind::behindWindow; })
        return Kind::behindWindow;
    else
        return false;
}

inline bool runsBehindWindow(const RequestKind &kind) {
    return std::visit([](const auto &k) { return behindWindowOf<std::decay_t<decltype(k)>>(); }, kind);
}

// The same by a report's code, read from the kinds themselves.
inline bool runsBehindWindow(int code) {
    bool behind = false;
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        ((std::variant_alternative_t<I, RequestKind>::code == code
              ? void(behind = behindWindowOf<std::variant_alternative_t<I, RequestKind>>())
              : void()),
         ...);
    }(std::make_index_sequence<std::variant_size_v<RequestKind>>{});
    return behind;
}

inline int codeOf(const RequestKind &kind) {
    return std::visit([](const auto &k) { return std::decay_t<decltype(k)>::code; }, kind);
}

// The progress text of the kind with this code ("Working" for a code no
// kind has), read from the kinds themselves: no table to keep in step.
inline const char *progressText(int code) {
    const char *text = PELZOR_TEXT("Working");
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        ((std::variant_alternative_t<I, RequestKind>::code == code
              ? void(text = std::variant_alternative_t<I, RequestKind>::doing)
              : void()),
         ...);
    }(std::make_index_sequence<std::variant_size_v<RequestKind>>{});
    return text;
}

// How far a running request has come, posted a few times a second.
struct WorkProgress {
    std::string entry;     // the entry the archiver named last
    std::size_t done = 0;  // entries named so far
    std::size_t total = 0; // entries expected; 0 when not known
    std::chrono::milliseconds elapsed = {}; // since the request began
};

// What a request came to. WMP_FAILED: failure is the worker's fixed text
// and detail says what went wrong (with the archiver's last lines);
// WMP_DONE: notice is what the user should see, if anything.
struct WorkResult {
    // The request as it came back (a View's and a drag's jobs with what
    // became of them); none in the ready report and for a code no kind has.
    std::optional<RequestKind> request;
    const char *failure = nullptr;
    std::string detail;
    std::string notice;
    bool cancelled = false; // WMP_FAILED: stopped on the user's request
    std::string command;    // the last command run, as shown
    std::string output;     // what it printed
    // The status text once the report is handled, when the worker has one.
    std::optional<std::string> status;
    // An open's entries (after marking encrypted ones: them again, marked),
    // shared with the worker's checks; none when there are none to show.
    archivers::SharedListing entries;
    // WMP_FAILED of an open: the listing failed part way, or was cancelled;
    // entries holds those it gave before it failed or was stopped.
    bool listedInPart = false;
    // How many entries the archiver named as it ran (its progress lines).
    std::size_t entriesNamed = 0;
    // How long the request took on the worker.
    std::chrono::milliseconds took = {};
};

// The messages between the window and the worker, each with the one type
// of value it carries (see platform::ValueMessage).
using RequestMessage = platform::ValueMessage<WMP_REQUEST, WorkRequest>;
using DoneMessage = platform::ValueMessage<WMP_DONE, WorkResult>;
using FailedMessage = platform::ValueMessage<WMP_FAILED, WorkResult>;
using ProgressMessage = platform::ValueMessage<WMP_PROGRESS, WorkProgress>;
using StatusMessage = platform::ValueMessage<WMP_STATUS, std::string>;
using PasswordMessage = platform::ValueMessage<WMP_PASSWORD, PasswordAsk>;
using ListedMessage = platform::ValueMessage<WMP_LISTED, archivers::Listing>;

// The request of this code with its inputs moved out of the record (its
// names only for a kind that uses them): the open archive and what the
// command line asked for. None for a code that builds its request elsewhere
// (the dialogs' commands from their choices, View, drag) or no kind has.
inline std::optional<RequestKind> takeRequest(INFO &info, int code) {
    const auto names = [&info] {
        std::optional<archivers::FileList> files = std::move(info.Files);
        info.Files.reset();
        return files;
    };
    switch (code) {
    case REQ_OPEN:
        return OpenRequest{info.szArchive};
    case REQ_ADD: {
        AddRequest r{info.szArchive, names(), std::nullopt, info.startOptions};
        if (info.fAutoClose && !r.files)
            r.listFile = info.szListFile;
        return r;
    }
    case REQ_DELETE:
        return DeleteRequest{info.szArchive, names()};
    case REQ_EXTRACT:
        return ExtractRequest{info.szArchive, names(), info.startOptions, info.szExtractDir, std::nullopt};
    case REQ_MAKE_EXE:
        return MakeExeRequest{info.szArchive};
    default:
        return std::nullopt;
    }
}

inline constexpr const char *kUnknownArchiveType = PELZOR_TEXT("Unknown archive type.");
inline constexpr const char *kUnableToBuildFileList = PELZOR_TEXT("Unable to build file list.");

} // namespace app
