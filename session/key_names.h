// The keys of the keyboard as a player names them in the settings file and `--list-keys`: one
// table for both builds, whose shells translate their platform's key events into these keys.
#pragma once

#include <string_view>

// Every key a player can bind. The runs of letters, digits, F-keys and keypad digits follow each
// other, so that a shell may count along them.
enum Key : int {
    NoKey = 0,
    KeyA,
    KeyZ = KeyA + 25,
    Key0,
    Key9 = Key0 + 9,
    KeyF1,
    KeyF24 = KeyF1 + 23,
    KeyLeft,
    KeyRight,
    KeyUp,
    KeyDown,
    KeySpace,
    KeyEnter,
    KeyTab,
    KeyBackspace,
    KeyEscape,
    KeyInsert,
    KeyDelete,
    KeyHome,
    KeyEnd,
    KeyPageUp,
    KeyPageDown,
    // The keypad's keys with NumLock on.
    KeyKeypad0,
    KeyKeypad9 = KeyKeypad0 + 9,
    KeyKeypadPoint,
    // The keypad's keys whatever NumLock says.
    KeyKeypadEnter,
    KeyKeypadPlus,
    KeyKeypadMinus,
    KeyKeypadMultiply,
    KeyKeypadDivide,
    // The keypad's digits and its point with NumLock off: the keys printed below the digits.
    KeyKeypadInsert,
    KeyKeypadEnd,
    KeyKeypadDown,
    KeyKeypadPageDown,
    KeyKeypadLeft,
    KeyKeypadClear,
    KeyKeypadRight,
    KeyKeypadHome,
    KeyKeypadUp,
    KeyKeypadPageUp,
    KeyKeypadDelete,
    KeyLeftShift,
    KeyRightShift,
    KeyLeftCtrl,
    KeyRightCtrl,
    KeyLeftAlt,
    KeyRightAlt,
    KeyNameCount
};

// Whether Windows delivers the key as a system key (WM_SYSKEYDOWN and WM_SYSKEYUP): the Alt keys,
// F10, and any key while Alt is held. The shells of the other platforms ask it of their keys.
constexpr bool IsSystemKey(Key key, bool altHeld) {
    return altHeld || key == KeyLeftAlt || key == KeyRightAlt || key == KeyF1 + 9;
}

// The key's name as the settings file and --list-keys write it ("Page Up", "Keypad 4"); "" for
// NoKey and anything outside the table.
std::string_view NameOfKey(Key key);

// The key a player's name names: letters case-insensitive, runs of spaces taken as one ("page  up",
// "KEYPAD 4"); NoKey for a name of no key.
Key FindKey(std::string_view name);
