#pragma once
// The time zone the archivers are started with.

namespace platform {

// Names the system's zone file in TZ when TZ is unset. The archivers turn
// every entry's time into local time, and with TZ unset glibc looks at
// /etc/localtime again for each entry (a file lookup per entry: half of
// `7z l`'s time on 100,000 entries). The zone is the same one. Call it at
// the start of the program, before any thread runs.
void nameTheTimeZoneFile();

} // namespace platform
