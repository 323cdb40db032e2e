#pragma once
// What the files of the main window share beneath the client: the record a
// client keeps, its status text and title, the commands' state, and the
// requests it posts to the worker and cancels.
#include <string>

#include "core/info.h"
#include "core/requests.h"

namespace app {

inline constexpr const char *kProductName = "Pelzor";
// The module the main window's assertion box names after "File:".
inline constexpr const char *kAssertionModule = "pelzor";

INFO *infoOf(platform::HWND client);
void setStatus(INFO &info, const std::string &text);
// Sets the frame's title to "Pelzor [archive]", or "Pelzor" without one.
void setTitle(INFO &info, const std::string &archive);
// Menu items on or off for the window's state: busy or not, an archive
// open or not.
void enableMenuItems(INFO &info, bool on);
// What the open archive's back-end cannot do is off on the tool bar, its
// tool tip says why.
void showToolbarAbilities(INFO &info);
void showCommandState(INFO &info);

// Disables the window and posts the request; the report enables it again.
// The request of a code is built from the record (core/requests.h
// takeRequest); the other form posts the one given.
void postRequest(INFO &info, int code);
void postRequest(INFO &info, RequestKind request);

// Cancels what runs and what waits behind it; a request the window is
// about to post (after the pause that follows an add or a delete) is
// posted cancelled.
void cancelRequests(INFO &info);
// A request is pending, or runs behind the window.
bool requestsRun(const INFO &info);

} // namespace app
