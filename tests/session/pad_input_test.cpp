// The gamepads as a source of keys: merged with the keyboard and with each other, the stick's
// hysteresis, removal, focus, a stick held through a release, and the rules seeing a pad as they
// see the keys, the help screen included.
#include <gtest/gtest.h>

#include <climits>
#include <iterator>
#include <vector>

#include "game/rules.h"
#include "session/key_input.h"
#include "session/pad_input.h"

namespace {

// Sends made-up pad and keyboard events to the session's input and checks which key codes end up
// held. Each source keeps its own keys, and heldKeys holds the merged result that both the tests
// and the rules read. The pads' slots, the focus and the held keys are globals that outlast a
// test, so the fixture clears them before it starts the rules. Within a test the order of events
// matters, because a stick or a button is judged by what it did before. ReleaseAllKeys stands for
// the opening of a new window.
class PadInputTest : public testing::Test {
protected:
    void SetUp() override {
        // Pad numbers name pads, not slots, so the range goes past MaxPads to take in the pad
        // numbered MaxPads that the slot test uses. A pad left seated would take a slot from a
        // later test.
        for (int pad = 0; pad <= MaxPads + 1; ++pad) {
            PadRemoved(pad, 1);
        }
        // Besides letting the keys go, this makes the window count as focused again, in case the
        // test before ended without the focus.
        ReleaseAllKeys();
        UseKeyState(heldKeys);
        InitializeRules(1);
    }
};

// Looks at the merged state, so it tells whether some source holds the code but not which one.
bool Down(int code) {
    return heldKeys[code] != 0;
}

TEST_F(PadInputTest, AKeyIsDownWhileAnySourceHoldsIt) {
    // NoPhysicalKey leaves no physical key to remember, so both the press and the release are read
    // by the key in the event itself.
    KeyboardKeyChanged(NoPhysicalKey, KeyLeft, true, 10);
    PadButtonChanged(1, PadButton::DpadLeft, true, 11);
    PadButtonChanged(1, PadButton::DpadLeft, false, 12);
    EXPECT_TRUE(Down(VkLeft)) << "a pad's release keeps the keyboard's Left";
    PadButtonChanged(1, PadButton::DpadLeft, true, 13);
    KeyboardKeyChanged(NoPhysicalKey, KeyLeft, false, 14);
    EXPECT_TRUE(Down(VkLeft)) << "the keyboard's release keeps the pad's Left";
    // The stick takes over before the button lets go, so Left has a holder at each moment until
    // the stick returns to 0.
    PadStickMoved(2, -32768, 15);
    PadButtonChanged(1, PadButton::DpadLeft, false, 16);
    EXPECT_TRUE(Down(VkLeft)) << "a second pad's stick still holds it";
    PadStickMoved(2, 0, 17);
    EXPECT_FALSE(Down(VkLeft));
}

TEST_F(PadInputTest, EachButtonActsAsItsKey) {
    const struct {
        PadButton button;
        int code;
    } cases[] = {{PadButton::DpadLeft, VkLeft},
                 {PadButton::DpadRight, VkRight},
                 {PadButton::South, VkSpace},
                 {PadButton::Start, VkSpace},
                 {PadButton::Back, VkEscape}};
    for (const auto& [button, code] : cases) {
        PadButtonChanged(3, button, true, 20);
        EXPECT_TRUE(Down(code)) << static_cast<int>(button);
        // The release has to come before the next row: South and Start share VkSpace, and one
        // still held would keep the code down through the other's check.
        PadButtonChanged(3, button, false, 21);
        EXPECT_FALSE(Down(code)) << static_cast<int>(button);
    }
}

TEST_F(PadInputTest, TheStickPressesBeyondHalfAndLetsGoInsideThreeTenths) {
    const struct {
        int x;
        bool left;
        bool right;
    } steps[] = {
        {StickPressAt - 1, false, false},
        {StickPressAt, false, true},
        {StickReleaseInside + 1, false, true},
        {StickPressAt - 1, false, true},
        {StickReleaseInside, false, false},
        {StickPressAt - 1, false, false},
        {32767, false, true},
        {-32768, true, false},
        {-StickReleaseInside - 1, true, false},
        {-StickReleaseInside, false, false},
        {-StickPressAt, true, false},
        {INT_MIN, true, false},
        {INT_MAX, false, true},
        {0, false, false},
    };
    // The rows are one continuous movement of one pad, so their order matters. StickPressAt - 1
    // gives nothing from rest but keeps Right down after a press. The step from 32767 to -32768
    // must swap Right for Left in a single event, and INT_MIN must count as left although its
    // negation does not fit in an int.
    for (const auto& [x, left, right] : steps) {
        PadStickMoved(4, x, 30);
        EXPECT_EQ(Down(VkLeft), left) << x;
        EXPECT_EQ(Down(VkRight), right) << x;
    }
}

TEST_F(PadInputTest, ARemovedPadLetsGoOfWhatItHeld) {
    PadButtonChanged(5, PadButton::DpadLeft, true, 40);
    PadButtonChanged(5, PadButton::South, true, 40);
    // Two pads hold Space, so removing pad 5 must drop only its own share.
    PadButtonChanged(6, PadButton::South, true, 40);
    PadRemoved(5, 41);
    EXPECT_FALSE(Down(VkLeft));
    EXPECT_TRUE(Down(VkSpace)) << "the other pad still holds A";
    PadRemoved(6, 42);
    EXPECT_FALSE(Down(VkSpace));
    // Pad 99 has sent no event, so there is nothing to let go of; its removal must leave the input
    // working for the press that follows.
    PadRemoved(99, 43);
    PadButtonChanged(5, PadButton::DpadRight, true, 44);
    EXPECT_TRUE(Down(VkRight)) << "a pad connected again plays at once";
}

TEST_F(PadInputTest, PadsAreHeardOnlyWithTheFocus) {
    PadButtonChanged(7, PadButton::DpadRight, true, 50);
    // Losing the focus lets go of what the pad held without waiting for a release event, which
    // might not arrive.
    PadFocusChanged(false, 51);
    EXPECT_FALSE(Down(VkRight));
    PadButtonChanged(7, PadButton::DpadLeft, true, 52);
    EXPECT_FALSE(Down(VkLeft));
    PadFocusChanged(true, 53);
    EXPECT_FALSE(Down(VkLeft)) << "a button held through the focus counts once pressed again";
    // The press made without the focus was not counted, so the button must go up and down again
    // before Left is held.
    PadButtonChanged(7, PadButton::DpadLeft, false, 54);
    PadButtonChanged(7, PadButton::DpadLeft, true, 55);
    EXPECT_TRUE(Down(VkLeft));
    PadFocusChanged(false, 56);
    // No PadFocusChanged(true) follows the loss: ReleaseAllKeys alone brings the focus back.
    ReleaseAllKeys();
    PadButtonChanged(7, PadButton::DpadRight, true, 57);
    EXPECT_TRUE(Down(VkRight)) << "a new window counts as focused";
}

TEST_F(PadInputTest, AButtonHeldAcrossANewWindowDoesNotPressAgain) {
    PadButtonChanged(8, PadButton::South, true, 60);
    ReleaseAllKeys();
    EXPECT_FALSE(Down(VkSpace));
    // This release belongs to a press that was already dropped, and it must not disturb the key.
    // Only the press after it counts.
    PadButtonChanged(8, PadButton::South, false, 61);
    EXPECT_FALSE(Down(VkSpace));
    PadButtonChanged(8, PadButton::South, true, 62);
    EXPECT_TRUE(Down(VkSpace));
}

// What happens to a pad at each step of a stick case.
enum class PadStep { Stick, NewWindow, FocusLost, FocusGained, Replugged };

// One event and the state expected right after it. x is read for Stick alone; the other steps
// carry a 0 that is not used.
struct StickStep {
    PadStep step;
    int x;
    bool left;
    bool right;
};

// A stick held out of the centre through a release waits for the centre, as a held button waits
// for its next press; one that rested there, or was pushed less than half way, plays at once.
TEST_F(PadInputTest, AStickHeldThroughAReleasePressesOnlyOnceBackInTheCentre) {
    constexpr int Full = StickFullTravel;
    const struct {
        const char* name;
        std::vector<StickStep> steps;
    } cases[] = {
        {"held right across a new window",
         {{PadStep::Stick, Full, false, true},
          {PadStep::NewWindow, 0, false, false},
          {PadStep::Stick, Full - 700, false, false},
          {PadStep::Stick, StickPressAt, false, false},
          {PadStep::Stick, StickReleaseInside + 1, false, false},
          {PadStep::Stick, StickPressAt, false, false},
          {PadStep::Stick, StickReleaseInside, false, false},
          {PadStep::Stick, Full, false, true}}},
        {"held left in its hysteresis across a new window",
         {{PadStep::Stick, -Full, true, false},
          {PadStep::Stick, -StickPressAt + 1, true, false},
          {PadStep::NewWindow, 0, false, false},
          {PadStep::Stick, -Full, false, false},
          {PadStep::Stick, -StickReleaseInside, false, false},
          {PadStep::Stick, -Full, true, false}}},
        {"held left across a focus loss",
         {{PadStep::Stick, -Full - 1, true, false},
          {PadStep::FocusLost, 0, false, false},
          {PadStep::FocusGained, 0, false, false},
          {PadStep::Stick, -Full + 700, false, false},
          {PadStep::Stick, 0, false, false},
          {PadStep::Stick, -Full - 1, true, false}}},
        {"pushed right while the window lacks the focus",
         {{PadStep::FocusLost, 0, false, false},
          {PadStep::Stick, Full, false, false},
          {PadStep::FocusGained, 0, false, false},
          {PadStep::Stick, Full - 700, false, false},
          {PadStep::Stick, 0, false, false},
          {PadStep::Stick, Full, false, true}}},
        {"centred while the window lacks the focus",
         {{PadStep::Stick, Full, false, true},
          {PadStep::FocusLost, 0, false, false},
          {PadStep::Stick, 0, false, false},
          {PadStep::FocusGained, 0, false, false},
          {PadStep::Stick, Full, false, true}}},
        {"resting at the centre across a new window",
         {{PadStep::Stick, 0, false, false},
          {PadStep::NewWindow, 0, false, false},
          {PadStep::Stick, Full, false, true}}},
        {"pushed less than half way across a new window",
         {{PadStep::Stick, StickPressAt - 1, false, false},
          {PadStep::NewWindow, 0, false, false},
          {PadStep::Stick, StickPressAt, false, true}}},
        {"unplugged and plugged in again",
         {{PadStep::Stick, Full, false, true},
          {PadStep::NewWindow, 0, false, false},
          {PadStep::Replugged, 0, false, false},
          {PadStep::Stick, Full, false, true}}},
    };
    constexpr int Pad = 10;
    for (const auto& entry : cases) {
        // Removing the pad forgets a stick that is still waiting for the centre. ReleaseAllKeys
        // alone would keep it waiting, and the first push of the next case would not press.
        PadRemoved(Pad, 80);
        ReleaseAllKeys();
        int index = 0;
        for (const auto& [step, x, left, right] : entry.steps) {
            switch (step) {
                case PadStep::Stick:
                    // In the first case Full presses Right and the new window lets it go.
                    // StickPressAt then presses nothing, since the stick has not been back. At
                    // StickReleaseInside it counts as centred, and the next Full presses again.
                    PadStickMoved(Pad, x, 81);
                    break;
                case PadStep::NewWindow:
                    ReleaseAllKeys();
                    break;
                case PadStep::FocusLost:
                    PadFocusChanged(false, 81);
                    break;
                case PadStep::FocusGained:
                    PadFocusChanged(true, 81);
                    break;
                case PadStep::Replugged:
                    // Removal is the whole step: the pad's next stick event connects it again,
                    // with no memory of having been held.
                    PadRemoved(Pad, 81);
                    break;
            }
            // Both directions are checked after every step, so a wrong press shows at the step
            // that caused it and not at the end of the case.
            EXPECT_EQ(Down(VkLeft), left) << entry.name << ", step " << index;
            EXPECT_EQ(Down(VkRight), right) << entry.name << ", step " << index;
            ++index;
        }
    }
}

TEST_F(PadInputTest, APadBeyondTheSlotsIsHeardOnceOneGoes) {
    // A pad takes its slot with its first event and keeps it after the release, so this fills all
    // the slots while leaving no key down.
    for (int pad = 0; pad < MaxPads; ++pad) {
        PadButtonChanged(pad, PadButton::DpadRight, true, 70);
        PadButtonChanged(pad, PadButton::DpadRight, false, 70);
    }
    // Numbers start at 0, so this is one pad more than there are slots, and its press is not
    // heard.
    PadButtonChanged(MaxPads, PadButton::DpadLeft, true, 71);
    EXPECT_FALSE(Down(VkLeft));
    PadRemoved(0, 72);
    // The press made without a slot is lost, so the player lets go and presses again, now that pad
    // 0 has left room.
    PadButtonChanged(MaxPads, PadButton::DpadLeft, false, 73);
    PadButtonChanged(MaxPads, PadButton::DpadLeft, true, 74);
    EXPECT_TRUE(Down(VkLeft));
}

// The rules read a pad's keys as the keyboard's: A released on the title starts, and A tapped
// while Left is held drops nothing, for the move's latch holds until all three keys are up.
TEST_F(PadInputTest, TheRulesSeeAPadAsTheKeyboard) {
    PadButtonChanged(9, PadButton::South, true, 100);
    EXPECT_EQ(gameState, StateTitle);
    PadButtonChanged(9, PadButton::South, false, 110);
    ASSERT_EQ(gameState, StatePlaying);
    const int column = pieceColumn;
    PadStickMoved(9, -32768, 2200);
    EXPECT_NE(pieceColumn, column);
    // Taken after the move and with the stick still held left, so the latch is set when A is
    // tapped. A drop would put tiles on the board and make the copies differ.
    const std::vector<TileValue> boardBefore(std::begin(board), std::end(board));
    PadButtonChanged(9, PadButton::South, true, 2210);
    PadButtonChanged(9, PadButton::South, false, 2220);
    EXPECT_EQ(std::vector<TileValue>(std::begin(board), std::end(board)), boardBefore);
}

// F1 on the keyboard opens the help; the pad's Back, which goes down as Escape, leaves it at its
// release and the game stays on the title.
TEST_F(PadInputTest, BackLeavesTheHelpWithoutQuitting) {
    KeyboardKeyChanged(NoPhysicalKey, KeyF1, true, 100);
    KeyboardKeyChanged(NoPhysicalKey, KeyF1, false, 110);
    ASSERT_EQ(gameState, StateHelp);
    PadButtonChanged(4, PadButton::Back, true, 120);
    EXPECT_EQ(gameState, StateHelp);
    // This one release may act only once. If it also reached the title, where a released Escape
    // quits, quitRequested would be set.
    PadButtonChanged(4, PadButton::Back, false, 130);
    EXPECT_EQ(gameState, StateTitle);
    EXPECT_FALSE(quitRequested);
}

}  // namespace
