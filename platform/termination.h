#pragma once
// Ending by a signal (SIGTERM, SIGINT, SIGHUP at logout) as an orderly end:
// the signal is only noted where it arrives, and the handler runs later on
// the thread that installed it, from its event loop, where it may do
// anything the program does.
#include <functional>

namespace platform {

// Installs the handler for the three signals (once; a second call replaces
// the handler). False when the signals could not be taken.
bool onTerminationSignal(std::function<void(int signal)> handler);

} // namespace platform
