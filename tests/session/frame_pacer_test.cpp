// The frame pacer: whether the timed swaps show a display that paces the frames, and the deadlines
// of paced frames, with stalls started afresh.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "session/frame_pacer.h"

namespace {

// Checks the frame pacer with made-up times in nanoseconds, so no test sleeps or reads a clock. A
// pacer is started, fed swap durations through NoteSwap until a batch of MeasuredSwaps is
// complete, and then asked through TimeToNextFrame how long the next frame must wait. An answer of
// 0 means the frame is due, and it also moves the deadline on, so the order of the calls within a
// test matters.
constexpr int64_t Ms = 1000000;
constexpr int64_t Period60 = 1000000000 / 60;

// Feeds exactly one batch, the long swaps first, so the verdict in paced is settled when the pacer
// is returned.
FramePacer PacerAfterSwaps(int longSwaps, int64_t longNs, int64_t shortNs) {
    FramePacer pacer = StartFramePacer(60);
    for (int i = 0; i < MeasuredSwaps; ++i) {
        NoteSwap(pacer, i < longSwaps ? longNs : shortNs);
    }
    return pacer;
}

// longSwaps of the batch take longNs and the rest take shortNs; with longSwaps at MeasuredSwaps,
// shortNs is not used.
struct SwapCase {
    const char* what;
    int longSwaps;
    int64_t longNs;
    int64_t shortNs;
    bool paced;
};

// A quarter of the 60 Hz period is 4.17 ms.
constexpr SwapCase swapCases[] = {
    {"every swap returns at once", 0, 0, Ms / 2, true},
    {"every swap waits for the display", MeasuredSwaps, 15 * Ms, 0, false},
    {"swaps just under a quarter of the period", 0, 0, 4 * Ms, true},
    {"swaps just over a quarter of the period", MeasuredSwaps, 5 * Ms, 0, false},
    {"a few stalls among quick swaps", MeasuredSwaps / 2 - 1, 40 * Ms, Ms / 2, true},
    {"a few quick swaps among waiting ones", MeasuredSwaps / 2 + 1, 15 * Ms, Ms / 2, false},
};

TEST(FramePacer, PacesOnlyWhenTheMedianSwapReturnsWellWithinAFrame) {
    for (const SwapCase& swap : swapCases) {
        SCOPED_TRACE(swap.what);
        FramePacer pacer = PacerAfterSwaps(swap.longSwaps, swap.longNs, swap.shortNs);
        EXPECT_EQ(pacer.paced, swap.paced);
        EXPECT_EQ(TimeToNextFrame(pacer, 1000 * Ms), 0);
        // The call before this one set the first deadline. One millisecond later a paced frame
        // still has about 15.67 ms to wait, while an unpaced one is due again.
        EXPECT_EQ(TimeToNextFrame(pacer, 1001 * Ms) > 0, swap.paced);
    }
}

TEST(FramePacer, EveryFrameIsDueUntilTheSwapsAreTimed) {
    FramePacer pacer = StartFramePacer(60);
    // Stops one swap short of a batch, so the single swap after the loop is the one that decides.
    for (int i = 0; i < MeasuredSwaps - 1; ++i) {
        NoteSwap(pacer, 0);
        EXPECT_EQ(TimeToNextFrame(pacer, 1000 * Ms + i), 0);
    }
    NoteSwap(pacer, 0);
    EXPECT_TRUE(pacer.paced);
}

TEST(FramePacer, ThePeriodFollowsASaneRefreshRateAnd60HzOtherwise) {
    EXPECT_EQ(StartFramePacer(0).periodNs, Period60);
    EXPECT_EQ(StartFramePacer(-1).periodNs, Period60);
    EXPECT_EQ(StartFramePacer(144).periodNs, 1000000000 / 144);
    EXPECT_EQ(StartFramePacer(LowestRefreshHz).periodNs, 1000000000 / LowestRefreshHz);
    EXPECT_EQ(StartFramePacer(HighestRefreshHz).periodNs, 1000000000 / HighestRefreshHz);
    // The limits themselves keep their own period, but one step outside them falls back to 60 Hz.
    // Taken at its word, the last rate would give a period of 1 ns.
    for (const int wrongHz : {1, LowestRefreshHz - 1, HighestRefreshHz + 1, 1000000000}) {
        EXPECT_EQ(StartFramePacer(wrongHz).periodNs, Period60) << wrongHz << " Hz";
    }
}

// A machine loaded while the first swaps were timed is judged again by the next ones.
TEST(FramePacer, EachBatchOfSwapsDecidesAgain) {
    FramePacer pacer = PacerAfterSwaps(MeasuredSwaps, 15 * Ms, 0);
    EXPECT_FALSE(pacer.paced);
    for (int i = 0; i < MeasuredSwaps; ++i) {
        NoteSwap(pacer, Ms / 2);
    }
    EXPECT_TRUE(pacer.paced);
    for (int i = 0; i < MeasuredSwaps; ++i) {
        NoteSwap(pacer, 15 * Ms);
    }
    EXPECT_FALSE(pacer.paced);
}

TEST(FramePacer, DeadlinesFollowEachOtherByOnePeriodAndALateFrameIsNotCarriedOn) {
    FramePacer pacer = PacerAfterSwaps(0, 0, 0);
    const int64_t start = 5000 * Ms;
    EXPECT_EQ(TimeToNextFrame(pacer, start), 0);
    EXPECT_EQ(TimeToNextFrame(pacer, start + Ms), Period60 - Ms);
    EXPECT_EQ(TimeToNextFrame(pacer, start + Period60), 0);
    // Woken 3 ms late: the next deadline stays one period after the last one.
    EXPECT_EQ(TimeToNextFrame(pacer, start + 2 * Period60 + 3 * Ms), 0);
    // The late frame was due at two periods, so the next is due at three: 4 ms past the second
    // leaves one period less 4 ms. Counting from the late wake would leave one period less 1 ms.
    EXPECT_EQ(TimeToNextFrame(pacer, start + 2 * Period60 + 4 * Ms), Period60 - 4 * Ms);
}

TEST(FramePacer, AStallStartsTheDeadlinesAfreshInsteadOfCatchingUp) {
    FramePacer pacer = PacerAfterSwaps(0, 0, 0);
    const int64_t start = 5000 * Ms;
    EXPECT_EQ(TimeToNextFrame(pacer, start), 0);
    // After ten missed periods the next deadline is one period after this moment. Keeping the old
    // grid would leave one period less 6 ms at the last check, not less 1 ms.
    const int64_t afterStall = start + 10 * Period60 + 5 * Ms;
    EXPECT_EQ(TimeToNextFrame(pacer, afterStall), 0);
    EXPECT_EQ(TimeToNextFrame(pacer, afterStall + Ms), Period60 - Ms);
}

TEST(FramePacer, TheEnvironmentCanAskForUnpacedFrames) {
    setenv(UnpacedVariable, "1", 1);
    FramePacer pacer = StartFramePacer(60);
    // Cleared before any swap is noted, so the pacer has to remember the choice from its start,
    // and later tests in the same process are not affected.
    unsetenv(UnpacedVariable);
    for (int i = 0; i < MeasuredSwaps; ++i) {
        NoteSwap(pacer, 0);
    }
    EXPECT_FALSE(pacer.paced);
    EXPECT_EQ(TimeToNextFrame(pacer, 1000 * Ms), 0);
    EXPECT_EQ(TimeToNextFrame(pacer, 1000 * Ms + 1), 0);
}

}  // namespace
