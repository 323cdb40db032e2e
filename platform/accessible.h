#pragma once
// What screen readers learn about a window that paints its own parts (a
// tool bar's buttons, a status bar's text). Such a window answers
// WM_QUERYACCESSIBLE with a pointer to an AccessibleParts (0: nothing to
// add), asked afresh on every question, so nothing stale is kept; the
// window layer reports the parts through Qt's accessibility interfaces
// (AT-SPI on Linux).
#include <string>

#include "platform/window.h"

namespace platform {

// mp1, mp2: 0. Returns an AccessibleParts * of the window, or 0.
inline constexpr ULONG WM_QUERYACCESSIBLE = 0x0F01;

enum class AccRole { Client, ToolBar, StatusBar };

class AccessibleParts {
public:
    virtual ~AccessibleParts() = default;
    virtual AccRole role() const = 0;
    // The window's own name ("" for none).
    virtual std::string name() const { return {}; }
    // Its parts, each a button: how many, their names (their hints), where
    // they are (window coordinates, lower-left origin), whether they take
    // a press, and the press itself, which must not wait for what the
    // command does (post, never send: a command may open a modal dialog).
    virtual int partCount() const { return 0; }
    virtual std::string partName(int) const { return {}; }
    virtual RECTL partRect(int) const { return {}; }
    virtual bool partEnabled(int) const { return false; }
    // A part that stays pressed until pressed again, and whether it is.
    virtual bool partCheckable(int) const { return false; }
    virtual bool partChecked(int) const { return false; }
    virtual void pressPart(int) {}
};

// Installs the window layer's accessibility: painted windows report what
// their WM_QUERYACCESSIBLE gives. Idempotent.
void installAccessibility();

// Tells screen readers that the window's name changed (a status text).
void WinAnnounceNameChange(HWND hwnd);

// The accessible name of a control that shows none of its own (a list).
bool WinSetAccessibleName(HWND hwnd, const std::string &name);

} // namespace platform
