// The keys held down when a window of the game comes, such as the key of the switch that brought
// it, until each is let go: SDL forgets every key when a window goes.
#pragma once

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_keyboard.h>
#include <SDL2/SDL_video.h>

// At each new window: the keys the X server has down now went down before the window came, and
// count only once pressed again. On Wayland no key is held over: the compositor repeats nothing
// into a new window.
void HoldKeysDownAtNewWindow(SDL_Window* window);

// The X server's own events, as SDL's window-system events. A key's release ends its hold: SDL
// drops the release of a key it forgot, so it never comes as a key-up. Gaining the focus ends the
// hold of every key let go meanwhile, whose release went to another window.
void NoteServerKeyEvent(const SDL_Event& event);

// True for a key-down of a key held since the window came: SDL's own press of a held Alt, Ctrl or
// Shift when the window gains the focus, or the X server's auto-repeat, which SDL takes for a
// first press of the key it forgot.
bool IsHeldIntoWindow(const SDL_Keysym& keysym);
