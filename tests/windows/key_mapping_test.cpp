// Tests of the Windows shell's translation of key messages into the game's keys, on the virtual-key
// codes, scan codes and extended bits that Windows sends.
#include <gtest/gtest.h>

#include "session/key_input.h"
#include "shell/win32/key_mapping.h"

namespace {

// Feeds KeyOf and PhysicalKeyOf with message parameters put together by hand and compares the
// results with tables. Scan and Extended build the lParam as Windows packs it, and KeyAfter names
// keys by their distance from another. KeyOf needs both the virtual key and the lParam, because
// keys that share a virtual key differ only in scan code or extended bit, while PhysicalKeyOf
// works from the lParam alone.
constexpr LPARAM Extended = LPARAM{1} << 24;

// The lParam of a first key-down of the key with this scan code.
constexpr LPARAM Scan(int scanCode) {
    // The scan code sits from bit 16 up and the low word is the repeat count, here 1: Scan(0x4B)
    // is 0x4B0001, and with Extended it becomes 0x14B0001.
    return LPARAM{scanCode} << 16 | 1;
}

// Counts on the enumerators of a group following each other without gaps: KeyAfter(KeyF1, 9) is
// F10 and KeyAfter(KeyKeypad0, 4) is the keypad's 4.
constexpr Key KeyAfter(Key first, int steps) {
    return static_cast<Key>(first + steps);
}

TEST(KeyMappingTest, KeyMessagesGetTheGamesKeys) {
    // The rows come in groups that differ in one input. VK_LEFT with scan code 0x4B is the arrow
    // when extended and the keypad's 4 when not; with NumLock the same keypad key sends VK_NUMPAD4
    // instead. Enter is the other way round: there the extended bit marks the keypad's key. The
    // two Shifts differ by scan code, 0x2A and 0x36, but Ctrl and Alt by the extended bit. The
    // last three rows are keys that must give NoKey.
    const struct {
        const char* what;
        WPARAM virtualKey;
        LPARAM lParam;
        Key key;
    } cases[] = {
        {"arrow Left", VK_LEFT, Scan(0x4B) | Extended, KeyLeft},
        {"keypad 4 without NumLock", VK_LEFT, Scan(0x4B), KeyKeypadLeft},
        {"keypad 4 with NumLock", VK_NUMPAD4, Scan(0x4B), KeyAfter(KeyKeypad0, 4)},
        {"arrow Right", VK_RIGHT, Scan(0x4D) | Extended, KeyRight},
        {"keypad 6 without NumLock", VK_RIGHT, Scan(0x4D), KeyKeypadRight},
        {"arrow Up", VK_UP, Scan(0x48) | Extended, KeyUp},
        {"keypad 8 without NumLock", VK_UP, Scan(0x48), KeyKeypadUp},
        {"arrow Down", VK_DOWN, Scan(0x50) | Extended, KeyDown},
        {"keypad 2 without NumLock", VK_DOWN, Scan(0x50), KeyKeypadDown},
        {"Insert", VK_INSERT, Scan(0x52) | Extended, KeyInsert},
        {"keypad 0 without NumLock", VK_INSERT, Scan(0x52), KeyKeypadInsert},
        {"keypad 0 with NumLock", VK_NUMPAD0, Scan(0x52), KeyKeypad0},
        {"Delete", VK_DELETE, Scan(0x53) | Extended, KeyDelete},
        {"keypad point without NumLock", VK_DELETE, Scan(0x53), KeyKeypadDelete},
        {"keypad point with NumLock", VK_DECIMAL, Scan(0x53), KeyKeypadPoint},
        {"Home", VK_HOME, Scan(0x47) | Extended, KeyHome},
        {"keypad 7 without NumLock", VK_HOME, Scan(0x47), KeyKeypadHome},
        {"End", VK_END, Scan(0x4F) | Extended, KeyEnd},
        {"keypad 1 without NumLock", VK_END, Scan(0x4F), KeyKeypadEnd},
        {"Page Up", VK_PRIOR, Scan(0x49) | Extended, KeyPageUp},
        {"keypad 9 without NumLock", VK_PRIOR, Scan(0x49), KeyKeypadPageUp},
        {"keypad 9 with NumLock", VK_NUMPAD9, Scan(0x49), KeyKeypad9},
        {"Page Down", VK_NEXT, Scan(0x51) | Extended, KeyPageDown},
        {"keypad 3 without NumLock", VK_NEXT, Scan(0x51), KeyKeypadPageDown},
        {"keypad 5 without NumLock", VK_CLEAR, Scan(0x4C), KeyKeypadClear},
        {"Enter", VK_RETURN, Scan(0x1C), KeyEnter},
        {"keypad Enter", VK_RETURN, Scan(0x1C) | Extended, KeyKeypadEnter},
        {"keypad plus", VK_ADD, Scan(0x4E), KeyKeypadPlus},
        {"keypad minus", VK_SUBTRACT, Scan(0x4A), KeyKeypadMinus},
        {"keypad multiply", VK_MULTIPLY, Scan(0x37), KeyKeypadMultiply},
        {"keypad divide", VK_DIVIDE, Scan(0x35) | Extended, KeyKeypadDivide},
        {"left Shift", VK_SHIFT, Scan(0x2A), KeyLeftShift},
        {"right Shift", VK_SHIFT, Scan(0x36), KeyRightShift},
        {"left Ctrl", VK_CONTROL, Scan(0x1D), KeyLeftCtrl},
        {"right Ctrl", VK_CONTROL, Scan(0x1D) | Extended, KeyRightCtrl},
        {"left Alt", VK_MENU, Scan(0x38), KeyLeftAlt},
        {"right Alt", VK_MENU, Scan(0x38) | Extended, KeyRightAlt},
        {"Space", VK_SPACE, Scan(0x39), KeySpace},
        {"Escape", VK_ESCAPE, Scan(0x01), KeyEscape},
        {"Tab", VK_TAB, Scan(0x0F), KeyTab},
        {"Backspace", VK_BACK, Scan(0x0E), KeyBackspace},
        {"A", 'A', Scan(0x1E), KeyA},
        {"Z", 'Z', Scan(0x2C), KeyZ},
        {"0", '0', Scan(0x0B), Key0},
        {"9", '9', Scan(0x0A), Key9},
        {"F1", VK_F1, Scan(0x3B), KeyF1},
        {"F10", VK_F10, Scan(0x44), KeyAfter(KeyF1, 9)},
        {"F24", VK_F24, Scan(0x76), KeyF24},
        {"Windows key", VK_LWIN, Scan(0x5B) | Extended, NoKey},
        {"semicolon", VK_OEM_1, Scan(0x27), NoKey},
        {"Caps Lock", VK_CAPITAL, Scan(0x3A), NoKey},
    };
    // EXPECT lets the loop go on after a mismatch, so one run names every wrong row.
    for (const auto& entry : cases) {
        EXPECT_EQ(KeyOf(entry.virtualKey, entry.lParam), entry.key) << entry.what;
    }
}

// The physical key is the scan code with the extended bit, whatever the repeat count, the Alt
// context and the previous and transition states say.
TEST(KeyMappingTest, ThePhysicalKeyIsTheScanCodeWithTheExtendedBit) {
    // Sets the low 15 bits of the repeat count and bits 29, 30 and 31, but leaves out bit 24,
    // which belongs to the result.
    constexpr LPARAM OtherBits = 0x7FFF | LPARAM{1} << 29 | LPARAM{1} << 30 | LPARAM{1} << 31;
    // The extended bit becomes bit 8 of the result, just above the scan code: 0x4B turns into
    // 0x14B. An lParam of 0 has no scan code and must give NoPhysicalKey.
    const struct {
        LPARAM lParam;
        int physicalKey;
    } cases[] = {
        {Scan(0x4B), 0x4B},
        {Scan(0x4B) | Extended, 0x14B},
        {Scan(0x4B) | Extended | OtherBits, 0x14B},
        {Scan(0x38) | OtherBits, 0x38},
        {0, NoPhysicalKey},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(PhysicalKeyOf(entry.lParam), entry.physicalKey) << std::hex << entry.lParam;
        // Keeps the result below the size of a table with PhysicalKeyCount entries, for
        // NoPhysicalKey too.
        EXPECT_LT(PhysicalKeyOf(entry.lParam), PhysicalKeyCount);
    }
}

}  // namespace
