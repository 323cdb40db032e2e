#pragma once
// The conversation between the main window and the background worker: the
// message numbers, the request codes (the same numbers as the commands that
// post them) and the fixed texts of each request's failure.
#include <string_view>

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

enum Request : int {
    REQ_READY = 1,
    REQ_OPEN = 102,
    REQ_ADD = 201,
    REQ_DELETE = 202,
    REQ_VIEW = 203, // carries its ViewJob (app/viewing.h) in mp2, and reports it back
    REQ_EXTRACT = 204,
    REQ_MAKE_EXE = 205,
};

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
