// The Linux picture services: BMP and JPEG pictures decoded from memory with SDL_image, rendered
// into images.
#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <cstddef>

#include "canvas/memory/memory_drawing.h"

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
    HimetricSizeOfPixels(converted->w, converted->h, himetricWidth, himetricHeight);
    return new Picture{converted};
}

void RenderPicture(Picture* picture, DrawingContext* context, int width, int height) {
    const SDL_Surface* source = picture->surface;
    RenderDecodedPixels(static_cast<const uint8_t*>(source->pixels),
                        static_cast<size_t>(source->pitch), source->w, source->h, context, width,
                        height);
}

void ReleasePicture(Picture* picture) {
    SDL_FreeSurface(picture->surface);
    delete picture;
}
