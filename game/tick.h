// The millisecond tick and the wrap-safe deadline arithmetic that every timed wait uses.
#pragma once

#include <cstdint>

// Milliseconds since boot, truncated to 32 bits; wraps every 2^32 ms (about 49.7 days).
using TickMs = uint32_t;

// The tick d milliseconds after now, wrapping past 2^32 - 1.
constexpr TickMs TickAfter(TickMs now, uint32_t d) {
    return now + d;
}

// Signed distance of now past mark, correct across the wrap as long as the two lie
// within 2^31 ms of each other: negative before mark, 0 at it, positive after.
constexpr int32_t TicksPast(TickMs now, TickMs mark) {
    return static_cast<int32_t>(now - mark);
}

// A deadline has passed once now lies strictly after it.
constexpr bool DeadlinePassed(TickMs now, TickMs deadline) {
    return TicksPast(now, deadline) > 0;
}
