// Many random frames from many seeds, with the rules' invariants checked after every frame.
#include <random>

#include "rules_fixture.h"
#include "rules_invariants.h"

namespace {

using RulesPropertyTest = RulesTest;

TEST_F(RulesPropertyTest, RandomFramesKeepEveryInvariant) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::mt19937 random(seed);
        SetUp();
        InitializeRules(seed);
        NewPiece();
        // Start close enough to the wrap that most runs cross it.
        TickMs now = 4294967295u - random() % 200000u;
        FrameWatch watch;
        for (int frame = 0; frame < 20000; ++frame) {
            const unsigned roll = random() % 1000;
            const TickMs step = roll < 900   ? random() % 40
                                : roll < 995 ? 200 + random() % 1200
                                             : random() % 20000000u;
            now += step;
            // Escape is never released on the title, which would end the program.
            const bool escape = gameState == StateTitle ? escapeHeld : random() % 40 == 0;
            std::memset(keyState, 0, sizeof keyState);
            keyState[VkLeft] = random() % 4 == 0;
            keyState[VkRight] = random() % 4 == 0;
            keyState[VkSpace] = random() % 5 == 0;
            keyState[VkEscape] = escape;

            WatchBeforeFrame(watch);
            UpdateGame(now);
            ASSERT_STREQ(BrokenRulesInvariant(), "") << "seed " << seed << " frame " << frame;
            ASSERT_STREQ(BrokenFrameRule(watch, now), "") << "seed " << seed << " frame " << frame;
        }
    }
}

}  // namespace
