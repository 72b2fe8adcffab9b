// Tests of the help screen: which F1 presses open it, which releases close it, and that closing it
// neither starts a game, nor quits, nor moves.
#include <vector>

#include "rules_fixture.h"

namespace {

// The rules' state an update may change, to tell whether it changed anything.
struct Snapshot {
    GameState state;
    bool space, escape, move, help, quit;
    unsigned heldOver, pressed;
    int column, score;
    Deadline deadline;
    bool operator==(const Snapshot&) const = default;
};

Snapshot Take() {
    return {gameState,        spaceHeld,       escapeHeld,  moveLatched, helpHeld, quitRequested,
            helpKeysHeldOver, helpKeysPressed, pieceColumn, score,       deadline};
}

// One update with these keys down, and the state after it.
struct Step {
    std::vector<int> keys;
    GameState after;
};

enum Start { StartTitle, StartPlay, StartGameOver };

struct HelpCase {
    const char* name;
    Start start;
    std::vector<Step> steps;
    bool quits;
};

constexpr int F1 = VkF1;
constexpr int Space = VkSpace;
constexpr int Esc = VkEscape;
constexpr int Left = VkLeft;
constexpr int Right = VkRight;
constexpr GameState T = StateTitle;
constexpr GameState H = StateHelp;
constexpr GameState P = StatePlaying;
constexpr GameState G = StateGameOver;

// Each closing case ends with an update with every key up, where a latch left over from the help
// would start a game or quit.
const HelpCase helpCases[] = {
    {"F1's own release keeps the help", StartTitle, {{{F1}, H}, {{}, H}, {{}, H}}, false},
    {"Space closes it and starts no game",
     StartTitle,
     {{{F1}, H}, {{}, H}, {{Space}, H}, {{}, T}, {{}, T}},
     false},
    {"Escape closes it and does not quit",
     StartTitle,
     {{{F1}, H}, {{}, H}, {{Esc}, H}, {{}, T}, {{}, T}},
     false},
    {"Left closes it", StartTitle, {{{F1}, H}, {{}, H}, {{Left}, H}, {{}, T}, {{}, T}}, false},
    {"Right closes it", StartTitle, {{{F1}, H}, {{}, H}, {{Right}, H}, {{}, T}, {{}, T}}, false},
    {"F1 pressed again closes it and does not open it again",
     StartTitle,
     {{{F1}, H}, {{}, H}, {{F1}, H}, {{}, T}, {{}, T}},
     false},
    {"a key pressed while F1 is held closes it, F1 held over opens nothing",
     StartTitle,
     {{{F1}, H}, {{F1, Left}, H}, {{F1}, T}, {{}, T}, {{F1}, H}},
     false},
    {"Space held when F1 went down neither closes it nor starts a game",
     StartTitle,
     {{{Space}, T}, {{Space, F1}, H}, {{F1}, H}, {{}, H}, {{Space}, H}, {{}, T}, {{}, T}},
     false},
    {"Escape held when F1 went down neither closes it nor quits",
     StartTitle,
     {{{Esc}, T}, {{Esc, F1}, H}, {{}, H}, {{Esc}, H}, {{}, T}, {{}, T}},
     false},
    {"a key still held when it closes acts on the title as any held key does",
     StartTitle,
     {{{F1}, H}, {{}, H}, {{Space, Esc}, H}, {{Space}, T}, {{}, P}},
     false},
    {"Escape quits the title after the help",
     StartTitle,
     {{{F1}, H}, {{}, H}, {{Esc}, H}, {{}, T}, {{Esc}, T}, {{}, T}},
     true},
    {"Space starts a game after the help",
     StartTitle,
     {{{F1}, H}, {{}, H}, {{Space}, H}, {{}, T}, {{Space}, T}, {{}, P}},
     false},
    {"F1 in play does nothing", StartPlay, {{{F1}, P}, {{}, P}, {{F1}, P}}, false},
    {"F1 on the game-over screen does nothing",
     StartGameOver,
     {{{F1}, G}, {{}, G}, {{F1}, G}},
     false},
    {"F1 held from play through the game-over screen into the title opens nothing",
     StartPlay,
     {{{F1}, P}, {{F1, Esc}, P}, {{F1}, G}, {{F1, Esc}, G}, {{F1}, T}, {{}, T}, {{F1}, H}},
     false},
};

using HelpScreenTest = RulesTest;

// Each update is also checked against UpdateIsDue: it is due exactly when it changes something,
// so the session draws a frame for every change of the help and none while it stands still.
TEST_F(HelpScreenTest, TheKeysThatOpenAndCloseTheHelpAndNothingElse) {
    for (const HelpCase& helpCase : helpCases) {
        SCOPED_TRACE(helpCase.name);
        SetUp();
        TickMs now = 1000;
        if (helpCase.start != StartTitle) {
            StartPlaying(now);
            now += 100;
        }
        if (helpCase.start == StartGameOver) {
            EnterGameOver(now);
            now += 100;
        }
        const int scoresBefore = scoreNotifications;
        for (size_t i = 0; i < helpCase.steps.size(); ++i) {
            const Step& step = helpCase.steps[i];
            SCOPED_TRACE(testing::Message() << "update " << i + 1);
            std::memset(keyState, 0, sizeof keyState);
            for (int code : step.keys) {
                keyState[code] = 1;
            }
            const Snapshot before = Take();
            const bool due = UpdateIsDue(now);
            UpdateGame(now);
            EXPECT_EQ(gameState, step.after);
            EXPECT_EQ(due, !(Take() == before));
            EXPECT_FALSE(UpdateIsDue(now)) << "a second update with the same keys is due";
            now += 16;
        }
        EXPECT_EQ(quitRequested, helpCase.quits);
        const bool started = gameState == StatePlaying && helpCase.start == StartTitle;
        EXPECT_EQ(scoreNotifications, scoresBefore + (started ? 1 : 0)) << "a game started";
    }
}

TEST_F(HelpScreenTest, ANewWindowForgetsTheKeysHeldOnTheHelp) {
    Frame(1000, {VkF1});
    Frame(1016, {VkF1, VkSpace});
    ASSERT_EQ(gameState, StateHelp);
    // A display switch: the help stays, the keys of the old window are forgotten.
    ReleaseKeyLatches();
    Frame(1032);
    EXPECT_EQ(gameState, StateHelp) << "keys that went up with the old window close nothing";
    Frame(1048, {VkSpace});
    Frame(1064);
    EXPECT_EQ(gameState, StateTitle);
}

}  // namespace
