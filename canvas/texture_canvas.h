// The texture canvas: an off-screen 32-bit image that becomes an OpenGL texture.
#pragma once

#include <cstddef>
#include <cstdint>

#include "canvas/services.h"
#include "canvas/text_block.h"

// Pixels are 4 bytes, rows bottom-up with no gap; bytes upload as red, green, blue, alpha. Text is
// copied in the drawing services' blue, green, red order, pictures with red and blue exchanged.
struct TextureCanvas {
    DrawingContext* dc;
    Image* bitmap;
    int width;
    int height;
    int contentWidth;
    int contentHeight;
    uint8_t* pixels;
    Picture* picture;
    Font* font;
    // Set when font is one of the shared fonts, which the canvas draws with but does not delete.
    bool fontShared;
    // The image that text is drawn into before its color-keyed copy into pixels; made with the
    // canvas and kept selected in dc, so that redrawing a label allocates nothing.
    Image* textImage;
    uint8_t* textPixels;

    // Makes the canvas an empty image (black, alpha 0) of at least the requested size, rounded for
    // the texture, releasing what it held before. Needs a current GL context.
    bool CreateBlank(int requestedWidth, int requestedHeight);
    // Rounds width and height up to powers of two, clamped to the texture limit.
    void RoundSizeForTexture();
    // Draws the block into the canvas over what it holds; needs font and text color set.
    void RenderText(const TextBlock& block, TextAlign align);
    // Makes the canvas from the embedded picture with this number, releasing what it held before.
    // Needs a current GL context.
    bool LoadResourcePicture(uint16_t id);
    // Makes the canvas from the bytes of a BMP or JPEG picture in memory, likewise.
    bool LoadPicture(const uint8_t* bytes, size_t size);
};

// When above 0, a lower texture limit than the current GL context's; lets tests reach the clamp.
extern int textureSizeCap;

// Frees everything the canvas holds and zeroes it. Texture names are the owner's.
void ReleaseCanvas(TextureCanvas& canvas);

void FillCanvas(TextureCanvas& canvas, uint8_t red, uint8_t green, uint8_t blue);
// A new linear-filtered RGBA texture of the canvas's pixels in the current GL context.
unsigned int UploadTexture(const TextureCanvas& canvas);
void ReuploadTexture(const TextureCanvas& canvas, unsigned int name);
