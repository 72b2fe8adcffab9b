// Decoded pictures into images in plain memory: their HIMETRIC size and their scaled rendering.
#include "canvas/memory/memory_drawing.h"
#include "common/multiply_divide.h"

namespace {

constexpr int HimetricPerInch = 2540;

}  // namespace

// A pixel is about 26.46 units, so rounding to whole units is lost again when LoadPicture converts
// back: 100 pixels give 2646, which gives 100.
void HimetricSizeOfPixels(int width, int height, int* himetricWidth, int* himetricHeight) {
    *himetricWidth = MultiplyDivideRounded(width, HimetricPerInch, ScreenDotsPerInch);
    *himetricHeight = MultiplyDivideRounded(height, HimetricPerInch, ScreenDotsPerInch);
}

void RenderDecodedPixels(const uint8_t* pixels, size_t pitch, int pixelsWidth, int pixelsHeight,
                         DrawingContext* context, int width, int height) {
    Image* image = context->image;
    // Sizes of 0 or less must stop here, since width and height are divisors below.
    if (image == nullptr || width <= 0 || height <= 0) {
        return;
    }
    // Clipping limits only the loops; scaling still divides by the full width and height, so an
    // oversized picture is cut, not squeezed.
    const int right = width < image->width ? width : image->width;
    const int bottom = height < image->height ? height : image->height;
    for (int y = 0; y < bottom; ++y) {
        // Since y stays below height, the truncated quotient stays below pixelsHeight: 2 rows
        // drawn 4 high read rows 0, 0, 1, 1.
        const int sourceRow = static_cast<int>(static_cast<long>(y) * pixelsHeight / height);
        const uint8_t* row = pixels + static_cast<size_t>(sourceRow) * pitch;
        for (int x = 0; x < right; ++x) {
            const int sourceColumn = static_cast<int>(static_cast<long>(x) * pixelsWidth / width);
            const uint8_t* from = row + static_cast<size_t>(sourceColumn) * 4;
            // DevicePixel turns the top-down row into the image's bottom-up one.
            uint8_t* to = DevicePixel(image, x, y);
            // Alpha is not blended or copied; the spare byte keeps its value.
            to[0] = from[0];
            to[1] = from[1];
            to[2] = from[2];
        }
    }
}
