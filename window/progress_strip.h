#pragma once
// How far a running request has come, beside the status text: a bar (a
// moving one when the total is not known) and a Cancel button over the
// right end of the status bar. It belongs to the frame, not the client, so
// it stays usable while the client is disabled for the run.
#include <chrono>
#include <string>

#include "core/info.h"
#include "core/requests.h"

namespace app {

// Made once for the window; the strip is hidden until start().
platform::HWND createProgressStrip(INFO &info);
// A request is on its way: after a short delay (quick runs do not flash
// it) the strip shows a moving bar until the first figures come.
void startProgress(INFO &info);
// Figures from the worker, shown at once; the status text names the
// operation, the share done and the entry.
void showProgress(INFO &info, int code, const WorkProgress &progress);
void endProgress(INFO &info);
// Keeps the strip over the right end of the status bar.
void placeProgress(INFO &info);

// The status text for the figures, e.g. "Extracting 45% (450 of 1000): a/b.txt",
// with the time left once the run has gone on for kTimeLeftAfter
// ("Extracting 45% (450 of 1000), about 2 min left: a/b.txt"); without a
// total, "Extracting (450): a/b.txt".
std::string progressStatus(int code, const WorkProgress &progress);
// The time left at the rate so far, in short ("about 2 min left"); "" when
// it cannot be told yet.
std::string timeLeftText(const WorkProgress &progress);
inline constexpr std::chrono::milliseconds kTimeLeftAfter = std::chrono::seconds(3);

inline constexpr int kProgressShowDelayMs = 300;
inline constexpr const char *kCancelButtonText = "Cancel";

} // namespace app
