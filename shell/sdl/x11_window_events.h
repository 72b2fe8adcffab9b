// The X server's events of the game window that SDL keeps to itself or acts on late: a size or
// place the game asked for, applied later by a window manager, and a change of the keyboard focus.
#pragma once

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_video.h>

// SDL tells of a focus change only at a pump this long after the X server's own event.
constexpr Uint32 FocusSettleMs = 250;

// Lets the X server's own events through to the message loop, once SDL's video runs.
void ReceiveWindowSystemEvents();

// True for the X server's configure event of the window: a window manager or a compositor has
// applied a size or place, perhaps long after the game asked for it, and the drawable the last
// frame was drawn into may have changed.
bool IsWindowConfigured(const SDL_Event& event, SDL_Window* window);

// True for the X server's focus event of the window, which SDL turns into its own focus event
// only at a pump after FocusSettleMs.
bool IsFocusChange(const SDL_Event& event, SDL_Window* window);
