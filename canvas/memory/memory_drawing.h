// What stands behind the drawing handles where the program draws into plain memory (Linux, the
// browser): the records and helpers those platforms' services share.
#pragma once

#include <cstddef>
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

// The pixels blank number blankIndex (from 0) of the next run adds, as JustifyNextRun asked.
int JustificationOfBlank(const DrawingContext* context, int blankIndex);

// A decoded picture's size in HIMETRIC units at the screen density.
void HimetricSizeOfPixels(int width, int height, int* himetricWidth, int* himetricHeight);

// Renders decoded pixels (blue, green, red, alpha bytes, rows top-down, pitch bytes apart) scaled
// to width by height into the context's image at device (0, 0), nearest pixel, clipped to the
// image.
void RenderDecodedPixels(const uint8_t* pixels, size_t pitch, int pixelsWidth, int pixelsHeight,
                         DrawingContext* context, int width, int height);
