// Translation of SDL key events into the game's keys, the ones a player binds.
#include "shell/sdl/key_mapping.h"

#include <span>

namespace {

struct KeyPair {
    SDL_Keycode sdlKey;
    Key key;
};

// The keys outside the runs of letters, digits, F-keys and keypad digits.
constexpr KeyPair NamedKeys[] = {
    {SDLK_LEFT, KeyLeft},
    {SDLK_RIGHT, KeyRight},
    {SDLK_UP, KeyUp},
    {SDLK_DOWN, KeyDown},
    {SDLK_SPACE, KeySpace},
    {SDLK_RETURN, KeyEnter},
    {SDLK_TAB, KeyTab},
    {SDLK_BACKSPACE, KeyBackspace},
    {SDLK_ESCAPE, KeyEscape},
    {SDLK_INSERT, KeyInsert},
    {SDLK_DELETE, KeyDelete},
    {SDLK_HOME, KeyHome},
    {SDLK_END, KeyEnd},
    {SDLK_PAGEUP, KeyPageUp},
    {SDLK_PAGEDOWN, KeyPageDown},
    {SDLK_KP_ENTER, KeyKeypadEnter},
    {SDLK_KP_PLUS, KeyKeypadPlus},
    {SDLK_KP_MINUS, KeyKeypadMinus},
    {SDLK_KP_MULTIPLY, KeyKeypadMultiply},
    {SDLK_KP_DIVIDE, KeyKeypadDivide},
    {SDLK_LSHIFT, KeyLeftShift},
    {SDLK_RSHIFT, KeyRightShift},
    {SDLK_LCTRL, KeyLeftCtrl},
    {SDLK_RCTRL, KeyRightCtrl},
    {SDLK_LALT, KeyLeftAlt},
    {SDLK_RALT, KeyRightAlt},
};

constexpr int FunctionKeyCount = KeyF24 - KeyF1 + 1;

// SDL numbers F1 to F12 and F13 to F24 in two separate runs.
int FunctionKeyNumber(SDL_Keycode key) {
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return key - SDLK_F1;
    }
    if (key >= SDLK_F13 && key <= SDLK_F24) {
        return 12 + (key - SDLK_F13);
    }
    return -1;
}

// SDL numbers the keypad digits 1 to 9 and then 0.
int KeypadDigit(SDL_Keycode key) {
    if (key == SDLK_KP_0) {
        return 0;
    }
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) {
        return 1 + (key - SDLK_KP_1);
    }
    return -1;
}

Key PairedKey(std::span<const KeyPair> pairs, SDL_Keycode sdlKey) {
    for (const KeyPair& pair : pairs) {
        if (pair.sdlKey == sdlKey) {
            return pair.key;
        }
    }
    return NoKey;
}

Key KeyAfter(Key first, int steps) {
    return static_cast<Key>(first + steps);
}

}  // namespace

Key KeyOf(const SDL_Keysym& keysym) {
    const SDL_Keycode sdlKey = keysym.sym;
    // SDL names the keypad's keys by their digit whatever NumLock says; the keys printed below the
    // digits run in the digits' order.
    const bool numLock = (keysym.mod & KMOD_NUM) != 0;
    if (const int digit = KeypadDigit(sdlKey); digit >= 0) {
        return KeyAfter(numLock ? KeyKeypad0 : KeyKeypadInsert, digit);
    }
    if (sdlKey == SDLK_KP_PERIOD) {
        return numLock ? KeyKeypadPoint : KeyKeypadDelete;
    }
    if (sdlKey >= SDLK_a && sdlKey <= SDLK_z) {
        return KeyAfter(KeyA, sdlKey - SDLK_a);
    }
    if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9) {
        return KeyAfter(Key0, sdlKey - SDLK_0);
    }
    if (const int number = FunctionKeyNumber(sdlKey); number >= 0 && number < FunctionKeyCount) {
        return KeyAfter(KeyF1, number);
    }
    return PairedKey(NamedKeys, sdlKey);
}

bool IsSystemKey(const SDL_Keysym& keysym) {
    return IsSystemKey(KeyOf(keysym), (keysym.mod & KMOD_ALT) != 0);
}
