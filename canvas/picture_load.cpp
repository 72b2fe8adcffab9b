// Picture canvases: an embedded picture decoded from memory and copied in.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "canvas/texture_canvas.h"
#include "common/multiply_divide.h"

namespace {

constexpr int HimetricPerInch = 2540;

// A canvas clamped to the texture limit is smaller than the picture: the copy then keeps the
// picture's lower left part, as much as the canvas holds.
// Fault mended: see docs/behaviour.md, "Pictures larger than the texture limit".
void CopyExchangingRedAndBlue(const uint8_t* source, int sourceWidth, int sourceHeight,
                              TextureCanvas& canvas) {
    const int rows = std::min(sourceHeight, canvas.height);
    const int columns = std::min(sourceWidth, canvas.width);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const uint8_t* from = source + (static_cast<size_t>(row) * sourceWidth + column) * 4;
            uint8_t* to = canvas.pixels + (static_cast<size_t>(row) * canvas.width + column) * 4;
            to[0] = from[2];
            to[1] = from[1];
            to[2] = from[0];
            to[3] = 255;
        }
    }
}

}  // namespace

// The picture is decoded straight from the program's own bytes: no file is written, so a full or
// unwritable temporary directory cannot fail a build, nor the display toggle in a game.
// Fault mended: see docs/behaviour.md, "The pictures are decoded from memory".
bool TextureCanvas::LoadResourcePicture(uint16_t id) {
    const uint8_t* bytes = nullptr;
    size_t size = 0;
    if (!FindEmbeddedResource("JPG", id, &bytes, &size)) {
        return false;
    }
    return LoadPicture(bytes, size);
}

bool TextureCanvas::LoadPicture(const uint8_t* bytes, size_t size) {
    ReleaseCanvas(*this);
    int himetricWidth = 0;
    int himetricHeight = 0;
    picture = DecodePicture(bytes, size, &himetricWidth, &himetricHeight);
    if (picture == nullptr) {
        return false;
    }
    dc = CreateDrawingContext();
    if (dc == nullptr) {
        ReleasePicture(picture);
        picture = nullptr;
        return false;
    }
    width = contentWidth = MultiplyDivideRounded(himetricWidth, DotsPerInchX(dc), HimetricPerInch);
    height = contentHeight =
        MultiplyDivideRounded(himetricHeight, DotsPerInchY(dc), HimetricPerInch);
    RoundSizeForTexture();

    // Renders the picture upright into an image of its own size, then copies that into the canvas.
    uint8_t* decoded = nullptr;
    Image* decodedImage = CreateImage(contentWidth, contentHeight, &decoded);
    Image* previous = nullptr;
    if (decodedImage != nullptr) {
        previous = SelectImage(dc, decodedImage);
        RenderPicture(picture, dc, contentWidth, contentHeight);
        bitmap = CreateImage(width, height, &pixels);
    }
    if (bitmap == nullptr) {
        DeleteDrawingContext(dc);
        if (decodedImage != nullptr) {
            DeleteImage(decodedImage);
        }
        ReleasePicture(picture);
        dc = nullptr;
        picture = nullptr;
        return false;
    }
    CopyExchangingRedAndBlue(decoded, contentWidth, contentHeight, *this);
    SelectImage(dc, previous);
    DeleteImage(decodedImage);
    return true;
}
