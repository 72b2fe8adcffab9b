// The Linux picture services: BMP and JPEG pictures decoded from memory with SDL_image, rendered
// into images.
#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <cstddef>

#include "canvas/linux/drawing_handles.h"
#include "common/multiply_divide.h"

namespace {

constexpr int HimetricPerInch = 2540;

}  // namespace

struct Picture {
    SDL_Surface* surface;  // blue, green, red, alpha bytes, rows top-down
};

Picture* DecodePicture(const uint8_t* bytes, size_t size, int* himetricWidth, int* himetricHeight) {
    if (size > INT_MAX) {
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes, static_cast<int>(size));
    if (stream == nullptr) {
        return nullptr;
    }
    // IMG_Load_RW tells BMP from JPEG by the bytes, as IMG_Load does for a name without a suffix,
    // and closes the stream.
    SDL_Surface* loaded = IMG_Load_RW(stream, 1);
    if (loaded == nullptr) {
        return nullptr;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_BGRA32, 0);
    SDL_FreeSurface(loaded);
    if (converted == nullptr) {
        return nullptr;
    }
    *himetricWidth = MultiplyDivideRounded(converted->w, HimetricPerInch, ScreenDotsPerInch);
    *himetricHeight = MultiplyDivideRounded(converted->h, HimetricPerInch, ScreenDotsPerInch);
    return new Picture{converted};
}

void RenderPicture(Picture* picture, DrawingContext* context, int width, int height) {
    Image* image = context->image;
    const SDL_Surface* source = picture->surface;
    if (image == nullptr || width <= 0 || height <= 0) {
        return;
    }
    const int right = width < image->width ? width : image->width;
    const int bottom = height < image->height ? height : image->height;
    for (int y = 0; y < bottom; ++y) {
        const int sourceRow = static_cast<int>(static_cast<long>(y) * source->h / height);
        const auto* row = static_cast<const uint8_t*>(source->pixels) +
                          static_cast<size_t>(sourceRow) * source->pitch;
        for (int x = 0; x < right; ++x) {
            const int sourceColumn = static_cast<int>(static_cast<long>(x) * source->w / width);
            const uint8_t* from = row + static_cast<size_t>(sourceColumn) * 4;
            uint8_t* to = DevicePixel(image, x, y);
            to[0] = from[0];
            to[1] = from[1];
            to[2] = from[2];
        }
    }
}

void ReleasePicture(Picture* picture) {
    SDL_FreeSurface(picture->surface);
    delete picture;
}
