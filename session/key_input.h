// The keys the rules read, and the sources that hold them: a key counts as down while any source
// holds it and goes up when the last one lets go.
#pragma once

#include "game/key_codes.h"
#include "game/tick.h"

// Each source of keys has a bit of its own in the key state.
enum KeySource : int { KeySourceKeyboard = 1 };

// Entry k holds the bits of the sources that hold the key with virtual-key code k down; the rules
// read a non-zero entry as down. Written only here.
extern KeyState heldKeys;

// Every key of every source up, as at every new window.
void ReleaseAllKeys();

// The source's key with virtual-key code `code` went down or up at `now`. A key that goes down or
// up for the game runs the rules at once, so that a tap between two frames is never lost, and asks
// for a frame; a repeated press changes nothing. A code outside the key state is no key of the
// game's.
void KeyChanged(KeySource source, int code, bool down, TickMs now);
