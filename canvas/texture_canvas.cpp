// Texture canvases: creation as a blank image, size rounding for the texture, fills and uploads.
#include "canvas/texture_canvas.h"

#include <GL/gl.h>

#include <cstddef>

// Builds an off-screen canvas in memory and hands its pixels to OpenGL. CreateBlank rounds the
// requested size, then makes a drawing context and two images of that size, one for the pixels and
// one for text. FillCanvas writes into the pixels, and UploadTexture or ReuploadTexture sends them
// to a texture. A GL context must be current for creation as well, because the rounding asks it
// for its size limit.
int textureSizeCap = 0;

namespace {

int MaxTextureSize() {
    GLint limit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    if (textureSizeCap > 0 && textureSizeCap < limit) {
        return textureSizeCap;
    }
    return limit;
}

// Zero and negative sizes pass through unchanged, so that CreateImage refuses them and CreateBlank
// fails.
int RoundToTextureSize(int size, int limit) {
    if (size > limit) {
        return limit;
    }
    if (size <= 0) {
        return size;
    }
    int highestBit = 1;
    // Halving size instead of doubling highestBit keeps the test from overflowing. For 300 the
    // loop stops at 256, so the result is 512; for 256 it also stops at 256, which is returned as
    // it is.
    while (size / 2 >= highestBit) {
        highestBit *= 2;
    }
    return size == highestBit ? size : highestBit * 2;
}

size_t PixelCount(const TextureCanvas& canvas) {
    return static_cast<size_t>(canvas.width) * static_cast<size_t>(canvas.height);
}

void SendPixels(const TextureCanvas& canvas) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, canvas.width, canvas.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, canvas.pixels);
}

}  // namespace

bool TextureCanvas::CreateBlank(int requestedWidth, int requestedHeight) {
    // This reads every handle, so a canvas must be zeroed before its first use.
    ReleaseCanvas(*this);
    dc = CreateDrawingContext();
    if (dc == nullptr) {
        return false;
    }
    width = contentWidth = requestedWidth;
    height = contentHeight = requestedHeight;
    RoundSizeForTexture();
    bitmap = CreateImage(width, height, &pixels);
    if (bitmap == nullptr) {
        DeleteDrawingContext(dc);
        dc = nullptr;
        return false;
    }
    textImage = CreateImage(width, height, &textPixels);
    if (textImage == nullptr) {
        DeleteImage(bitmap);
        DeleteDrawingContext(dc);
        bitmap = nullptr;
        // The pixel memory belongs to the bitmap and went with it.
        pixels = nullptr;
        dc = nullptr;
        return false;
    }
    SelectImage(dc, textImage);
    return true;
}

void TextureCanvas::RoundSizeForTexture() {
    const int limit = MaxTextureSize();
    width = RoundToTextureSize(width, limit);
    height = RoundToTextureSize(height, limit);
}

void ReleaseCanvas(TextureCanvas& canvas) {
    // The context goes first, so that nothing is selected into it when its image and font go.
    if (canvas.dc != nullptr) {
        DeleteDrawingContext(canvas.dc);
    }
    if (canvas.textImage != nullptr) {
        DeleteImage(canvas.textImage);
    }
    if (canvas.bitmap != nullptr) {
        DeleteImage(canvas.bitmap);
    }
    if (canvas.font != nullptr && !canvas.fontShared) {
        DeleteTextFont(canvas.font);
    }
    if (canvas.picture != nullptr) {
        ReleasePicture(canvas.picture);
    }
    canvas = TextureCanvas{};
}

void FillCanvas(TextureCanvas& canvas, uint8_t red, uint8_t green, uint8_t blue) {
    const size_t count = PixelCount(canvas);
    for (size_t i = 0; i < count; ++i) {
        uint8_t* pixel = canvas.pixels + i * 4;
        pixel[0] = red;
        pixel[1] = green;
        pixel[2] = blue;
        pixel[3] = 255;
    }
}

unsigned int UploadTexture(const TextureCanvas& canvas) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // The default minifying filter needs mipmaps; with only level 0 sent, the texture would be
    // incomplete without this.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glBindTexture(GL_TEXTURE_2D, name);
    SendPixels(canvas);
    return name;
}

// The filters set by UploadTexture stay with the texture name, so only the pixels are sent again.
void ReuploadTexture(const TextureCanvas& canvas, unsigned int name) {
    glBindTexture(GL_TEXTURE_2D, name);
    SendPixels(canvas);
}
