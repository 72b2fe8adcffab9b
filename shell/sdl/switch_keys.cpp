// The keys that switch between fullscreen and a window and keep the game: Alt+Enter and F11.
#include "shell/sdl/switch_keys.h"

// Fault mended: see docs/behaviour.md, "A bound Enter let go while Alt is held goes up".
bool IsDisplaySwitchKey(const SDL_KeyboardEvent& event) {
    if (event.type != SDL_KEYDOWN) {
        return false;
    }
    const SDL_Keysym& keysym = event.keysym;
    if (keysym.sym == SDLK_F11) {
        return true;
    }
    const bool enter = keysym.sym == SDLK_RETURN || keysym.sym == SDLK_KP_ENTER;
    const bool plainAlt =
        (keysym.mod & KMOD_ALT) != 0 && (keysym.mod & (KMOD_CTRL | KMOD_MODE)) == 0;
    return enter && plainAlt;
}

bool IsDisplaySwitchPress(const SDL_KeyboardEvent& event) {
    return event.repeat == 0 && IsDisplaySwitchKey(event);
}
