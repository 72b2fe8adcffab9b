// Texture canvases on an offscreen context: sizes, fills, the byte order and orientation of the
// uploaded textures, and re-uploads.
#include <GL/gl.h>

#include "canvas_fixture.h"

namespace {

// A requested size and texture limit, with the canvas size expected from them.
struct SizeCase {
    int requestedWidth;
    int requestedHeight;
    int limit;  // 0: the context's own
    int width;
    int height;
};

// Each side is rounded up on its own and then cut to the limit: 100 by 30 becomes 128 by 32, while
// 513 would round to 1024 and is held at 512.
TEST_F(CanvasTest, BlankCanvasesAreRoundedToPowersOfTwoWithinTheLimit) {
    const SizeCase cases[] = {
        {64, 16, 0, 64, 16},   {100, 30, 0, 128, 32},     {600, 8, 512, 512, 8},
        {8, 600, 512, 8, 512}, {256, 64, 0, 256, 64},     {65, 1, 0, 128, 1},
        {1, 3, 0, 1, 4},       {511, 513, 512, 512, 512},
    };
    for (const SizeCase& size : cases) {
        // Set before every canvas, so a case with 0 is not held to the limit of the case before
        // it.
        textureSizeCap = size.limit;
        TextureCanvas canvas{};
        ASSERT_TRUE(canvas.CreateBlank(size.requestedWidth, size.requestedHeight));
        EXPECT_EQ(canvas.width, size.width)
            << size.requestedWidth << " by " << size.requestedHeight;
        EXPECT_EQ(canvas.height, size.height)
            << size.requestedWidth << " by " << size.requestedHeight;
        // The content size stays as requested, even where the limit makes the canvas smaller: 600
        // in a canvas 512 wide.
        EXPECT_EQ(canvas.contentWidth, size.requestedWidth);
        EXPECT_EQ(canvas.contentHeight, size.requestedHeight);
        // The last pixel lies in the padding added by rounding, so the blank bytes must cover the
        // whole canvas and not just the content.
        EXPECT_EQ(CanvasBytes(canvas, canvas.width - 1, canvas.height - 1), BlankBytes);
        ReleaseCanvas(canvas);
    }
}

// Clamping comes after rounding: 600 rounds to 1024 and is cut to 300, which is not rounded again,
// while 200 becomes 256 and is under the limit.
TEST_F(CanvasTest, TheClampUsesALimitThatIsNoPowerOfTwoUnchanged) {
    textureSizeCap = 300;
    TextureCanvas canvas{};
    ASSERT_TRUE(canvas.CreateBlank(600, 200));
    EXPECT_EQ(canvas.width, 300);
    EXPECT_EQ(canvas.height, 256);
    ReleaseCanvas(canvas);
}

// Failure leaves the handles null, so the same canvas can be tried again and there is nothing to
// release.
TEST_F(CanvasTest, ACanvasOfNoPixelsCannotBeMade) {
    TextureCanvas canvas{};
    EXPECT_FALSE(canvas.CreateBlank(0, 16));
    EXPECT_EQ(canvas.dc, nullptr);
    EXPECT_FALSE(canvas.CreateBlank(64, 0));
    EXPECT_EQ(canvas.bitmap, nullptr);
}

TEST_F(CanvasTest, ABlankCanvasShowsBlack) {
    TextureCanvas canvas{};
    ASSERT_TRUE(canvas.CreateBlank(64, 16));
    const unsigned int texture = UploadTexture(canvas);
    EXPECT_EQ(ShownAt(texture, 64, 16, 10, 8), (Rgb{0, 0, 0}));
    ReleaseCanvas(canvas);
}

TEST_F(CanvasTest, AFillIsUploadedInMemoryOrderAndShowsItsOwnColor) {
    TextureCanvas canvas{};
    ASSERT_TRUE(canvas.CreateBlank(64, 16));
    FillCanvas(canvas, 255, 0, 0);
    const unsigned int texture = UploadTexture(canvas);
    EXPECT_EQ(ReadTexture(texture).At(5, 5), (Bytes{255, 0, 0, 255}));
    EXPECT_EQ(ShownAt(texture, 64, 16, 10, 8), (Rgb{255, 0, 0}));
    ReleaseCanvas(canvas);
}

// Text is drawn with the blue byte first in memory, while the upload takes the first byte as red.
// Red text therefore arrives as 0, 0, 255 and shows blue, unlike a fill, whose bytes are already
// in upload order.
TEST_F(CanvasTest, TextInRedShowsBlue) {
    TextureCanvas canvas{};
    ASSERT_TRUE(canvas.CreateBlank(64, 64));
    FillCanvas(canvas, 255, 255, 255);
    canvas.font = CreateTextFont("Arial", 64);
    SetTextColor(canvas.dc, MakeTextColor(255, 0, 0));
    canvas.RenderText(TextBlock{"I"}, AlignCenter);
    const unsigned int texture = UploadTexture(canvas);

    const TextureImage shown = ReadTexture(texture);
    int blueTexels = 0;
    for (int row = 0; row < 64; ++row) {
        for (int column = 0; column < 64; ++column) {
            // Only texels of the full color count; blended edge texels are left out.
            blueTexels += shown.At(column, row) == Bytes{0, 0, 255, 255};
        }
    }
    EXPECT_GT(blueTexels, 50);
    // The stem of the I is in the middle column, from near the bottom of the glyph cell upwards.
    EXPECT_EQ(ShownAt(texture, 64, 64, 31, 32), (Rgb{0, 0, 255}));
    ReleaseCanvas(canvas);
}

TEST_F(CanvasTest, TheFirstMemoryRowShowsAtTheBottom) {
    TextureCanvas canvas{};
    ASSERT_TRUE(canvas.CreateBlank(64, 64));
    FillCanvas(canvas, 0, 0, 255);
    // The first 64 * 4 bytes are one row of the canvas; they turn green while the rows after it
    // stay blue.
    for (int column = 0; column < 64; ++column) {
        uint8_t* pixel = canvas.pixels + column * 4;
        pixel[0] = 0;
        pixel[1] = 255;
        pixel[2] = 0;
    }
    const unsigned int texture = UploadTexture(canvas);
    // Row 0 is the bottom of the shown image and row 63 the top.
    EXPECT_EQ(ShownAt(texture, 64, 64, 20, 0), (Rgb{0, 255, 0}));
    EXPECT_EQ(ShownAt(texture, 64, 64, 20, 63), (Rgb{0, 0, 255}));
    ReleaseCanvas(canvas);
}

TEST_F(CanvasTest, AReuploadReplacesTheImageAndKeepsLinearFiltering) {
    TextureCanvas canvas{};
    ASSERT_TRUE(canvas.CreateBlank(64, 16));
    FillCanvas(canvas, 255, 0, 0);
    const unsigned int texture = UploadTexture(canvas);
    FillCanvas(canvas, 0, 170, 136);
    ReuploadTexture(canvas, texture);

    EXPECT_EQ(ReadTexture(texture).At(3, 3), (Bytes{0, 170, 136, 255}));
    GLint minification = 0;
    GLint magnification = 0;
    // glGetTexParameteriv reads the texture currently bound, so it is bound first. OpenGL's
    // default minification filter expects mipmaps, so GL_LINEAR here shows that the setting was
    // made and survived the second upload.
    glBindTexture(GL_TEXTURE_2D, texture);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minification);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &magnification);
    EXPECT_EQ(minification, GL_LINEAR);
    EXPECT_EQ(magnification, GL_LINEAR);
    ReleaseCanvas(canvas);
}

}  // namespace
