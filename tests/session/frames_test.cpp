// The frames of a pass on an offscreen context: a frame only when one is wanted or the picture
// changes, paced at the refresh rate, and every frame when unpaced frames are asked for.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "game/rules.h"
#include "scene/renderer.h"
#include "session/frame_pacer.h"
#include "session/frames.h"
#include "session/key_input.h"
#include "tools/offscreen_gl.h"

namespace {

constexpr int64_t Ms = 1000000;
constexpr int64_t Period60 = 1000000000 / 60;

class FramesTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(CreateOffscreenContext());
        InitializeScene();
        std::memset(clearMarks, 0, sizeof clearMarks);
        ReleaseAllKeys();
        UseKeyState(heldKeys);
        InitializeRules(1);
    }
    void TearDown() override { DestroyOffscreenContext(); }
};

// Swaps that return at once: the pacer then paces the frames itself.
void StartPacedFrames() {
    StartFrames(60);
    for (int i = 0; i < MeasuredSwaps; ++i) {
        FrameSwapped(0);
    }
}

// A new or changed window gets two frames: its drawable may take the first at its old size.
void DrawTheWindowsFrames(TickMs now, int64_t nowNs) {
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_EQ(FrameWaitMs(true, now, nowNs + frame * Period60), 0);
        DrawFrame(now);
    }
}

TEST_F(FramesTest, ANewWindowGetsItsFramesAndThenOnlyWhatIsAskedFor) {
    StartFrames(60);
    DrawTheWindowsFrames(10, 1000 * Ms);
    EXPECT_EQ(FrameWaitMs(true, 20, 1100 * Ms), WaitForEvent);
    WindowChanged();
    DrawTheWindowsFrames(20, 1100 * Ms);
    EXPECT_EQ(FrameWaitMs(true, 20, 1200 * Ms), WaitForEvent);
    WantFrame();
    EXPECT_EQ(FrameWaitMs(false, 20, 1200 * Ms), WaitForEvent);
    EXPECT_EQ(FrameWaitMs(true, 20, 1200 * Ms), 0);
    DrawFrame(20);
    EXPECT_EQ(FrameWaitMs(true, 20, 1300 * Ms), WaitForEvent);
    // A key that changes the game asks for the frame that shows it.
    KeyChanged(KeySourceKeyboard, VkSpace, true, 30);
    KeyChanged(KeySourceKeyboard, VkSpace, false, 31);
    EXPECT_EQ(gameState, StatePlaying);
    EXPECT_EQ(FrameWaitMs(true, 31, 1400 * Ms), 0);
}

// The wait ends no earlier than the frame's deadline, so the frame is due when it times out.
TEST_F(FramesTest, AWantedFrameWaitsForThePacedDeadlineRoundedUp) {
    StartPacedFrames();
    DrawTheWindowsFrames(10, 1000 * Ms - Period60);
    WantFrame();
    EXPECT_EQ(FrameWaitMs(true, 10, 1000 * Ms + 1), 17);
    EXPECT_EQ(FrameWaitMs(true, 10, 1000 * Ms + Period60 - 1), 1);
    EXPECT_EQ(FrameWaitMs(true, 10, 1000 * Ms + Period60), 0);
}

TEST_F(FramesTest, ABlinkWakesTheLoopAtEachPhase) {
    StartPacedFrames();
    gameState = StatePlaying;
    clearing = true;
    moveLatched = true;
    board[CellIndex(9, 0)] = 1;
    clearMarks[CellIndex(9, 0)] = true;
    deadline = Deadline{1000, BlinkMs};
    DrawTheWindowsFrames(1000, 1000 * Ms - Period60);
    EXPECT_EQ(FrameWaitMs(true, 1000, 1000 * Ms), 200);
    EXPECT_EQ(FrameWaitMs(true, 1150, 1150 * Ms), 50);
    // The phase is due; its frame waits for the display's next refresh.
    EXPECT_EQ(FrameWaitMs(true, 1200, 1000 * Ms + Period60 - 2 * Ms), 2);
    EXPECT_EQ(FrameWaitMs(true, 1200, 1000 * Ms + Period60), 0);
}

TEST_F(FramesTest, UnpacedFramesAreAllDrawn) {
    setenv(UnpacedVariable, "1", 1);
    StartFrames(60);
    unsetenv(UnpacedVariable);
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(FrameWaitMs(true, 10, 1000 * Ms + frame), 0);
        DrawFrame(10);
        FrameSwapped(0);
    }
}

}  // namespace
