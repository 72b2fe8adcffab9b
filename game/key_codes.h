// The keyboard state that the session writes and the rules read, indexed by Windows virtual-key
// code.
#pragma once

constexpr int KeyCount = 256;

// Entry k is non-zero while the key with virtual-key code k is down.
using KeyState = int[KeyCount];

// The codes of the keys the rules read, one for each action of the game.
constexpr int VkEscape = 27;
constexpr int VkSpace = 32;
constexpr int VkLeft = 37;
constexpr int VkRight = 39;
constexpr int VkF1 = 112;
