/*
 * Polls for an archive's lock until it is taken, the wait is cancelled or locking fails; the last
 * two both return a null lock, so callers must check cancelled before going on.
 */
#include "core/change_lock.h"

#include <poll.h>

#include "platform/file_helpers.h"
#include "platform/process.h"
#include "platform/translation.h"

namespace app {

std::string waitingText(const std::string &archive) {
    return platform::formatted(PELZOR_TEXT("Waiting: another Pelzor is changing %1..."), {platform::unquoted(archive)});
}

HeldLock lockForChange(const std::string &archive, const std::function<void(const std::string &)> &say,
                       archivers::RunControl &control) {
    HeldLock held;
    // Quotes come off first, so the lock is made for the path itself.
    held.lock = std::make_unique<platform::ArchiveLock>(platform::unquoted(archive));
    if (!held.lock->usable()) {
        held.lock.reset();
        return held;
    }
    while (!held.lock->tryTake()) {
        if (held.lock->error() != 0) { // not taken by another: no lock to be had
            held.lock.reset();
            return held;
        }
        if (!held.waited)
            say(waitingText(archive));
        held.waited = true;
        // Asked only after a failed try: a free lock is taken even when a cancel is already
        // pending.
        if (control.cancelRequested()) {
            held.cancelled = true;
            held.lock.reset();
            return held;
        }
        ::poll(nullptr, 0, platform::kWatchIntervalMs);
    }
    return held;
}

} // namespace app
