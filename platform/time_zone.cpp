#include "platform/time_zone.h"

#include <cstdlib>

namespace platform {

void nameTheTimeZoneFile() {
    // A TZ the user set stays; without /etc/localtime both mean UTC.
    ::setenv("TZ", ":/etc/localtime", 0);
}

} // namespace platform
