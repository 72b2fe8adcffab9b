// The keys the rules read, and the sources that hold them: a key counts as down while any source
// holds it and goes up when the last one lets go.
#pragma once

#include "game/key_codes.h"
#include "game/tick.h"
#include "session/key_bindings.h"
#include "session/key_names.h"

// Each source of keys has a bit of its own in the key state.
enum KeySource : int { KeySourceKeyboard = 1, KeySourcePads = 2 };

// Entry k holds the bits of the sources that hold the key with virtual-key code k down; the rules
// read a non-zero entry as down. Written only here.
extern KeyState heldKeys;

// The keyboard's keys from now on: the defaults until the settings file is read.
void UseKeyBindings(const KeyBindings& bindings);

// Every key of every source up, as at every new window; the pads stay connected (pad_input.h).
void ReleaseAllKeys();

// The window lost the keyboard focus: every key the keyboard holds goes up at `now`, as its
// release would, and each physical key forgets the action it went down as, since its release goes
// to another window.
void ReleaseKeyboardKeys(TickMs now);

// The source's key with virtual-key code `code` went down or up at `now`. A key that goes down or
// up for the game runs the rules at once, so that a tap between two frames is never lost, and asks
// for a frame; a repeated press changes nothing. A code outside the key state is no key of the
// game's.
void KeyChanged(KeySource source, int code, bool down, TickMs now);

// The platform's name of a physical key of the keyboard, the same at its press and its release
// whatever the lock keys do meanwhile: the SDL scancode, or on Windows the scan code of the key
// message (bits 16 to 23 of its lParam) with the extended bit (24) above it. NoPhysicalKey, and any
// name outside 1 to PhysicalKeyCount - 1, names no key.
constexpr int NoPhysicalKey = 0;
constexpr int PhysicalKeyCount = 512;

// The keyboard's physical key went down, repeated or went up as `key` at `now`: the key's action in
// the bindings of UseKeyBindings goes down, and a key bound to none changes nothing. While a
// physical key is held it keeps the action it went down as, none included: a repeat and the
// release are that action's, even when the platform now names another key (NumLock pressed while
// a keypad key is held turns Keypad Left into Keypad 4), so that no key is left down. The action
// goes up when the last physical key held as it goes up, so that of two keys bound to one action
// either holds it; the release of a key that did not go down through the game changes nothing. A
// key the platform does not name is taken by each event's key. Then as KeyChanged.
void KeyboardKeyChanged(int physicalKey, Key key, bool down, TickMs now);

// Whether the key is bound to an action in the bindings of UseKeyBindings: a shell whose platform
// gives a key its own meaning (the browser scrolls on Space and the arrows) takes the key from the
// platform only then.
bool KeyIsBound(Key key);

// Whether a key that the platform delivers as a system key (Windows' WM_SYSKEYDOWN and
// WM_SYSKEYUP: the Alt keys, F10, and any key while Alt is held) reaches the game: only a bound
// Left Alt, Right Alt or F10 does. The others are left to the platform, as they always were.
bool SystemKeyReachesGame(Key key);
