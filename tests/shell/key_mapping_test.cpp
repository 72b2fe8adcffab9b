// Tests of the Linux shell's translation of SDL keys into the game's keys.
#include <gtest/gtest.h>

#include "shell/sdl/key_mapping.h"

namespace {

// Checks the translation on key symbols built by hand, with only the key and its modifiers set, so
// no SDL window or event queue is needed. One table goes through KeyOf under several modifier
// states, the other through IsSystemKey.
SDL_Keysym KeyWithModifiers(SDL_Keycode key, Uint16 modifiers) {
    SDL_Keysym keysym{};
    keysym.sym = key;
    keysym.mod = modifiers;
    return keysym;
}

// Reaches keys inside a run by counting from its first one, which works only while the run is
// numbered without gaps: KeyAfter(KeyF1, 11) is F12 and KeyAfter(Key0, 4) is the digit 4.
// Inserting a key into such a run would shift everything behind it.
constexpr Key KeyAfter(Key first, int steps) {
    return static_cast<Key>(first + steps);
}

// Each key with NumLock on and off, with or without Caps Lock or Control: only the keypad's digits
// and its point follow NumLock.
TEST(KeyMappingTest, KeysGetTheGamesKeysAndTheKeypadFollowsNumLock) {
    // Equal columns mean that NumLock makes no difference. Keypad 5 has no cursor meaning but
    // still gets a key of its own, KeyKeypadClear, and keys the game has no name for give NoKey
    // instead of a neighbouring value.
    const struct {
        SDL_Keycode sdlKey;
        Key withNumLock;
        Key withoutNumLock;
    } cases[] = {
        {SDLK_KP_0, KeyKeypad0, KeyKeypadInsert},
        {SDLK_KP_1, KeyAfter(KeyKeypad0, 1), KeyKeypadEnd},
        {SDLK_KP_2, KeyAfter(KeyKeypad0, 2), KeyKeypadDown},
        {SDLK_KP_3, KeyAfter(KeyKeypad0, 3), KeyKeypadPageDown},
        {SDLK_KP_4, KeyAfter(KeyKeypad0, 4), KeyKeypadLeft},
        {SDLK_KP_5, KeyAfter(KeyKeypad0, 5), KeyKeypadClear},
        {SDLK_KP_6, KeyAfter(KeyKeypad0, 6), KeyKeypadRight},
        {SDLK_KP_7, KeyAfter(KeyKeypad0, 7), KeyKeypadHome},
        {SDLK_KP_8, KeyAfter(KeyKeypad0, 8), KeyKeypadUp},
        {SDLK_KP_9, KeyKeypad9, KeyKeypadPageUp},
        {SDLK_KP_PERIOD, KeyKeypadPoint, KeyKeypadDelete},
        {SDLK_KP_ENTER, KeyKeypadEnter, KeyKeypadEnter},
        {SDLK_RETURN, KeyEnter, KeyEnter},
        {SDLK_KP_PLUS, KeyKeypadPlus, KeyKeypadPlus},
        {SDLK_KP_MINUS, KeyKeypadMinus, KeyKeypadMinus},
        {SDLK_KP_MULTIPLY, KeyKeypadMultiply, KeyKeypadMultiply},
        {SDLK_KP_DIVIDE, KeyKeypadDivide, KeyKeypadDivide},
        {SDLK_LEFT, KeyLeft, KeyLeft},
        {SDLK_RIGHT, KeyRight, KeyRight},
        {SDLK_UP, KeyUp, KeyUp},
        {SDLK_DOWN, KeyDown, KeyDown},
        {SDLK_HOME, KeyHome, KeyHome},
        {SDLK_END, KeyEnd, KeyEnd},
        {SDLK_PAGEUP, KeyPageUp, KeyPageUp},
        {SDLK_PAGEDOWN, KeyPageDown, KeyPageDown},
        {SDLK_INSERT, KeyInsert, KeyInsert},
        {SDLK_DELETE, KeyDelete, KeyDelete},
        {SDLK_SPACE, KeySpace, KeySpace},
        {SDLK_ESCAPE, KeyEscape, KeyEscape},
        {SDLK_TAB, KeyTab, KeyTab},
        {SDLK_BACKSPACE, KeyBackspace, KeyBackspace},
        {SDLK_a, KeyA, KeyA},
        {SDLK_z, KeyZ, KeyZ},
        {SDLK_0, Key0, Key0},
        {SDLK_4, KeyAfter(Key0, 4), KeyAfter(Key0, 4)},
        {SDLK_9, Key9, Key9},
        {SDLK_F1, KeyF1, KeyF1},
        {SDLK_F12, KeyAfter(KeyF1, 11), KeyAfter(KeyF1, 11)},
        {SDLK_F13, KeyAfter(KeyF1, 12), KeyAfter(KeyF1, 12)},
        {SDLK_F24, KeyF24, KeyF24},
        {SDLK_LSHIFT, KeyLeftShift, KeyLeftShift},
        {SDLK_RSHIFT, KeyRightShift, KeyRightShift},
        {SDLK_LCTRL, KeyLeftCtrl, KeyLeftCtrl},
        {SDLK_RCTRL, KeyRightCtrl, KeyRightCtrl},
        {SDLK_LALT, KeyLeftAlt, KeyLeftAlt},
        {SDLK_RALT, KeyRightAlt, KeyRightAlt},
        {SDLK_AUDIOMUTE, NoKey, NoKey},
        {SDLK_LGUI, NoKey, NoKey},
        {SDLK_SEMICOLON, NoKey, NoKey},
    };
    // Each entry is looked up six times, with these three states each with and without the NumLock
    // bit; a translation that compared the whole modifier value instead of testing that bit would
    // fail with Caps Lock or Control.
    const Uint16 otherModifiers[] = {KMOD_NONE, KMOD_CAPS, KMOD_LCTRL};
    for (const auto& entry : cases) {
        for (const Uint16 other : otherModifiers) {
            EXPECT_EQ(KeyOf(KeyWithModifiers(entry.sdlKey, other | KMOD_NUM)), entry.withNumLock)
                << SDL_GetKeyName(entry.sdlKey) << " with NumLock and " << other;
            EXPECT_EQ(KeyOf(KeyWithModifiers(entry.sdlKey, other)), entry.withoutNumLock)
                << SDL_GetKeyName(entry.sdlKey) << " without NumLock, with " << other;
        }
    }
}

TEST(KeyMappingTest, AltHeldAltItselfAndF10AreSystemKeys) {
    // Alt counts in two ways: as a modifier held with another key, and as the key itself even when
    // its modifier bit is not set. F9 beside F10 shows that function keys in general are not
    // system keys, and Shift or Control held does not make one.
    const struct {
        SDL_Keycode key;
        Uint16 mod;
        bool system;
    } cases[] = {
        {SDLK_LEFT, KMOD_NONE, false}, {SDLK_LEFT, KMOD_LALT, true}, {SDLK_SPACE, KMOD_RALT, true},
        {SDLK_LALT, KMOD_NONE, true},  {SDLK_RALT, KMOD_NONE, true}, {SDLK_F10, KMOD_NONE, true},
        {SDLK_F9, KMOD_NONE, false},   {SDLK_a, KMOD_LSHIFT, false}, {SDLK_a, KMOD_LCTRL, false},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(IsSystemKey(KeyWithModifiers(entry.key, entry.mod)), entry.system)
            << SDL_GetKeyName(entry.key) << " " << entry.mod;
    }
}

}  // namespace
