#pragma once
// The read-only multi-line text control of the viewer (the old multi-line
// edit control): a plain text view with both scroll bars and no word wrap.
// It claims no keys of its own that its window's accelerators use, so
// Ctrl+C and Ctrl+A reach the window's commands even while it has the focus.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/window.h"

namespace platform {

// A visible read-only text control, child of parent, at zero size.
HWND createTextView(HWND parent, ULONG id);

// Shows the bytes as text: UTF-8 when they are valid UTF-8, else Latin-1
// (no replacement marks); CR LF is a line end. The cursor goes to the top.
// Takes the bytes, and frees them before the text is built. A line longer
// than 4096 characters is shown in parts of that length (one line each);
// true when there was one.
bool setViewText(HWND view, std::string &&bytes);
std::string viewText(HWND view);

// Character positions; anchor and cursor end of the selection.
struct TextSelection {
    std::int64_t anchor = 0;
    std::int64_t cursor = 0;
};
TextSelection viewSelection(HWND view);
void setViewSelection(HWND view, std::int64_t anchor, std::int64_t cursor);
std::int64_t viewTextLength(HWND view);
std::string selectedViewText(HWND view);
// The selection to the clipboard.
void copyViewSelection(HWND view);

// Finds the text from the cursor towards the end and selects it (the cursor
// after it, scrolled into view); false, with the selection unchanged, when
// it does not occur there. Searches block by block: the document is not
// copied for a search.
bool findInView(HWND view, const std::string &text, bool matchCase);

// A short tone (QApplication::beep; frequency and length are the system's).
void DosBeep(ULONG frequency, ULONG milliseconds);

} // namespace platform
