// The keys the rules read: every change reaches the rules at once, and codes outside the key state
// are no keys of the game's.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <iterator>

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

}  // namespace
