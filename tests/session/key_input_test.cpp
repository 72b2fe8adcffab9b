// The keys the rules read: every change reaches the rules at once, codes outside the key state are
// no keys of the game's, the keyboard's keys go through the player's bindings, and a physical key
// goes up as the action it went down as.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <iterator>
#include <vector>

#include "game/rules.h"
#include "session/key_input.h"

namespace {

// Sends key events to the session and reads the result in heldKeys or in the rules' globals, such
// as gameState, board and pieceColumn. Some tests call KeyChanged with a key code directly; the
// others call KeyboardKeyChanged, which takes a physical key and its name at that event and finds
// the code through the bindings in force. Bindings, held keys and rules all outlast a single test,
// so each test starts by setting them anew.
class KeyInputTest : public testing::Test {
protected:
    void SetUp() override {
        UseKeyBindings(DefaultKeyBindings());
        ReleaseAllKeys();
        UseKeyState(heldKeys);
        InitializeRules(1);
    }
    // A test may end with the remapped bindings in force, and they would otherwise stay for
    // whatever runs next in the process.
    void TearDown() override { UseKeyBindings(DefaultKeyBindings()); }
};

// Codes come out in ascending order, so an expected list with several codes must be sorted too.
std::vector<int> CodesDown() {
    std::vector<int> codes;
    for (int code = 0; code < KeyCount; ++code) {
        if (heldKeys[code] != 0) {
            codes.push_back(code);
        }
    }
    return codes;
}

// Relies on the function keys standing in sequence in Key: F1 plus 9 is F10.
constexpr Key KeyF10 = static_cast<Key>(KeyF1 + 9);
constexpr Key KeyKeypad4 = static_cast<Key>(KeyKeypad0 + 4);

// The defaults with A bound to left, Left Alt to drop, Right Alt to right and F10 to quit; the
// arrow Left bound to none.
KeyBindings RemappedBindings() {
    // Starting from the defaults leaves the keys not named below as they were: Keypad Left still
    // means left and Space still drops.
    KeyBindings bindings = DefaultKeyBindings();
    bindings.actionOf[KeyA] = Action::Left;
    bindings.actionOf[KeyLeft] = Action::None;
    bindings.actionOf[KeyLeftAlt] = Action::Drop;
    bindings.actionOf[KeyRightAlt] = Action::Right;
    bindings.actionOf[KeyF10] = Action::Quit;
    return bindings;
}

TEST_F(KeyInputTest, ATapBetweenTwoFramesReachesTheRules) {
    KeyChanged(KeySourceKeyboard, VkSpace, true, 10);
    EXPECT_NE(heldKeys[VkSpace], 0);
    KeyChanged(KeySourceKeyboard, VkSpace, false, 20);
    EXPECT_EQ(heldKeys[VkSpace], 0);
    EXPECT_EQ(gameState, StatePlaying);
}

TEST_F(KeyInputTest, CodesOutsideTheKeyStateChangeNothing) {
    // The first two values lie just outside either end of the key state, and the last two are the
    // extremes an int can hold.
    for (const int code : {-1, KeyCount, INT_MIN, INT_MAX}) {
        KeyChanged(KeySourceKeyboard, code, true, 10);
    }
    EXPECT_TRUE(CodesDown().empty());
}

// A physical key of no importance here: each case presses one key and lets it go.
constexpr int AnyPhysicalKey = 30;

TEST_F(KeyInputTest, AKeyHoldsTheCodeOfItsBoundActionWhileDown) {
    // codesDown is what must be held between the press and the release; an empty list means the
    // key has no effect. The last two rows use values outside the table of names, which must act
    // like an unbound key.
    const struct {
        const char* name;
        bool remapped;
        Key key;
        std::vector<int> codesDown;
    } cases[] = {
        {"Left", false, KeyLeft, {VkLeft}},
        {"Keypad Left", false, KeyKeypadLeft, {VkLeft}},
        {"Right", false, KeyRight, {VkRight}},
        {"Keypad Right", false, KeyKeypadRight, {VkRight}},
        {"Space", false, KeySpace, {VkSpace}},
        {"Escape", false, KeyEscape, {VkEscape}},
        {"A is bound to none by default", false, KeyA, {}},
        {"Keypad 4 is bound to none by default", false, KeyKeypad4, {}},
        {"Left Alt is bound to none by default", false, KeyLeftAlt, {}},
        {"A remapped to left", true, KeyA, {VkLeft}},
        {"Left once A took its place", true, KeyLeft, {}},
        {"Keypad Left keeps its binding", true, KeyKeypadLeft, {VkLeft}},
        {"Left Alt remapped to drop", true, KeyLeftAlt, {VkSpace}},
        {"Right Alt remapped to right", true, KeyRightAlt, {VkRight}},
        {"NoKey", true, NoKey, {}},
        {"a key beyond the table", true, KeyNameCount, {}},
        {"a negative key", true, static_cast<Key>(-1), {}},
    };
    for (const auto& entry : cases) {
        UseKeyBindings(entry.remapped ? RemappedBindings() : DefaultKeyBindings());
        // Every row uses the same physical key, so what it went down as in the row before must be
        // forgotten first.
        ReleaseAllKeys();
        KeyboardKeyChanged(AnyPhysicalKey, entry.key, true, 10);
        EXPECT_EQ(CodesDown(), entry.codesDown) << entry.name << " down";
        KeyboardKeyChanged(AnyPhysicalKey, entry.key, false, 20);
        EXPECT_EQ(CodesDown(), std::vector<int>{}) << entry.name << " up";
    }
}

// What a tap does to a game in play, through the bindings.
enum class Outcome { Nothing, Moves, Drops, Quits };

// Expects a game in play with an empty board, since any filled cell afterwards is taken as a drop.
// The end of the game is checked first, and the board before the column, so a drop counts as one
// whatever column the piece then has.
Outcome Tap(Key key, TickMs now) {
    const int column = pieceColumn;
    KeyboardKeyChanged(AnyPhysicalKey, key, true, now);
    KeyboardKeyChanged(AnyPhysicalKey, key, false, now + 1);
    if (gameState == StateGameOver) {
        return Outcome::Quits;
    }
    if (std::any_of(std::begin(board), std::end(board), [](int cell) { return cell != 0; })) {
        return Outcome::Drops;
    }
    return pieceColumn != column ? Outcome::Moves : Outcome::Nothing;
}

TEST_F(KeyInputTest, TheBoundKeysPlayAndTheOthersChangeNothing) {
    const struct {
        const char* name;
        bool remapped;
        Key key;
        Outcome outcome;
    } cases[] = {
        {"Left moves", false, KeyLeft, Outcome::Moves},
        {"Keypad Right moves", false, KeyKeypadRight, Outcome::Moves},
        {"Space drops", false, KeySpace, Outcome::Drops},
        {"Escape quits", false, KeyEscape, Outcome::Quits},
        {"A does nothing by default", false, KeyA, Outcome::Nothing},
        {"Enter does nothing", false, KeyEnter, Outcome::Nothing},
        {"A remapped to left moves", true, KeyA, Outcome::Moves},
        {"Left no longer moves", true, KeyLeft, Outcome::Nothing},
        {"Left Alt remapped to drop drops", true, KeyLeftAlt, Outcome::Drops},
        {"F10 remapped to quit quits", true, KeyF10, Outcome::Quits},
    };
    for (const auto& entry : cases) {
        // The game is always started with Space under the default bindings; the row's own bindings
        // come in only afterwards, so they bear on nothing but the tap being judged.
        UseKeyBindings(DefaultKeyBindings());
        ReleaseAllKeys();
        InitializeRules(1);
        KeyboardKeyChanged(AnyPhysicalKey, KeySpace, true, 10);
        KeyboardKeyChanged(AnyPhysicalKey, KeySpace, false, 11);
        ASSERT_EQ(gameState, StatePlaying);
        UseKeyBindings(entry.remapped ? RemappedBindings() : DefaultKeyBindings());
        EXPECT_EQ(Tap(entry.key, 30), entry.outcome) << entry.name;
    }
}

// The keypad's 4, the arrows Left and Right by their SDL scancodes; which key the platform calls
// the keypad's 4 at each event follows NumLock.
constexpr int Keypad4 = 92;
constexpr int ArrowLeft = 80;
constexpr int ArrowRight = 79;

// physicalKey names the same key at its press, repeat and release, while key is what the platform
// calls it at that one event and may differ between them.
struct KeyboardEvent {
    int physicalKey;
    Key key;
    bool down;
};

// The codes down after the events, from every key up, a millisecond apart.
std::vector<int> CodesDownAfter(const std::vector<KeyboardEvent>& events) {
    ReleaseAllKeys();
    TickMs now = 10;
    for (const KeyboardEvent& event : events) {
        KeyboardKeyChanged(event.physicalKey, event.key, event.down, now++);
    }
    return CodesDown();
}

TEST_F(KeyInputTest, APhysicalKeyGoesUpAndRepeatsAsTheActionItWentDownAs) {
    const struct {
        const char* name;
        std::vector<KeyboardEvent> events;
        std::vector<int> codesDown;
    } cases[] = {
        {"keypad 4 down as Keypad Left, up as Keypad 4 after NumLock",
         {{Keypad4, KeyKeypadLeft, true}, {Keypad4, KeyKeypad4, false}},
         {}},
        {"its repeat after NumLock is still Left",
         {{Keypad4, KeyKeypadLeft, true}, {Keypad4, KeyKeypad4, true}},
         {VkLeft}},
        {"a repeat, then the release",
         {{Keypad4, KeyKeypadLeft, true},
          {Keypad4, KeyKeypad4, true},
          {Keypad4, KeyKeypad4, false}},
         {}},
        {"after its release the key is read anew",
         {{Keypad4, KeyKeypad4, true},
          {Keypad4, KeyKeypad4, false},
          {Keypad4, KeyKeypadLeft, true}},
         {VkLeft}},
        {"a key held with no action keeps none: its release lets the arrow's Left be",
         {{ArrowLeft, KeyLeft, true},
          {Keypad4, KeyKeypad4, true},
          {Keypad4, KeyKeypadLeft, true},
          {Keypad4, KeyKeypadLeft, false}},
         {VkLeft}},
        {"a release with no press is its own key's",
         {{Keypad4, KeyKeypadLeft, true}, {ArrowRight, KeyRight, false}},
         {VkLeft}},
        {"a key no platform names is each event's key",
         {{NoPhysicalKey, KeyLeft, true}, {NoPhysicalKey, KeyKeypad4, false}},
         {VkLeft}},
        {"a name outside the table too",
         {{PhysicalKeyCount, KeyLeft, true}, {PhysicalKeyCount, KeyKeypad4, false}},
         {VkLeft}},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(CodesDownAfter(entry.events), entry.codesDown) << entry.name;
    }
}

TEST_F(KeyInputTest, ReleasingAllKeysForgetsWhatEachPhysicalKeyWentDownAs) {
    KeyboardKeyChanged(Keypad4, KeyKeypadLeft, true, 10);
    ReleaseAllKeys();
    // The same physical key comes down again with no release between. Were its first press
    // remembered, this would count as a repeat of Left and hold VkLeft instead of VkRight.
    KeyboardKeyChanged(Keypad4, KeyKeypadRight, true, 20);
    EXPECT_EQ(CodesDown(), std::vector<int>{VkRight});
}

// A and Enter bound beside the defaults, as `left = A, Left` and `drop = Space, Enter`.
KeyBindings TwoKeysEachBindings() {
    KeyBindings bindings = DefaultKeyBindings();
    bindings.actionOf[KeyA] = Action::Left;
    bindings.actionOf[KeyEnter] = Action::Drop;
    return bindings;
}

// SDL's scancodes of A, Space and Enter.
constexpr int LetterA = 4;
constexpr int SpaceBar = 44;
constexpr int EnterKey = 40;

TEST_F(KeyInputTest, AnActionStaysDownWhileAnyKeyHeldAsItIsDown) {
    const struct {
        const char* name;
        std::vector<KeyboardEvent> events;
        std::vector<int> codesDown;
    } cases[] = {
        {"Left held, A tapped",
         {{ArrowLeft, KeyLeft, true}, {LetterA, KeyA, true}, {LetterA, KeyA, false}},
         {VkLeft}},
        {"A held, Left tapped with a repeat",
         {{LetterA, KeyA, true},
          {ArrowLeft, KeyLeft, true},
          {ArrowLeft, KeyLeft, true},
          {ArrowLeft, KeyLeft, false}},
         {VkLeft}},
        {"both let go",
         {{ArrowLeft, KeyLeft, true},
          {LetterA, KeyA, true},
          {ArrowLeft, KeyLeft, false},
          {LetterA, KeyA, false}},
         {}},
        {"keypad 4 held as Left across NumLock, the arrow Left tapped",
         {{Keypad4, KeyKeypadLeft, true},
          {ArrowLeft, KeyLeft, true},
          {Keypad4, KeyKeypad4, true},
          {ArrowLeft, KeyLeft, false}},
         {VkLeft}},
        {"a key no platform names and a named one",
         {{NoPhysicalKey, KeyLeft, true}, {LetterA, KeyA, true}, {LetterA, KeyA, false}},
         {VkLeft}},
        {"a named key and one no platform names",
         {{LetterA, KeyA, true}, {NoPhysicalKey, KeyLeft, true}, {NoPhysicalKey, KeyLeft, false}},
         {VkLeft}},
        {"Left held, a release of A that never went down",
         {{ArrowLeft, KeyLeft, true}, {LetterA, KeyA, false}},
         {VkLeft}},
        {"Space held, a release of Enter whose press switched the window",
         {{SpaceBar, KeySpace, true}, {EnterKey, KeyEnter, false}},
         {VkSpace}},
        {"the same with a key no platform names",
         {{SpaceBar, KeySpace, true}, {NoPhysicalKey, KeyEnter, false}},
         {VkSpace}},
    };
    UseKeyBindings(TwoKeysEachBindings());
    for (const auto& entry : cases) {
        EXPECT_EQ(CodesDownAfter(entry.events), entry.codesDown) << entry.name;
    }
}

// As a player meets it: with Left held, A tapped and the piece moved once, Left still holds the
// move, so a second tap of A does not move again.
TEST_F(KeyInputTest, ASecondKeyTappedWhileTheFirstIsHeldMovesOnce) {
    UseKeyBindings(TwoKeysEachBindings());
    KeyboardKeyChanged(SpaceBar, KeySpace, true, 10);
    KeyboardKeyChanged(SpaceBar, KeySpace, false, 20);
    ASSERT_EQ(gameState, StatePlaying);
    KeyboardKeyChanged(ArrowLeft, KeyLeft, true, 30);
    const int afterLeft = pieceColumn;
    KeyboardKeyChanged(LetterA, KeyA, true, 40);
    KeyboardKeyChanged(LetterA, KeyA, false, 50);
    KeyboardKeyChanged(LetterA, KeyA, true, 60);
    EXPECT_EQ(pieceColumn, afterLeft);
}

// The window lost the focus: the keyboard's keys go up at once for the rules, the pads' stay, and
// no physical key is remembered, so nothing is left down by a release that goes elsewhere.
TEST_F(KeyInputTest, ReleasingTheKeyboardKeysLetsGoOfTheKeyboardOnly) {
    KeyboardKeyChanged(SpaceBar, KeySpace, true, 10);
    KeyboardKeyChanged(SpaceBar, KeySpace, false, 20);
    ASSERT_EQ(gameState, StatePlaying);
    KeyboardKeyChanged(Keypad4, KeyKeypadLeft, true, 30);
    const int afterLeft = pieceColumn;
    KeyboardKeyChanged(NoPhysicalKey, KeySpace, true, 31);
    KeyChanged(KeySourcePads, VkRight, true, 32);
    ReleaseKeyboardKeys(40);
    EXPECT_EQ(CodesDown(), std::vector<int>{VkRight}) << "the pad's Right stays";
    KeyChanged(KeySourcePads, VkRight, false, 41);
    KeyboardKeyChanged(ArrowLeft, KeyLeft, true, 50);
    EXPECT_NE(pieceColumn, afterLeft) << "the rules saw Left go up";
    KeyboardKeyChanged(ArrowLeft, KeyLeft, false, 51);
    KeyboardKeyChanged(Keypad4, KeyKeypadRight, true, 60);
    KeyboardKeyChanged(ArrowLeft, KeyLeft, true, 61);
    KeyboardKeyChanged(ArrowLeft, KeyLeft, false, 62);
    EXPECT_EQ(CodesDown(), std::vector<int>{VkRight}) << "keypad 4 went down anew, as Right";
    KeyboardKeyChanged(Keypad4, KeyKeypadRight, false, 63);
    KeyboardKeyChanged(SpaceBar, KeySpace, true, 70);
    KeyboardKeyChanged(SpaceBar, KeySpace, false, 71);
    EXPECT_EQ(CodesDown(), std::vector<int>{}) << "the key no platform names was forgotten";
}

// The fault as a player met it: after keypad 4 let go across a NumLock press, Left moves the piece.
TEST_F(KeyInputTest, LeftMovesThePieceAfterTheKeypadLetGoAcrossNumLock) {
    KeyboardKeyChanged(AnyPhysicalKey, KeySpace, true, 10);
    KeyboardKeyChanged(AnyPhysicalKey, KeySpace, false, 20);
    ASSERT_EQ(gameState, StatePlaying);
    const int start = pieceColumn;
    KeyboardKeyChanged(Keypad4, KeyKeypadLeft, true, 30);
    KeyboardKeyChanged(Keypad4, KeyKeypad4, false, 40);
    // Read after the keypad's release, so the two checks tell the keypad's move from the arrow's.
    const int afterKeypad = pieceColumn;
    EXPECT_NE(afterKeypad, start);
    KeyboardKeyChanged(ArrowLeft, KeyLeft, true, 50);
    KeyboardKeyChanged(ArrowLeft, KeyLeft, false, 60);
    EXPECT_NE(pieceColumn, afterKeypad);
}

// Keys that come as system keys reach the game only as a bound Alt or F10; Alt+Space and the like
// stay the platform's even when Space is bound.
TEST_F(KeyInputTest, OnlyABoundAltOrF10ComingAsASystemKeyReachesTheGame) {
    // A key needs both to be an Alt or F10 and to have an action. Space and A are bound in the
    // remapped set and still do not reach the game; the Alts and F10 do not by default, having no
    // action there.
    const struct {
        Key key;
        bool remapped;
        bool reaches;
    } cases[] = {
        {KeyLeftAlt, false, false}, {KeyLeftAlt, true, true},    {KeyF10, false, false},
        {KeyF10, true, true},       {KeyRightAlt, false, false}, {KeyRightAlt, true, true},
        {KeySpace, true, false},    {KeyA, true, false},         {NoKey, true, false},
    };
    for (const auto& entry : cases) {
        UseKeyBindings(entry.remapped ? RemappedBindings() : DefaultKeyBindings());
        EXPECT_EQ(SystemKeyReachesGame(entry.key), entry.reaches)
            << static_cast<int>(entry.key) << (entry.remapped ? " remapped" : "");
    }
}

// A key is the game's while the bindings in use give it an action: a remapped key gains it, an
// unbound default loses it, and a name outside the table never has one.
TEST_F(KeyInputTest, AKeyIsBoundOnlyWhileTheBindingsInUseGiveItAnAction) {
    const struct {
        Key key;
        bool remapped;
        bool bound;
    } cases[] = {
        {KeyLeft, false, true},   {KeyLeft, true, false}, {KeyA, false, false},
        {KeyA, true, true},       {KeySpace, true, true}, {KeyKeypad4, false, false},
        {KeyEscape, false, true}, {NoKey, false, false},  {KeyNameCount, false, false},
    };
    for (const auto& entry : cases) {
        UseKeyBindings(entry.remapped ? RemappedBindings() : DefaultKeyBindings());
        EXPECT_EQ(KeyIsBound(entry.key), entry.bound)
            << static_cast<int>(entry.key) << (entry.remapped ? " remapped" : "");
    }
}

}  // namespace
