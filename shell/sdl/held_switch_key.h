// The key that made the last display switch, while it may still be held in the new window.
#pragma once

#include <SDL2/SDL_keycode.h>
#include <SDL2/SDL_video.h>

// Remembers the key whose press ends this pass for the other display mode.
void HoldSwitchKey(SDL_Keycode key);

// True for a key-down of the key held since the switch: the new window sees the held key's
// auto-repeat as a first press, since SDL forgets every key when a window goes.
bool IsHeldSinceSwitch(SDL_Keycode key);

// A key-up of the held key ends its hold.
void NoteKeyUp(SDL_Keycode key);

// Called when the new window gains the focus: a key released before then sent its key-up to no
// window of ours, so the hold ends unless the key is still down or its key-up is on its way.
void SettleHeldSwitchKey(SDL_Window* window);
