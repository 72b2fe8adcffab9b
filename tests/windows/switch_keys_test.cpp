// Tests of the Windows shell's keys that switch the display and keep the game, on the key messages
// as Windows sends them.
#include <gtest/gtest.h>

#include "shell/win32/switch_keys.h"

namespace {

constexpr LPARAM AltContext = LPARAM{1} << 29;
constexpr LPARAM PreviouslyDown = LPARAM{1} << 30;
constexpr LPARAM Released = LPARAM{1} << 31;
// The extended-key bit marks the keypad's Enter and the right Alt.
constexpr LPARAM Extended = LPARAM{1} << 24;

TEST(SwitchKeysTest, AltEnterAndF11SwitchOnTheirFirstPress) {
    const struct {
        const char* what;
        UINT message;
        WPARAM key;
        LPARAM lParam;
        bool switches;
    } cases[] = {
        {"Alt+Enter", WM_SYSKEYDOWN, VK_RETURN, AltContext | 1, true},
        {"Alt+keypad Enter", WM_SYSKEYDOWN, VK_RETURN, AltContext | Extended | 1, true},
        {"F11", WM_KEYDOWN, VK_F11, 1, true},
        {"Alt+F11", WM_SYSKEYDOWN, VK_F11, AltContext | 1, true},
        {"Enter alone, also after Alt was released", WM_KEYDOWN, VK_RETURN, 1, false},
        // AltGr is Ctrl with the right Alt: Enter then comes as an ordinary key.
        {"AltGr+Enter", WM_KEYDOWN, VK_RETURN, 1, false},
        {"Enter as a system key without Alt", WM_SYSKEYDOWN, VK_RETURN, 1, false},
        {"Alt+Space", WM_SYSKEYDOWN, VK_SPACE, AltContext | 1, false},
        {"Alt alone", WM_SYSKEYDOWN, VK_MENU, AltContext | 1, false},
        {"F12", WM_KEYDOWN, VK_F12, 1, false},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(IsDisplaySwitchPress(entry.message, entry.key, entry.lParam), entry.switches)
            << entry.what;
        EXPECT_EQ(IsDisplaySwitchKey(entry.message, entry.key, entry.lParam), entry.switches)
            << entry.what;
    }
}

TEST(SwitchKeysTest, TheRepeatAndF11sReleaseAreTheSwitchKeysOwnButSwitchNothing) {
    const struct {
        const char* what;
        UINT message;
        WPARAM key;
        LPARAM lParam;
    } cases[] = {
        {"Alt+Enter held", WM_SYSKEYDOWN, VK_RETURN, AltContext | PreviouslyDown | 1},
        {"F11 held", WM_KEYDOWN, VK_F11, PreviouslyDown | 1},
        {"F11 released", WM_KEYUP, VK_F11, PreviouslyDown | Released},
        {"F11 released with Alt", WM_SYSKEYUP, VK_F11, AltContext | PreviouslyDown | Released},
    };
    for (const auto& entry : cases) {
        EXPECT_FALSE(IsDisplaySwitchPress(entry.message, entry.key, entry.lParam)) << entry.what;
        EXPECT_TRUE(IsDisplaySwitchKey(entry.message, entry.key, entry.lParam)) << entry.what;
    }
}

// A bound Enter held for the game and let go while Alt is held must go up, or it stays down for
// the rules and blocks every later move.
TEST(SwitchKeysTest, EnterLetGoGoesToTheKeyStateWithOrWithoutAlt) {
    const struct {
        const char* what;
        UINT message;
        LPARAM lParam;
    } cases[] = {
        {"Enter released with Alt", WM_SYSKEYUP, AltContext | PreviouslyDown | Released},
        {"keypad Enter released with Alt", WM_SYSKEYUP,
         AltContext | Extended | PreviouslyDown | Released},
        {"Enter released after Alt", WM_KEYUP, PreviouslyDown | Released},
    };
    for (const auto& entry : cases) {
        EXPECT_FALSE(IsDisplaySwitchKey(entry.message, VK_RETURN, entry.lParam)) << entry.what;
        EXPECT_FALSE(IsDisplaySwitchPress(entry.message, VK_RETURN, entry.lParam)) << entry.what;
    }
}

}  // namespace
