// The keyboard state that the shell writes and the rules read, indexed by Windows virtual-key code.
#pragma once

constexpr int KeyCount = 256;

// Entry k is non-zero while the key with virtual-key code k is down.
using KeyState = int[KeyCount];

constexpr int VkReturn = 13;
constexpr int VkEscape = 27;
constexpr int VkSpace = 32;
constexpr int VkPrior = 33;
constexpr int VkNext = 34;
constexpr int VkEnd = 35;
constexpr int VkHome = 36;
constexpr int VkLeft = 37;
constexpr int VkUp = 38;
constexpr int VkRight = 39;
constexpr int VkDown = 40;
constexpr int VkF1 = 112;
constexpr int VkF10 = 121;
