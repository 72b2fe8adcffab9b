// The names of the keyboard's keys, in the order of enum Key, and the lookup of a player's name.
#include "session/key_names.h"

#include "session/settings_text.h"

namespace {

constexpr std::string_view KeyNames[KeyNameCount] = {
    // NoKey has no name.
    "",
    // The letters, the digits and the function keys.
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S",
    "T", "U", "V", "W", "X", "Y", "Z", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "F1", "F2",
    "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "F13", "F14", "F15", "F16",
    "F17", "F18", "F19", "F20", "F21", "F22", "F23", "F24",
    // The arrows, the main block's named keys and the editing block.
    "Left", "Right", "Up", "Down", "Space", "Enter", "Tab", "Backspace", "Escape", "Insert",
    "Delete", "Home", "End", "Page Up", "Page Down",
    // The keypad with NumLock on.
    "Keypad 0", "Keypad 1", "Keypad 2", "Keypad 3", "Keypad 4", "Keypad 5", "Keypad 6", "Keypad 7",
    "Keypad 8", "Keypad 9", "Keypad .",
    // The keypad's keys whatever NumLock says.
    "Keypad Enter", "Keypad +", "Keypad -", "Keypad *", "Keypad /",
    // The keypad with NumLock off, from its 0 to its 9, then its point.
    "Keypad Insert", "Keypad End", "Keypad Down", "Keypad Page Down", "Keypad Left", "Keypad Clear",
    "Keypad Right", "Keypad Home", "Keypad Up", "Keypad Page Up", "Keypad Delete",
    // The modifiers.
    "Left Shift", "Right Shift", "Left Ctrl", "Right Ctrl", "Left Alt", "Right Alt"};

// The last name of each run, so that the table keeps step with the enum.
static_assert(KeyNames[KeyF24] == "F24" && KeyNames[KeyPageDown] == "Page Down" &&
              KeyNames[KeyKeypadPoint] == "Keypad ." && KeyNames[KeyKeypadDivide] == "Keypad /" &&
              KeyNames[KeyKeypadDelete] == "Keypad Delete" && KeyNames[KeyRightAlt] == "Right Alt");

// Whether a player's name spells the table's name, whose words are one space apart.
bool Spells(std::string_view name, std::string_view tableName) {
    name = TrimBlanks(name);
    size_t at = 0;
    for (const char wanted : tableName) {
        if (at == name.size()) {
            return false;
        }
        if (wanted == ' ') {
            if (!IsBlank(name[at])) {
                return false;
            }
            // The trimmed name goes on after its blanks.
            while (IsBlank(name[at])) {
                ++at;
            }
        } else if (LowerAscii(name[at++]) != LowerAscii(wanted)) {
            return false;
        }
    }
    return at == name.size();
}

}  // namespace

std::string_view NameOfKey(Key key) {
    return key > NoKey && key < KeyNameCount ? KeyNames[key] : std::string_view{};
}

Key FindKey(std::string_view name) {
    for (int key = NoKey + 1; key < KeyNameCount; ++key) {
        if (Spells(name, KeyNames[key])) {
            return static_cast<Key>(key);
        }
    }
    return NoKey;
}
