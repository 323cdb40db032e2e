#pragma once
// The read-only multi-line text control of the viewer (the old multi-line
// edit control): a text view with both scroll bars and no word wrap. It
// keeps the text once, as UTF-8, with the start of every line, and lays out
// only the lines on screen, so a text of many megabytes opens, scrolls and
// is searched at once; a line of megabytes is shown whole. The cursor and a
// selection move with the mouse and the keys. It claims no keys of its own
// that its window's accelerators use, so Ctrl+C and Ctrl+A reach the
// window's commands even while it has the focus.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/window.h"

namespace platform {

// A visible read-only text control, child of parent, at zero size.
HWND createTextView(HWND parent, ULONG id);

// Shows the bytes as text: UTF-8 when they are valid UTF-8, else Latin-1
// (no replacement marks); CR LF and a lone CR are line ends. The cursor
// goes to the top. Takes the bytes (valid UTF-8 is kept as it is).
void setViewText(HWND view, std::string &&bytes);
// The text shown, in UTF-8 with "\n" line ends.
std::string viewText(HWND view);

// Positions are offsets into viewText (they always fall on the start of a
// character); anchor and cursor end of the selection.
struct TextSelection {
    std::int64_t anchor = 0;
    std::int64_t cursor = 0;
};
TextSelection viewSelection(HWND view);
// Scrolls the cursor end into view.
void setViewSelection(HWND view, std::int64_t anchor, std::int64_t cursor);
std::int64_t viewTextLength(HWND view);
std::string selectedViewText(HWND view);
// The selection to the clipboard (nothing when nothing is selected).
void copyViewSelection(HWND view);

// Finds the text from the cursor (behind a selection) towards the end and
// selects it (the cursor after it, scrolled into view); false, with the
// selection unchanged, when it does not occur there. Without matchCase,
// letters match in either case.
bool findInView(HWND view, const std::string &text, bool matchCase);

// A short tone (QApplication::beep; frequency and length are the system's).
void DosBeep(ULONG frequency, ULONG milliseconds);

} // namespace platform
