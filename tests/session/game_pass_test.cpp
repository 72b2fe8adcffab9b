// The passes of a run on a shell with no platform: what each request makes of the next pass, and
// the status of each way out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_shell.h"
#include "game/rules.h"
#include "session/game_constants.h"
#include "session/game_pass.h"
#include "session/key_input.h"
#include "tools/offscreen_gl.h"

namespace {

// Plays whole runs of the session against the shared fakeShell. A test fills passLoops with one
// step per pass and calls RunGamePasses, which opens a window for each pass, runs its step and
// acts on the request the step made. Expectations inside a step see the game in the middle of its
// pass; those after the call compare the exit status with the modes, loops, closed windows and
// warnings the fake recorded. A pass without a step closes the game, so some scripts are one step
// shorter than their run. The script has to be in place before RunGamePasses is called.
class GamePassTest : public testing::Test {
protected:
    // The fake is a global, so without a fresh one the counts, warnings and steps of the test
    // before would show up in this one.
    void SetUp() override { fakeShell = FakeShell{}; }
    void TearDown() override { DestroyOffscreenContext(); }
};

// Both halves are needed: the title acts on a key's release, so a press alone would neither start
// the game nor quit it.
void TapKey(int code) {
    KeyChanged(KeySourceKeyboard, code, true, fakeShell.tick);
    KeyChanged(KeySourceKeyboard, code, false, fakeShell.tick);
}

TEST_F(GamePassTest, ACloseRequestEndsTheRunAfterItsPassWithStatusZero) {
    fakeShell.passLoops = {[] { RequestClose(); }};
    EXPECT_EQ(RunGamePasses(true, WindowMode::SwitchedFullscreen), ExitClosed);
    // A single mode shows that no second window was asked for once the close was requested.
    EXPECT_EQ(fakeShell.modesAsked, std::vector<WindowMode>{WindowMode::SwitchedFullscreen});
    EXPECT_EQ(fakeShell.loopsRun, 1);
    EXPECT_EQ(fakeShell.windowsClosed, 1);
    EXPECT_TRUE(fakeShell.warnings.empty());
}

TEST_F(GamePassTest, EscapeReleasedOnTheTitleEndsTheRunAfterItsPassWithStatusOne) {
    fakeShell.passLoops = {[] {
        EXPECT_FALSE(PassIsOver());
        TapKey(VkEscape);
        EXPECT_TRUE(PassIsOver()) << "the shell's loop returns at once";
        // Escape only marks the pass as over. The window is still open here and is closed by the
        // run after the step returns.
        EXPECT_EQ(fakeShell.windowsClosed, 0);
    }};
    EXPECT_EQ(RunGamePasses(false, WindowMode::SwitchedFullscreen), ExitFromTitle);
    EXPECT_EQ(fakeShell.loopsRun, 1);
    EXPECT_EQ(fakeShell.windowsClosed, 1) << "the window is torn down, the desktop given back";
}

TEST_F(GamePassTest, ASwitchOpensTheOtherModeAndKeepsTheGameWithEveryKeyUp) {
    fakeShell.passLoops = {
        [] {
            TapKey(VkSpace);
            ASSERT_EQ(gameState, StatePlaying);
            // The cell and the score are set by hand as marks, so finding them in the next pass
            // shows that the game was carried over and not started anew.
            board[CellIndex(9, 4)] = 3;
            score = 7;
            // Left goes down and gets no release event. The next pass must still find it up, or
            // the piece would be steered by a key nobody holds.
            KeyChanged(KeySourceKeyboard, VkLeft, true, fakeShell.tick);
            RequestDisplaySwitch();
        },
        [] {
            EXPECT_EQ(gameState, StatePlaying);
            EXPECT_EQ(board[CellIndex(9, 4)], 3);
            EXPECT_EQ(score, 7);
            EXPECT_EQ(heldKeys[VkLeft], 0);
            RequestDisplaySwitch();
        },
        [] {
            EXPECT_EQ(gameState, StatePlaying);
            RequestClose();
        },
    };
    EXPECT_EQ(RunGamePasses(true, WindowMode::SwitchedFullscreen), ExitClosed);
    EXPECT_EQ(fakeShell.modesAsked,
              (std::vector<WindowMode>{WindowMode::SwitchedFullscreen, WindowMode::Windowed,
                                       WindowMode::SwitchedFullscreen}));
    EXPECT_EQ(fakeShell.windowsClosed, 3);
}

TEST_F(GamePassTest, AToggleOpensTheOtherModeAndRestartsAtTheTitle) {
    fakeShell.passLoops = {
        [] {
            TapKey(VkSpace);
            ASSERT_EQ(gameState, StatePlaying);
            RequestDisplayToggle();
        },
        [] {
            EXPECT_EQ(gameState, StateTitle);
            RequestDisplayToggle();
        },
    };
    // The desktop's fullscreen is the other mode when the player chose it.
    EXPECT_EQ(RunGamePasses(false, WindowMode::DesktopFullscreen), ExitClosed);
    // The run starts windowed, so the first toggle goes to the desktop's fullscreen and the second
    // comes back. The third pass has no step and closes the game, which makes three loops.
    EXPECT_EQ(fakeShell.modesAsked,
              (std::vector<WindowMode>{WindowMode::Windowed, WindowMode::DesktopFullscreen,
                                       WindowMode::Windowed}));
    EXPECT_EQ(fakeShell.loopsRun, 3);
}

struct RefusedSwitchCase {
    const char* what;
    bool startFullscreen;
    std::vector<WindowMode> modesAsked;
};

// Fallback is the fallback window of the refusal; every fullscreen after it is the desktop's.
const RefusedSwitchCase refusedSwitchCases[] = {
    {"refused at the start",
     true,
     {WindowMode::SwitchedFullscreen, WindowMode::FallbackWindow, WindowMode::Windowed,
      WindowMode::DesktopFullscreen, WindowMode::Windowed, WindowMode::DesktopFullscreen}},
    {"refused at the first switch",
     false,
     {WindowMode::Windowed, WindowMode::SwitchedFullscreen, WindowMode::FallbackWindow,
      WindowMode::Windowed, WindowMode::DesktopFullscreen, WindowMode::Windowed}},
};

// In the first case the switched mode is refused and the fallback window takes its place. The
// fallback counts as the fullscreen side, so the next request leads to Windowed, and from there
// the requests alternate with DesktopFullscreen.
TEST_F(GamePassTest, ARefusedSwitchIsToldOnceAndFullscreenIsThenTheDesktops) {
    for (const RefusedSwitchCase& refused : refusedSwitchCases) {
        SCOPED_TRACE(refused.what);
        fakeShell = FakeShell{};
        fakeShell.switchedModeRefused = true;
        // Switches and toggles alike, until the passes of the case have run.
        fakeShell.passLoops = {[] { RequestDisplaySwitch(); }, [] { RequestDisplayToggle(); },
                               [] { RequestDisplaySwitch(); }, [] { RequestDisplaySwitch(); }};
        EXPECT_EQ(RunGamePasses(refused.startFullscreen, WindowMode::SwitchedFullscreen),
                  ExitClosed);
        EXPECT_EQ(fakeShell.modesAsked, refused.modesAsked);
        // One warning for the whole run: later fullscreens ask for the desktop's mode, so the
        // refused one is not tried again.
        EXPECT_EQ(fakeShell.warnings, std::vector<std::string>{ModeSwitchFailedText});
        EXPECT_EQ(fakeShell.loopsRun, 5);
        // Six modes are asked for but the refused one gives no window, which leaves five to close:
        // four for the steps and one for the closing pass.
        EXPECT_EQ(fakeShell.windowsClosed, 5);
    }
}

// loopsRun serves as the expected number of closed windows too, since each window that opened ran
// one loop.
struct WindowFailureCase {
    const char* what;
    int windowsThatOpen;
    int loopsRun;
};

constexpr WindowFailureCase windowFailureCases[] = {
    {"the first window", 0, 0},
    {"the window after a toggle", 1, 1},
};

TEST_F(GamePassTest, AWindowThatCannotOpenIsShownAndEndsTheRunWithStatusTwo) {
    for (const WindowFailureCase& failure : windowFailureCases) {
        SCOPED_TRACE(failure.what);
        fakeShell = FakeShell{};
        fakeShell.windowsThatOpen = failure.windowsThatOpen;
        // With windowsThatOpen at 0 this step does not run. With 1 it runs in the first window,
        // and the toggle then asks for the second, which fails.
        fakeShell.passLoops = {[] { RequestDisplayToggle(); }};
        EXPECT_EQ(RunGamePasses(true, WindowMode::SwitchedFullscreen), ExitStartFailed);
        EXPECT_EQ(fakeShell.warnings, std::vector<std::string>{CreateWindowFailedText});
        EXPECT_EQ(fakeShell.loopsRun, failure.loopsRun);
        // A window that failed to open has released everything itself.
        EXPECT_EQ(fakeShell.windowsClosed, failure.loopsRun);
        // A window that fails to open is told by a warning; the build report is kept for a window
        // that opened but whose game could not be built.
        EXPECT_EQ(fakeShell.failedBuildReports, 0);
    }
}

}  // namespace
