#pragma once
// Changes to one archive from any Pelzor process (windows, the file
// manager's add and move) take turns: each holds the archive's lock while
// its archiver runs, and the one that comes second waits, saying so, until
// the first is done or the user cancels.
#include <functional>
#include <memory>
#include <string>

#include "archivers/progress.h"
#include "platform/archive_lock.h"

namespace app {

// What the status says while a change waits for another.
std::string waitingText(const std::string &archive);

struct HeldLock {
    std::unique_ptr<platform::ArchiveLock> lock; // null when none could be had (the change goes on)
    bool cancelled = false;                      // the user ended the wait
    bool waited = false;                         // another held it first
};

// Takes the archive's lock; while another holds it, says waitingText()
// (once) through say and asks the control for a cancel every
// kWatchIntervalMs. A lock file that cannot be made does not stop the
// change (the lock is a courtesy among Pelzor processes).
HeldLock lockForChange(const std::string &archive, const std::function<void(const std::string &)> &say,
                       archivers::RunControl &control);

} // namespace app
