// The millisecond tick and the timed waits of the game, compared safely across the 32-bit wrap.
#pragma once

#include <cstdint>

// Milliseconds since boot, truncated to 32 bits; wraps every 2^32 ms (about 49.7 days).
using TickMs = uint32_t;

// A timed wait: the tick at which it began and how many milliseconds it lasts.
struct Deadline {
    TickMs start;
    uint32_t length;
    bool operator==(const Deadline&) const = default;
};

// The tick at which the wait ends, wrapping past 2^32 - 1.
constexpr TickMs DeadlineTick(Deadline deadline) {
    return deadline.start + deadline.length;
}

// Milliseconds since the wait began, right across the wrap, for any time shorter than the wrap.
constexpr uint32_t TicksSinceStart(TickMs now, Deadline deadline) {
    return now - deadline.start;
}

// A deadline has passed once more than its length has gone by since the wait began, and stays
// passed until the tick comes round to the start again 2^32 ms later.
// Fault mended: see docs/behaviour.md, "A passed deadline stays passed".
constexpr bool DeadlinePassed(TickMs now, Deadline deadline) {
    return TicksSinceStart(now, deadline) > deadline.length;
}

// Milliseconds from now until the deadline has passed: 0 once it has.
constexpr uint32_t MsUntilPassed(TickMs now, Deadline deadline) {
    const uint32_t since = TicksSinceStart(now, deadline);
    return since > deadline.length ? 0 : deadline.length + 1 - since;
}
