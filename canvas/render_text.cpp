// Text into a canvas: drawn into the canvas's text image, then copied in with a color key.
#include "canvas/texture_canvas.h"

#include <cstddef>
#include <cstring>

namespace {

bool IsKeyColor(const uint8_t* pixel) {
    const bool white = pixel[0] == 255 && pixel[1] == 255 && pixel[2] == 255;
    const bool black = pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 0;
    return white || black;
}

}  // namespace

void TextureCanvas::RenderText(const TextBlock& block, TextAlign align) {
    if (textImage == nullptr) {
        return;
    }
    SelectTextFont(dc, font);
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    std::memset(textPixels, 0, count * 4);

    block.DrawWrapped(ContextTextDevice(dc), {0, 0, width - 1, height - 1}, align);

    // The white cell background and the untouched black stay out; glyph pixels keep the drawing
    // services' blue, green, red order, so a text color shows with red and blue exchanged.
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* drawn = textPixels + i * 4;
        if (IsKeyColor(drawn)) {
            continue;
        }
        uint8_t* pixel = pixels + i * 4;
        pixel[0] = drawn[0];
        pixel[1] = drawn[1];
        pixel[2] = drawn[2];
        pixel[3] = 255;
    }
}
