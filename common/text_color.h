// A text color in the Windows COLORREF layout: red in the low byte, then green, then blue.
#pragma once

#include <cstdint>

using TextColor = uint32_t;

constexpr TextColor MakeTextColor(uint8_t red, uint8_t green, uint8_t blue) {
    return red | (green << 8) | (static_cast<uint32_t>(blue) << 16);
}
