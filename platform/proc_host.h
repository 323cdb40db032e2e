#pragma once
// Something whose messages go through a replaceable window procedure, so
// that a window can be subclassed: the new procedure handles what it wants
// and passes the rest to the one it replaced.
#include "platform/messages.h"

namespace platform {

class ProcHost {
public:
    virtual ~ProcHost() = default;
    virtual WindowProc windowProc() const = 0;
    virtual void setWindowProc(WindowProc proc) = 0;
};

// Installs proc as the window's procedure; returns the one it had (null
// when the window cannot be subclassed).
WindowProc WinSubclassWindow(HWND hwnd, WindowProc proc);

} // namespace platform
