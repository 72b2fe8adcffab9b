// The keys that switch between fullscreen and a window and keep the game: Alt+Enter and F11.
#include "shell/win32/switch_keys.h"

namespace {

// Bits of a key message's lParam.
constexpr LPARAM AltContextBit = LPARAM{1} << 29;
constexpr LPARAM PreviouslyDownBit = LPARAM{1} << 30;

bool IsKeyMessage(UINT message) {
    return message == WM_KEYDOWN || message == WM_KEYUP || message == WM_SYSKEYDOWN ||
           message == WM_SYSKEYUP;
}

// A key-down sent again for a key already down: the auto-repeat of a held key.
bool IsAutoRepeat(LPARAM lParam) {
    return (lParam & PreviouslyDownBit) != 0;
}

}  // namespace

bool IsDisplaySwitchKey(UINT message, WPARAM wParam, LPARAM lParam) {
    if (wParam == VK_F11) {
        return IsKeyMessage(message);
    }
    // Fault mended: see docs/behaviour.md, "A bound Enter let go while Alt is held goes up".
    return message == WM_SYSKEYDOWN && wParam == VK_RETURN && (lParam & AltContextBit) != 0;
}

bool IsDisplaySwitchPress(UINT message, WPARAM wParam, LPARAM lParam) {
    const bool keyDown = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
    return keyDown && !IsAutoRepeat(lParam) && IsDisplaySwitchKey(message, wParam, lParam);
}
