// What stands behind the drawing handles on Linux: the records shared by the Linux services.
#pragma once

#include <cstdint>

#include "canvas/services.h"

// The screen density that text and pictures are laid out at, as on a standard Windows desktop.
constexpr int ScreenDotsPerInch = 96;

struct Image {
    int width;
    int height;
    uint8_t* pixels;  // blue, green, red, spare; the first row in memory is the bottom row
};

struct DrawingContext {
    Image* image;
    Font* font;
    TextColor color;
    int justifyExtra;
    int justifyBreaks;
};

// The 4 bytes of device pixel (x, y), y downwards, of an image; the caller keeps (x, y) inside it.
inline uint8_t* DevicePixel(Image* image, int x, int y) {
    const int memoryRow = image->height - 1 - y;
    return image->pixels + (static_cast<long>(memoryRow) * image->width + x) * 4;
}
