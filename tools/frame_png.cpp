// Writing the offscreen frame as a PNG picture, for the simulator's screenshots.
#include "tools/frame_png.h"

#include <png.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "tools/offscreen_gl.h"

bool WriteFramePng(const char* path) {
    const int width = FrameWidth();
    const int height = FrameHeight();
    const uint8_t* frame = FrameBuffer();
    // The frame's alpha holds line coverage, not transparency: the picture keeps only the color.
    // Rows go top first, as PNG stores them; the frame holds them bottom first.
    std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        const uint8_t* source = frame + static_cast<size_t>(height - 1 - y) * width * 4;
        uint8_t* target = rgb.data() + static_cast<size_t>(y) * width * 3;
        for (int x = 0; x < width; ++x) {
            std::memcpy(target + x * 3, source + x * 4, 3);
        }
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    const bool written = png_image_write_to_file(&image, path, 0, rgb.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return written;
}
