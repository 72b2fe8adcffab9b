// The keyboard state that the shell writes and the rules read, indexed by Windows virtual-key code.
#pragma once

constexpr int KeyCount = 256;

// Entry k is non-zero while the key with virtual-key code k is down.
using KeyState = int[KeyCount];

constexpr int VkBack = 8;
constexpr int VkTab = 9;
// The keypad's 5 with NumLock off.
constexpr int VkClear = 12;
constexpr int VkReturn = 13;
constexpr int VkShift = 16;
constexpr int VkControl = 17;
constexpr int VkPause = 19;
constexpr int VkCapital = 20;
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
constexpr int VkSnapshot = 44;
constexpr int VkInsert = 45;
constexpr int VkDelete = 46;
// Digits and letters use their ASCII codes: '0' to '9' and 'A' to 'Z'.
constexpr int VkDigit0 = '0';
constexpr int VkLetterA = 'A';
constexpr int VkLeftWindows = 91;
constexpr int VkRightWindows = 92;
constexpr int VkApps = 93;
constexpr int VkNumpad0 = 96;
constexpr int VkMultiply = 106;
constexpr int VkAdd = 107;
constexpr int VkSubtract = 109;
constexpr int VkDecimal = 110;
constexpr int VkDivide = 111;
// F1 to F24 follow each other.
constexpr int VkF1 = 112;
constexpr int VkNumLock = 144;
constexpr int VkScroll = 145;
// The punctuation keys of a US keyboard.
constexpr int VkOemSemicolon = 186;
constexpr int VkOemPlus = 187;
constexpr int VkOemComma = 188;
constexpr int VkOemMinus = 189;
constexpr int VkOemPeriod = 190;
constexpr int VkOemSlash = 191;
constexpr int VkOemBackquote = 192;
constexpr int VkOemOpenBracket = 219;
constexpr int VkOemBackslash = 220;
constexpr int VkOemCloseBracket = 221;
constexpr int VkOemQuote = 222;
