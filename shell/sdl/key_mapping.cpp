// Translation of SDL key events into the Windows virtual-key codes that the key state is indexed
// by.
#include "shell/sdl/key_mapping.h"

#include <span>

#include "game/key_codes.h"

namespace {

struct KeyPair {
    SDL_Keycode key;
    int virtualKey;
};

// The keys outside the runs of letters, digits, F-keys and keypad digits.
constexpr KeyPair NamedKeys[] = {
    {SDLK_BACKSPACE, VkBack},
    {SDLK_TAB, VkTab},
    {SDLK_RETURN, VkReturn},
    {SDLK_KP_ENTER, VkReturn},
    {SDLK_LSHIFT, VkShift},
    {SDLK_RSHIFT, VkShift},
    {SDLK_LCTRL, VkControl},
    {SDLK_RCTRL, VkControl},
    {SDLK_PAUSE, VkPause},
    {SDLK_CAPSLOCK, VkCapital},
    {SDLK_ESCAPE, VkEscape},
    {SDLK_SPACE, VkSpace},
    {SDLK_PAGEUP, VkPrior},
    {SDLK_PAGEDOWN, VkNext},
    {SDLK_END, VkEnd},
    {SDLK_HOME, VkHome},
    {SDLK_LEFT, VkLeft},
    {SDLK_UP, VkUp},
    {SDLK_RIGHT, VkRight},
    {SDLK_DOWN, VkDown},
    {SDLK_PRINTSCREEN, VkSnapshot},
    {SDLK_INSERT, VkInsert},
    {SDLK_DELETE, VkDelete},
    {SDLK_LGUI, VkLeftWindows},
    {SDLK_RGUI, VkRightWindows},
    {SDLK_APPLICATION, VkApps},
    {SDLK_KP_MULTIPLY, VkMultiply},
    {SDLK_KP_PLUS, VkAdd},
    {SDLK_KP_MINUS, VkSubtract},
    {SDLK_KP_PERIOD, VkDecimal},
    {SDLK_KP_DIVIDE, VkDivide},
    {SDLK_NUMLOCKCLEAR, VkNumLock},
    {SDLK_SCROLLLOCK, VkScroll},
    {SDLK_SEMICOLON, VkOemSemicolon},
    {SDLK_EQUALS, VkOemPlus},
    {SDLK_COMMA, VkOemComma},
    {SDLK_MINUS, VkOemMinus},
    {SDLK_PERIOD, VkOemPeriod},
    {SDLK_SLASH, VkOemSlash},
    {SDLK_BACKQUOTE, VkOemBackquote},
    {SDLK_LEFTBRACKET, VkOemOpenBracket},
    {SDLK_BACKSLASH, VkOemBackslash},
    {SDLK_RIGHTBRACKET, VkOemCloseBracket},
    {SDLK_QUOTE, VkOemQuote},
};

constexpr int FunctionKeyCount = 24;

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

// With NumLock off Windows gives the keypad's digits and its point the codes of the keys printed
// on them below the digit; SDL still names them by the digit.
constexpr KeyPair KeypadWithoutNumLock[] = {
    {SDLK_KP_0, VkInsert}, {SDLK_KP_1, VkEnd},   {SDLK_KP_2, VkDown},        {SDLK_KP_3, VkNext},
    {SDLK_KP_4, VkLeft},   {SDLK_KP_5, VkClear}, {SDLK_KP_6, VkRight},       {SDLK_KP_7, VkHome},
    {SDLK_KP_8, VkUp},     {SDLK_KP_9, VkPrior}, {SDLK_KP_PERIOD, VkDelete},
};

int PairedVirtualKey(std::span<const KeyPair> pairs, SDL_Keycode key) {
    for (const KeyPair& pair : pairs) {
        if (pair.key == key) {
            return pair.virtualKey;
        }
    }
    return -1;
}

}  // namespace

int VirtualKeyOf(const SDL_Keysym& keysym) {
    const SDL_Keycode key = keysym.sym;
    if ((keysym.mod & KMOD_NUM) == 0) {
        if (const int code = PairedVirtualKey(KeypadWithoutNumLock, key); code >= 0) {
            return code;
        }
    }
    if (key >= SDLK_a && key <= SDLK_z) {
        return VkLetterA + (key - SDLK_a);
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return VkDigit0 + (key - SDLK_0);
    }
    if (const int number = FunctionKeyNumber(key); number >= 0 && number < FunctionKeyCount) {
        return VkF1 + number;
    }
    if (const int digit = KeypadDigit(key); digit >= 0) {
        return VkNumpad0 + digit;
    }
    return PairedVirtualKey(NamedKeys, key);
}

bool IsSystemKey(const SDL_Keysym& keysym) {
    return (keysym.mod & KMOD_ALT) != 0 || keysym.sym == SDLK_LALT || keysym.sym == SDLK_RALT ||
           keysym.sym == SDLK_F10;
}
