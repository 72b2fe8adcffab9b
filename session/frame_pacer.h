// Frame pacing where the display does not pace the game: whether the buffer swaps block, and the
// deadline of the next frame at the display's refresh rate.
#pragma once

#include <cstdint>

// Swaps timed for each decision whether the display paces the frames; the pacer decides again after
// every such batch, so that a machine loaded during one batch is judged anew by the next.
constexpr int MeasuredSwaps = 24;
// Refresh rates outside this range are taken for a wrong report, and the pacer paces at 60 Hz.
constexpr int LowestRefreshHz = 20;
constexpr int HighestRefreshHz = 500;
// The environment variable that, set to 1, runs the game as fast as it can draw.
constexpr const char* UnpacedVariable = "QUENVEL2_UNPACED";

struct FramePacer {
    int64_t periodNs;
    int64_t swapNs[MeasuredSwaps];
    int swapsTimed;
    // From the last batch of timed swaps: true when they do not block, so that the loop sleeps.
    bool paced;
    // Asked for by the environment: every frame is drawn as fast as it can be, never paced.
    bool unpaced;
    int64_t deadlineNs;
};

// A pacer for a new window on a display of refreshHz frames per second (60 outside the sane range).
// It never paces when the environment asks for unpaced frames.
FramePacer StartFramePacer(int refreshHz);
// Notes how long one buffer swap took. After each batch of measured swaps the pacer paces when
// their median is below a quarter of the display's period: a display that paces the frames makes
// the swap wait for it.
void NoteSwap(FramePacer& pacer, int64_t swapNs);
// The time left before the next frame is due, or 0 when it is due now. A due frame moves the
// deadline one period on; a deadline missed by a whole period starts again from now, so frames
// lost to a stall are not caught up in a burst.
int64_t TimeToNextFrame(FramePacer& pacer, int64_t nowNs);
// Whole milliseconds to wait for a time in nanoseconds, rounded up, so that a wait that times out
// finds the deadline come.
int WaitMsFor(int64_t ns);
