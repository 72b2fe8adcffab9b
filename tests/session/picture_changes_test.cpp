// When the picture next changes by itself: a table of the game's states, the blink's phases over
// whole waits, and random sessions whose rules end the same whether updated every millisecond or
// only at key changes and at the moments the session predicts.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <random>
#include <vector>

#include "game/rules.h"
#include "scene/blink.h"
#include "session/key_input.h"
#include "session/picture_changes.h"

namespace {

// The 32-bit tick wraps 296 ms after this value, since 2^32 is 4294967296, so a wait of a second
// that starts here ends past the wrap.
constexpr TickMs NearWrap = 4294967000u;

// Holds a copy of the rules' globals at one moment. The defaulted comparison goes field by field
// and through each array, so a global that is not copied here could differ between two runs
// unnoticed.
struct RulesState {
    Board board;
    ClearMarks clearMarks;
    int pieceValues[PieceBlocks];
    Link pieceLinks[PieceBlocks];
    int leftReach, rightSpan, pieceColumn, score;
    bool clearing, spaceHeld, escapeHeld, moveLatched, helpHeld;
    unsigned helpKeysHeldOver, helpKeysPressed;
    Deadline deadline;
    GameState gameState;
    bool operator==(const RulesState&) const = default;
};

RulesState CurrentRules() {
    RulesState state{};
    std::memcpy(state.board, board, sizeof board);
    std::memcpy(state.clearMarks, clearMarks, sizeof clearMarks);
    for (int block = 0; block < PieceBlocks; ++block) {
        state.pieceValues[block] = piece[block].value;
        state.pieceLinks[block] = piece[block].link;
    }
    state.leftReach = leftReach;
    state.rightSpan = rightSpan;
    state.pieceColumn = pieceColumn;
    state.score = score;
    state.clearing = clearing;
    state.spaceHeld = spaceHeld;
    state.escapeHeld = escapeHeld;
    state.moveLatched = moveLatched;
    state.helpHeld = helpHeld;
    state.helpKeysHeldOver = helpKeysHeldOver;
    state.helpKeysPressed = helpKeysPressed;
    state.deadline = deadline;
    state.gameState = gameState;
    return state;
}

class PictureChangesTest : public testing::Test {
protected:
    // The rules keep their state in globals that outlive a test, so they are put back here. Tests
    // also call this by hand between table rows and between runs. Score, clearing and deadline are
    // set after InitializeRules, so they hold these values whatever that call does to them.
    void SetUp() override {
        std::memset(board, 0, sizeof board);
        std::memset(clearMarks, 0, sizeof clearMarks);
        std::memset(piece, 0, sizeof piece);
        leftReach = rightSpan = pieceColumn = 0;
        ReleaseAllKeys();
        UseKeyState(heldKeys);
        InitializeRules(1);
        score = 0;
        clearing = false;
        deadline = {};
    }
};

struct ChangeCase {
    const char* what;
    GameState state;
    bool clearing;
    bool moveLatched;
    int heldKey;  // 0 for none
    Deadline deadline;
    TickMs now;
    uint32_t ms;
};

// The tick at start plus length still belongs to the wait: in the table below Blink's deadline is
// 2000, and its update is due from 2001.
constexpr Deadline Blink{1000, BlinkMs};
constexpr Deadline Hold{5000, GameOverHoldMs};

// In the row across the wrap, tick 50 is 296 + 50 = 346 ms after NearWrap and the next phase
// begins at 400, hence 54. At 13901 the hold has run 8901 ms and the look next changes at 9200,
// hence 299. In the last row the time since the start is 4294967291 ms, which wraps to 0 after 5
// more.
const ChangeCase changeCases[] = {
    {"the title", StateTitle, false, false, 0, {}, 123, NoChangeDue},
    {"the help over the marks of the last game", StateHelp, true, true, 0, Hold, 5001, NoChangeDue},
    {"a hanging piece", StatePlaying, false, false, 0, Blink, 9000, NoChangeDue},
    {"a hanging piece, Left held and latched",
     StatePlaying,
     false,
     true,
     VkLeft,
     {},
     9,
     NoChangeDue},
    {"a latch whose keys are all up", StatePlaying, false, true, 0, {}, 9, 0},
    {"a move key held with nothing latched", StatePlaying, false, false, VkRight, {}, 9, 0},
    {"the blink's first phase", StatePlaying, true, true, 0, Blink, 1000, 200},
    {"a millisecond before the second phase", StatePlaying, true, true, 0, Blink, 1199, 1},
    {"the second phase", StatePlaying, true, true, 0, Blink, 1200, 200},
    {"the blink's last millisecond but one", StatePlaying, true, true, 0, Blink, 1999, 1},
    {"the deadline itself, not yet passed", StatePlaying, true, true, 0, Blink, 2000, 1},
    {"the blink has ended: the update is due", StatePlaying, true, true, 0, Blink, 2001, 0},
    {"the game-over hold", StateGameOver, false, true, 0, Hold, 5000, GameOverHoldMs + 1},
    {"the game-over hold has ended", StateGameOver, false, true, 0, Hold, 15001, NoChangeDue},
    {"marks blinking at the hold's start", StateGameOver, true, true, 0, Hold, 5000, 1},
    {"marks blinking in the hold", StateGameOver, true, true, 0, Hold, 5001, 200},
    {"the wide phase around the hold's ninth second", StateGameOver, true, true, 0, Hold, 13901,
     299},
    {"marks blinking after the hold", StateGameOver, true, true, 0, Hold, 16000, 200},
    {"a blink across the tick's wrap", StatePlaying, true, true, 0, {NearWrap, BlinkMs}, 50, 54},
    {"marks blinking up to the wrap of the wait",
     StateGameOver,
     true,
     true,
     0,
     {0, GameOverHoldMs},
     4294967291u,
     5},
};

TEST_F(PictureChangesTest, TheNextChangeFollowsTheStateOfTheGame) {
    for (const ChangeCase& change : changeCases) {
        SCOPED_TRACE(change.what);
        // Without a fresh start for each row, a key held by one row would still be down in the
        // next.
        SetUp();
        gameState = change.state;
        clearing = change.clearing;
        moveLatched = change.moveLatched;
        deadline = change.deadline;
        if (change.heldKey != 0) {
            heldKeys[change.heldKey] = KeySourceKeyboard;
        }
        EXPECT_EQ(MsToNextChange(change.now), change.ms);
    }
}

// Steady marks keep their look: in play nothing changes until the blink's deadline, and on the
// game-over screen nothing but the hold's end.
TEST_F(PictureChangesTest, SteadyMarksAskForNoChangeBeforeTheDeadline) {
    // SetUp has no line for the blink style, so the test itself goes back to Classic at its end.
    UseBlinkStyle(BlinkStyle::Steady);
    gameState = StatePlaying;
    clearing = true;
    moveLatched = true;
    deadline = Blink;
    // The expected wait shrinks by one each millisecond, from BlinkMs + 1 at the start down to 1
    // at the deadline itself.
    for (TickMs now = Blink.start; now <= Blink.start + BlinkMs; ++now) {
        ASSERT_EQ(MsToNextChange(now), Blink.start + BlinkMs + 1 - now) << now;
    }
    EXPECT_EQ(MsToNextChange(Blink.start + BlinkMs + 1), 0u);
    gameState = StateGameOver;
    deadline = Hold;
    EXPECT_EQ(MsToNextChange(Hold.start + 1), GameOverHoldMs);
    EXPECT_EQ(MsToNextChange(Hold.start + GameOverHoldMs + 1000), NoChangeDue);
    UseBlinkStyle(BlinkStyle::Classic);
}

// Every millisecond of a wait shows the blink of the last predicted moment, across the wrap too.
TEST_F(PictureChangesTest, TheBlinkChangesOnlyAtThePredictedMoments) {
    for (const Deadline wait : {Blink, Hold, Deadline{NearWrap, GameOverHoldMs}}) {
        // BlinkShows and MsToNextBlinkPhase take only the tick as an argument and read the wait
        // from this global, so it must be set before the first call.
        deadline = wait;
        TickMs next = wait.start;
        bool shows = BlinkShows(next);
        // The loop compares with != because the tick wraps: from NearWrap it ends at 29704, a
        // smaller number than it began with. 30000 ms also runs well past the end of each wait.
        for (TickMs now = wait.start; now != wait.start + 30000; ++now) {
            if (now == next) {
                shows = BlinkShows(now);
                next = now + MsToNextBlinkPhase(now);
            }
            ASSERT_EQ(BlinkShows(now), shows) << "wait from " << wait.start << " at " << now;
        }
    }
}

// One random session of key changes: the key that changes at each step and when.
struct KeyStep {
    TickMs now;
    int code;
};

// The same seed gives the same steps, so a failing session can be run again from the seed in its
// trace. Steps average about 355 ms, so 1500 of them last some 530 s, longer than the 400 s at
// most before the wrap.
std::vector<KeyStep> RandomSession(unsigned seed) {
    std::mt19937 random(seed);
    // Space stands twice so that it is picked two times in six, the other keys one in six.
    constexpr int Codes[] = {VkLeft, VkRight, VkSpace, VkSpace, VkEscape, VkF1};
    std::vector<KeyStep> steps;
    // Start close enough to the wrap that most sessions cross it.
    TickMs now = 4294967295u - random() % 400000u;
    for (int step = 0; step < 1500; ++step) {
        const unsigned roll = random() % 100;
        // Of 100 steps about 80 follow within 120 ms, 17 within 1.5 s and 3 within 12 s, which can
        // outlast the game-over hold. A gap of 0 is possible, so two keys may change on the same
        // tick.
        now += roll < 80 ? random() % 120 : roll < 97 ? random() % 1500 : random() % 12000;
        steps.push_back({now, Codes[random() % std::size(Codes)]});
    }
    return steps;
}

// Flips the step's key, as a press or a release; Escape is never released on the title, which would
// end the program.
void ChangeKey(const KeyStep& step) {
    const bool down = heldKeys[step.code] == 0;
    if (step.code == VkEscape && !down && gameState == StateTitle) {
        return;
    }
    KeyChanged(KeySourceKeyboard, step.code, down, step.now);
}

// Gives the reference run: one snapshot per step, taken after the key change and the update on its
// tick. The steps must not be empty, as the first one sets the starting tick.
std::vector<RulesState> UpdatedEveryMillisecond(unsigned seed, const std::vector<KeyStep>& steps) {
    std::vector<RulesState> states;
    InitializeRules(seed);
    TickMs now = steps.front().now;
    for (const KeyStep& step : steps) {
        for (; now != step.now; ++now) {
            UpdateGame(now);
        }
        ChangeKey(step);
        UpdateGame(now);
        states.push_back(CurrentRules());
    }
    return states;
}

// Updates only where the session predicts a change, as the sleeping loop does.
void UpdateWhereChangesAreDue(TickMs& now, TickMs until) {
    // An update that leaves another one due at once would loop forever, so the count is bounded
    // and the test fails instead.
    for (int updates = 0; updates < 100000; ++updates) {
        const uint32_t ms = MsToNextChange(now);
        if (ms == 0) {
            UpdateGame(now);
            continue;
        }
        // The unsigned difference stays right across the wrap. A change due exactly at until is
        // not skipped: now moves there, and the next pass updates.
        if (ms == NoChangeDue || ms > until - now) {
            now = until;
            return;
        }
        now += ms;
    }
    FAIL() << "the updates due at " << now << " never settle";
}

TEST_F(PictureChangesTest, RulesUpdatedOnlyWhenDueEndAsRulesUpdatedEveryMillisecond) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        const std::vector<KeyStep> steps = RandomSession(seed);
        SetUp();
        const std::vector<RulesState> expected = UpdatedEveryMillisecond(seed, steps);
        // Both runs use the same globals, so the second can begin only after the first has
        // finished and its state is cleared; the same seed then gives both the same random
        // choices.
        SetUp();
        InitializeRules(seed);
        TickMs now = steps.front().now;
        for (size_t i = 0; i < steps.size(); ++i) {
            UpdateWhereChangesAreDue(now, steps[i].now);
            ChangeKey(steps[i]);
            // With until equal to now, this runs just the updates the key change made due on this
            // very tick, matching the update that follows ChangeKey in the reference run.
            UpdateWhereChangesAreDue(now, now);
            ASSERT_EQ(CurrentRules(), expected[i]) << "after step " << i;
        }
    }
}

}  // namespace
