// The frame pacer's decision and deadlines, in nanoseconds of a monotonic clock.
#include "session/frame_pacer.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int DefaultRefreshHz = 60;
constexpr int64_t NsPerSecond = 1000000000;
constexpr int64_t NsPerMs = 1000000;

bool UnpacedAsked() {
    const char* value = std::getenv(UnpacedVariable);
    return value != nullptr && std::strcmp(value, "1") == 0;
}

}  // namespace

FramePacer StartFramePacer(int refreshHz) {
    FramePacer pacer{};
    const bool sane = refreshHz >= LowestRefreshHz && refreshHz <= HighestRefreshHz;
    pacer.periodNs = NsPerSecond / (sane ? refreshHz : DefaultRefreshHz);
    pacer.unpaced = UnpacedAsked();
    return pacer;
}

void NoteSwap(FramePacer& pacer, int64_t swapNs) {
    if (pacer.unpaced) {
        return;
    }
    pacer.swapNs[pacer.swapsTimed++] = swapNs;
    if (pacer.swapsTimed < MeasuredSwaps) {
        return;
    }
    pacer.swapsTimed = 0;
    int64_t* middle = pacer.swapNs + MeasuredSwaps / 2;
    std::nth_element(pacer.swapNs, middle, pacer.swapNs + MeasuredSwaps);
    pacer.paced = *middle < pacer.periodNs / 4;
}

int WaitMsFor(int64_t ns) {
    return static_cast<int>((ns + NsPerMs - 1) / NsPerMs);
}

int64_t TimeToNextFrame(FramePacer& pacer, int64_t nowNs) {
    if (!pacer.paced) {
        return 0;
    }
    // No frame paced yet, or a stall of a whole period: the next frame is due now.
    if (pacer.deadlineNs == 0 || nowNs - pacer.deadlineNs >= pacer.periodNs) {
        pacer.deadlineNs = nowNs;
    }
    if (nowNs < pacer.deadlineNs) {
        return pacer.deadlineNs - nowNs;
    }
    pacer.deadlineNs += pacer.periodNs;
    return 0;
}
