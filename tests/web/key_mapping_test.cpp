// Tests of the browser shell's translation of a KeyboardEvent's code and key into the game's keys.
#include <gtest/gtest.h>

#include <set>

#include "shell/web/key_mapping.h"

namespace {

constexpr Key KeyAfter(Key first, int steps) {
    return static_cast<Key>(first + steps);
}

// Each code as NumLock on and off gives it (on: one character; off: the key's name): only the
// keypad's digits and its point follow NumLock, as on the desktop; a letter follows the layout.
TEST(WebKeyMappingTest, CodesGetTheGamesKeysAndTheKeypadFollowsNumLock) {
    const struct {
        const char* code;
        const char* keyWithNumLock;
        const char* keyWithoutNumLock;
        Key withNumLock;
        Key withoutNumLock;
    } cases[] = {
        {"Numpad0", "0", "Insert", KeyKeypad0, KeyKeypadInsert},
        {"Numpad1", "1", "End", KeyAfter(KeyKeypad0, 1), KeyKeypadEnd},
        {"Numpad2", "2", "ArrowDown", KeyAfter(KeyKeypad0, 2), KeyKeypadDown},
        {"Numpad3", "3", "PageDown", KeyAfter(KeyKeypad0, 3), KeyKeypadPageDown},
        {"Numpad4", "4", "ArrowLeft", KeyAfter(KeyKeypad0, 4), KeyKeypadLeft},
        {"Numpad5", "5", "Clear", KeyAfter(KeyKeypad0, 5), KeyKeypadClear},
        {"Numpad6", "6", "ArrowRight", KeyAfter(KeyKeypad0, 6), KeyKeypadRight},
        {"Numpad7", "7", "Home", KeyAfter(KeyKeypad0, 7), KeyKeypadHome},
        {"Numpad8", "8", "ArrowUp", KeyAfter(KeyKeypad0, 8), KeyKeypadUp},
        {"Numpad9", "9", "PageUp", KeyKeypad9, KeyKeypadPageUp},
        {"NumpadDecimal", ",", "Delete", KeyKeypadPoint, KeyKeypadDelete},
        {"NumpadEnter", "Enter", "Enter", KeyKeypadEnter, KeyKeypadEnter},
        {"NumpadAdd", "+", "+", KeyKeypadPlus, KeyKeypadPlus},
        {"ArrowLeft", "ArrowLeft", "ArrowLeft", KeyLeft, KeyLeft},
        {"ArrowRight", "ArrowRight", "ArrowRight", KeyRight, KeyRight},
        {"Space", " ", " ", KeySpace, KeySpace},
        {"Escape", "Escape", "Escape", KeyEscape, KeyEscape},
        {"Enter", "Enter", "Enter", KeyEnter, KeyEnter},
        {"KeyA", "a", "a", KeyA, KeyA},
        // A French layout's A key sits where QWERTY has Q.
        {"KeyQ", "a", "A", KeyA, KeyA},
        // A layout with no Latin letter there: the letter of the key's place.
        {"KeyZ", "я", "Я", KeyZ, KeyZ},
        {"Digit0", "0", "0", Key0, Key0},
        {"F1", "F1", "F1", KeyF1, KeyF1},
        {"F12", "F12", "F12", KeyAfter(KeyF1, 11), KeyAfter(KeyF1, 11)},
        {"AltRight", "AltGraph", "AltGraph", KeyRightAlt, KeyRightAlt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KeyOfCode(c.code, c.keyWithNumLock), c.withNumLock) << c.code;
        EXPECT_EQ(KeyOfCode(c.code, c.keyWithoutNumLock), c.withoutNumLock) << c.code;
    }
}

// A key goes up as the same physical key whatever NumLock made of it, every named code has a key
// of its own within the keyboard's range, and what the game names nothing is no key.
TEST(WebKeyMappingTest, EachCodeIsOnePhysicalKeyAndUnknownCodesAreNone) {
    const char* const named[] = {"KeyA",  "KeyZ",    "Digit0",   "Digit9",        "F1",
                                 "F24",   "Numpad0", "Numpad9",  "NumpadDecimal", "ArrowLeft",
                                 "Space", "Escape",  "AltRight", "NumpadEnter"};
    std::set<int> seen;
    for (const char* code : named) {
        const int physical = PhysicalKeyOfCode(code);
        EXPECT_GT(physical, NoPhysicalKey) << code;
        EXPECT_LE(physical, PhysicalCodeCount) << code;
        EXPECT_TRUE(seen.insert(physical).second) << code << " shares its physical key";
    }
    const char* const unknown[] = {"",    "Key", "KeyAA",    "Keya",           "Digit10",     "F0",
                                   "F25", "F01", "Numpad10", "MediaPlayPause", "Unidentified"};
    for (const char* code : unknown) {
        EXPECT_EQ(KeyOfCode(code, "x"), NoKey) << code;
        EXPECT_EQ(PhysicalKeyOfCode(code), NoPhysicalKey) << code;
    }
}

}  // namespace
