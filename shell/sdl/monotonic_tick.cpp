// The frame tick on Linux: milliseconds since boot, like the Windows tick count.
#include "session/shell_services.h"

#include <time.h>

#include <cstdint>

TickMs ReadTick() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const uint64_t ms =
        static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
    return static_cast<TickMs>(ms);
}
