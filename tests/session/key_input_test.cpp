// The keys the rules read: every change reaches the rules at once, codes outside the key state are
// no keys of the game's, and a physical key goes up as the code it went down as.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <iterator>
#include <vector>

#include "game/rules.h"
#include "session/key_input.h"

namespace {

class KeyInputTest : public testing::Test {
protected:
    void SetUp() override {
        ReleaseAllKeys();
        UseKeyState(heldKeys);
        InitializeRules(1);
    }
};

TEST_F(KeyInputTest, ATapBetweenTwoFramesReachesTheRules) {
    KeyChanged(KeySourceKeyboard, VkSpace, true, 10);
    EXPECT_NE(heldKeys[VkSpace], 0);
    KeyChanged(KeySourceKeyboard, VkSpace, false, 20);
    EXPECT_EQ(heldKeys[VkSpace], 0);
    EXPECT_EQ(gameState, StatePlaying);
}

TEST_F(KeyInputTest, CodesOutsideTheKeyStateChangeNothing) {
    for (const int code : {-1, KeyCount, INT_MIN, INT_MAX}) {
        KeyChanged(KeySourceKeyboard, code, true, 10);
    }
    EXPECT_TRUE(
        std::all_of(std::begin(heldKeys), std::end(heldKeys), [](int key) { return key == 0; }));
}

// The keypad's 4 and the arrow Left by their SDL scancodes; what the platform calls them at each
// event follows NumLock.
constexpr int Keypad4 = 92;
constexpr int ArrowLeft = 80;
constexpr int Numpad4 = VkNumpad0 + 4;

struct KeyboardEvent {
    int physicalKey;
    int code;
    bool down;
};

TEST_F(KeyInputTest, APhysicalKeyGoesUpAndRepeatsAsTheCodeItWentDownAs) {
    const struct {
        const char* name;
        std::vector<KeyboardEvent> events;
        std::vector<int> codesDown;
    } cases[] = {
        {"keypad 4 down as Left, up as Numpad4 after NumLock",
         {{Keypad4, VkLeft, true}, {Keypad4, Numpad4, false}},
         {}},
        {"its repeat after NumLock is still Left",
         {{Keypad4, VkLeft, true}, {Keypad4, Numpad4, true}},
         {VkLeft}},
        {"a repeat, then the release",
         {{Keypad4, VkLeft, true}, {Keypad4, Numpad4, true}, {Keypad4, Numpad4, false}},
         {}},
        {"after its release the key is read anew",
         {{Keypad4, VkLeft, true}, {Keypad4, Numpad4, false}, {Keypad4, Numpad4, true}},
         {Numpad4}},
        {"a release with no press is its own code's",
         {{Keypad4, VkLeft, true}, {ArrowLeft, VkUp, false}},
         {VkLeft}},
        {"a key no platform names keeps each event's code",
         {{NoPhysicalKey, VkLeft, true}, {NoPhysicalKey, Numpad4, false}},
         {VkLeft}},
        {"a name outside the table too",
         {{PhysicalKeyCount, VkLeft, true}, {PhysicalKeyCount, Numpad4, false}},
         {VkLeft}},
        {"a press with no code of the game's is not kept",
         {{Keypad4, -1, true}, {Keypad4, Numpad4, true}},
         {Numpad4}},
    };
    for (const auto& entry : cases) {
        ReleaseAllKeys();
        TickMs now = 10;
        for (const KeyboardEvent& event : entry.events) {
            KeyboardKeyChanged(event.physicalKey, event.code, event.down, now++);
        }
        std::vector<int> codesDown;
        for (int code = 0; code < KeyCount; ++code) {
            if (heldKeys[code] != 0) {
                codesDown.push_back(code);
            }
        }
        EXPECT_EQ(codesDown, entry.codesDown) << entry.name;
    }
}

TEST_F(KeyInputTest, ReleasingAllKeysForgetsWhatEachPhysicalKeyWentDownAs) {
    KeyboardKeyChanged(Keypad4, VkLeft, true, 10);
    ReleaseAllKeys();
    KeyboardKeyChanged(Keypad4, Numpad4, true, 20);
    EXPECT_EQ(heldKeys[VkLeft], 0);
    EXPECT_NE(heldKeys[Numpad4], 0);
}

// The fault as a player met it: after keypad 4 let go across a NumLock press, Left moves the piece.
TEST_F(KeyInputTest, LeftMovesThePieceAfterTheKeypadLetGoAcrossNumLock) {
    KeyChanged(KeySourceKeyboard, VkSpace, true, 10);
    KeyChanged(KeySourceKeyboard, VkSpace, false, 20);
    ASSERT_EQ(gameState, StatePlaying);
    const int start = pieceColumn;
    KeyboardKeyChanged(Keypad4, VkLeft, true, 30);
    KeyboardKeyChanged(Keypad4, Numpad4, false, 40);
    const int afterKeypad = pieceColumn;
    EXPECT_NE(afterKeypad, start);
    KeyboardKeyChanged(ArrowLeft, VkLeft, true, 50);
    KeyboardKeyChanged(ArrowLeft, VkLeft, false, 60);
    EXPECT_NE(pieceColumn, afterKeypad);
}

}  // namespace
