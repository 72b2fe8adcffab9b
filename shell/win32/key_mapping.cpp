// Translation of Windows key messages into the game's keys, the ones a player binds.
#include "shell/win32/key_mapping.h"

namespace {

constexpr LPARAM ExtendedBit = LPARAM{1} << 24;
constexpr int RightShiftScanCode = 0x36;

struct KeyPair {
    WPARAM virtualKey;
    Key key;
};

// The virtual-key codes of two keys each, told apart by the extended bit: the keypad's keys with
// NumLock off and the left Ctrl and Alt come without it.
struct SharedCode {
    WPARAM virtualKey;
    Key withExtendedBit;
    Key withoutExtendedBit;
};

constexpr SharedCode SharedCodes[] = {
    {VK_LEFT, KeyLeft, KeyKeypadLeft},
    {VK_RIGHT, KeyRight, KeyKeypadRight},
    {VK_UP, KeyUp, KeyKeypadUp},
    {VK_DOWN, KeyDown, KeyKeypadDown},
    {VK_INSERT, KeyInsert, KeyKeypadInsert},
    {VK_DELETE, KeyDelete, KeyKeypadDelete},
    {VK_HOME, KeyHome, KeyKeypadHome},
    {VK_END, KeyEnd, KeyKeypadEnd},
    {VK_PRIOR, KeyPageUp, KeyKeypadPageUp},
    {VK_NEXT, KeyPageDown, KeyKeypadPageDown},
    {VK_RETURN, KeyKeypadEnter, KeyEnter},
    {VK_CONTROL, KeyRightCtrl, KeyLeftCtrl},
    {VK_MENU, KeyRightAlt, KeyLeftAlt},
};

// The keys outside the runs of letters, digits, F-keys and keypad digits, and outside SharedCodes.
constexpr KeyPair NamedKeys[] = {
    {VK_SPACE, KeySpace},
    {VK_TAB, KeyTab},
    {VK_BACK, KeyBackspace},
    {VK_ESCAPE, KeyEscape},
    {VK_CLEAR, KeyKeypadClear},
    {VK_DECIMAL, KeyKeypadPoint},
    {VK_ADD, KeyKeypadPlus},
    {VK_SUBTRACT, KeyKeypadMinus},
    {VK_MULTIPLY, KeyKeypadMultiply},
    {VK_DIVIDE, KeyKeypadDivide},
};

Key KeyAfter(Key first, WPARAM steps) {
    return static_cast<Key>(first + static_cast<int>(steps));
}

}  // namespace

int PhysicalKeyOf(LPARAM lParam) {
    return static_cast<int>((lParam >> 16) & 0x1FF);
}

Key KeyOf(WPARAM wParam, LPARAM lParam) {
    if (wParam >= 'A' && wParam <= 'Z') {
        return KeyAfter(KeyA, wParam - 'A');
    }
    if (wParam >= '0' && wParam <= '9') {
        return KeyAfter(Key0, wParam - '0');
    }
    if (wParam >= VK_F1 && wParam <= VK_F24) {
        return KeyAfter(KeyF1, wParam - VK_F1);
    }
    if (wParam >= VK_NUMPAD0 && wParam <= VK_NUMPAD9) {
        return KeyAfter(KeyKeypad0, wParam - VK_NUMPAD0);
    }
    if (wParam == VK_SHIFT) {
        return (PhysicalKeyOf(lParam) & 0xFF) == RightShiftScanCode ? KeyRightShift : KeyLeftShift;
    }
    for (const SharedCode& shared : SharedCodes) {
        if (shared.virtualKey == wParam) {
            return (lParam & ExtendedBit) != 0 ? shared.withExtendedBit : shared.withoutExtendedBit;
        }
    }
    for (const KeyPair& pair : NamedKeys) {
        if (pair.virtualKey == wParam) {
            return pair.key;
        }
    }
    return NoKey;
}
