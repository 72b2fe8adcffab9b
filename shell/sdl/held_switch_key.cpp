// The key that made the last display switch, while it may still be held in the new window.
#include "shell/sdl/held_switch_key.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/keysym.h>

namespace {

SDL_Keycode heldKey = SDLK_UNKNOWN;

KeySym X11KeySymOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_F11:
            return XK_F11;
        case SDLK_KP_ENTER:
            return XK_KP_Enter;
        default:
            return XK_Return;
    }
}

// Whether the X server has the key down now. An X server auto-repeats a held key into whichever
// window has the focus; a Wayland compositor repeats nothing into a new window, so there the key
// counts as up.
bool KeyIsDownOnServer(SDL_Window* window, SDL_Keycode key) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return false;
    }
    Display* display = info.info.x11.display;
    const KeyCode code = XKeysymToKeycode(display, X11KeySymOf(key));
    char keys[32] = {};
    XQueryKeymap(display, keys);
    return code != 0 && (keys[code / 8] & (1 << (code % 8))) != 0;
}

// Only a key-up that the new window's loop will take counts: one sent to the window the switch
// closed is dropped there, like the key-ups SDL makes up for every key when a window goes.
bool KeyUpIsQueued(SDL_Window* window, SDL_Keycode key) {
    SDL_PumpEvents();
    SDL_Event queued[64];
    const int count = SDL_PeepEvents(queued, 64, SDL_PEEKEVENT, SDL_KEYUP, SDL_KEYUP);
    const Uint32 windowId = SDL_GetWindowID(window);
    for (int index = 0; index < count; ++index) {
        const SDL_KeyboardEvent& keyUp = queued[index].key;
        if (keyUp.keysym.sym == key && (keyUp.windowID == 0 || keyUp.windowID == windowId)) {
            return true;
        }
    }
    return false;
}

}  // namespace

void HoldSwitchKey(SDL_Keycode key) {
    heldKey = key;
}

bool IsHeldSinceSwitch(SDL_Keycode key) {
    return heldKey != SDLK_UNKNOWN && key == heldKey;
}

void NoteKeyUp(SDL_Keycode key) {
    if (key == heldKey) {
        heldKey = SDLK_UNKNOWN;
    }
}

void SettleHeldSwitchKey(SDL_Window* window) {
    if (heldKey == SDLK_UNKNOWN) {
        return;
    }
    // Asked in this order, a key-up sent before the server's answer is already in SDL's queue.
    if (!KeyIsDownOnServer(window, heldKey) && !KeyUpIsQueued(window, heldKey)) {
        heldKey = SDLK_UNKNOWN;
    }
}
