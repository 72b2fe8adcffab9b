// What the keys of the keyboard do in the game: each key is bound to one action or to none.
#pragma once

#include "session/key_names.h"

enum class Action : int { None, Left, Right, Drop, Quit, Help };
constexpr int ActionCount = 6;

struct KeyBindings {
    // Indexed by Key.
    Action actionOf[KeyNameCount];
};

// Today's keys: the arrows Left and Right and the keypad's with NumLock off, Space, Escape and F1.
KeyBindings DefaultKeyBindings();

// The action's name in the settings file: "left", "right", "drop", "quit", "help"; "" for None.
const char* NameOfAction(Action action);

// The virtual-key code that the rules read for the action: VkLeft, VkRight, VkSpace, VkEscape or
// VkF1; -1 for None.
int CodeOfAction(Action action);
