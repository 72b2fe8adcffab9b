// The browser's picture services: BMP and JPEG pictures decoded from memory with stb_image,
// rendered into images by canvas/memory.
#include <stb_image.h>

#include <climits>
#include <cstddef>

#include "canvas/memory/memory_drawing.h"

struct Picture {
    int width;
    int height;
    uint8_t* pixels;  // blue, green, red, alpha bytes, rows top-down
};

Picture* DecodePicture(const uint8_t* bytes, size_t size, int* himetricWidth, int* himetricHeight) {
    if (size > INT_MAX) {
        return nullptr;
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    uint8_t* pixels =
        stbi_load_from_memory(bytes, static_cast<int>(size), &width, &height, &channels, 4);
    if (pixels == nullptr) {
        return nullptr;
    }
    // stb_image gives red, green, blue, alpha: the images keep blue first.
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    for (size_t i = 0; i < count; ++i) {
        uint8_t* pixel = pixels + i * 4;
        const uint8_t red = pixel[0];
        pixel[0] = pixel[2];
        pixel[2] = red;
    }
    HimetricSizeOfPixels(width, height, himetricWidth, himetricHeight);
    return new Picture{width, height, pixels};
}

void RenderPicture(Picture* picture, DrawingContext* context, int width, int height) {
    RenderDecodedPixels(picture->pixels, static_cast<size_t>(picture->width) * 4, picture->width,
                        picture->height, context, width, height);
}

void ReleasePicture(Picture* picture) {
    stbi_image_free(picture->pixels);
    delete picture;
}
