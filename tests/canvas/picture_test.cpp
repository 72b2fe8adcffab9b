// Picture canvases from the game's embedded pictures and from picture bytes in memory: sizes,
// orientation, the red and blue exchange, and what a failed load leaves.
#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "canvas_fixture.h"

namespace {

class PictureTest : public CanvasTest {
protected:
    void TearDown() override {
        ReleaseCanvas(canvas);
        CanvasTest::TearDown();
    }
    TextureCanvas canvas{};
};

bool IsTitleGreen(Bytes pixel) {
    return pixel[1] > 150 && pixel[0] < 100 && pixel[2] < 100;
}

TEST_F(PictureTest, TheGamePicturesLoadAtTheirPixelSizes) {
    struct PictureSize {
        uint16_t id;
        int width;
        int height;
    };
    for (const PictureSize& picture :
         {PictureSize{101, 256, 64}, PictureSize{102, 256, 128}, PictureSize{103, 512, 256}}) {
        ASSERT_TRUE(canvas.LoadResourcePicture(picture.id)) << picture.id;
        EXPECT_EQ(canvas.contentWidth, picture.width) << picture.id;
        EXPECT_EQ(canvas.contentHeight, picture.height) << picture.id;
        EXPECT_EQ(canvas.width, picture.width) << picture.id;
        EXPECT_EQ(canvas.height, picture.height) << picture.id;
        EXPECT_NE(canvas.picture, nullptr);
        EXPECT_NE(canvas.dc, nullptr);
    }
}

// Under a texture limit below a picture's size the canvas is clamped and holds the picture's
// lower left part, pixel for pixel as the whole picture has it; nothing is written past either
// image (the sanitizer build checks that).
TEST_F(PictureTest, AtALowTextureLimitThePictureIsCutToItsLowerLeftPart) {
    for (const uint16_t id : {uint16_t{101}, uint16_t{102}}) {
        ASSERT_TRUE(canvas.LoadResourcePicture(id));
        const TextureImage whole = CanvasImage(canvas);
        for (const int limit : {64, 128, 256}) {
            SCOPED_TRACE(::testing::Message() << "picture " << id << ", limit " << limit);
            textureSizeCap = limit;
            ASSERT_TRUE(canvas.LoadResourcePicture(id));
            EXPECT_EQ(canvas.contentWidth, whole.width);
            EXPECT_EQ(canvas.contentHeight, whole.height);
            EXPECT_EQ(canvas.width, std::min(whole.width, limit));
            EXPECT_EQ(canvas.height, std::min(whole.height, limit));
            int differing = 0;
            for (int row = 0; row < canvas.height; ++row) {
                for (int column = 0; column < canvas.width; ++column) {
                    differing += CanvasBytes(canvas, column, row) != whole.At(column, row);
                }
            }
            EXPECT_EQ(differing, 0);
            const TextureImage uploaded = ReadTexture(UploadTexture(canvas));
            EXPECT_EQ(uploaded.width, canvas.width);
            EXPECT_EQ(uploaded.rgba, CanvasImage(canvas).rgba);
        }
        textureSizeCap = 0;
    }
}

TEST_F(PictureTest, TheTitleStandsUprightWithItsRedDigitInItsTrueColor) {
    ASSERT_TRUE(canvas.LoadResourcePicture(102));
    // The red 2 lies at x 231 to 249 and y 41 to 70 from the top: memory rows 57 to 86.
    int redDigit = 0;
    for (int row = 57; row <= 86; ++row) {
        for (int column = 231; column <= 249; ++column) {
            redDigit += CanvasBytes(canvas, column, row) == Bytes{224, 32, 64, 255};
        }
    }
    EXPECT_GT(redDigit, 100);
    // The green name is in the upper part (memory rows 44 and up), the black line of help text at
    // the bottom (memory rows 1 to 31) has no green.
    int greenAbove = 0;
    int greenBelow = 0;
    for (int column = 0; column < 256; ++column) {
        for (int row = 0; row < 128; ++row) {
            if (IsTitleGreen(CanvasBytes(canvas, column, row))) {
                (row >= 44 ? greenAbove : greenBelow) += 1;
            }
        }
    }
    EXPECT_GT(greenAbove, 1000);
    EXPECT_EQ(greenBelow, 0);

    const unsigned int texture = UploadTexture(canvas);
    EXPECT_EQ(ReadTexture(texture).At(240, 72), CanvasBytes(canvas, 240, 72));
}

TEST_F(PictureTest, APictureOfOtherSizeFillsTheLowerLeftOfItsCanvasUpright) {
    // 100 by 50: the top row red, the bottom row blue, the rest green.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 100, 50, 32, SDL_PIXELFORMAT_RGB888);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 255, 0));
    SDL_Rect top{0, 0, 100, 1};
    SDL_Rect bottom{0, 49, 100, 1};
    SDL_FillRect(surface, &top, SDL_MapRGB(surface->format, 255, 0, 0));
    SDL_FillRect(surface, &bottom, SDL_MapRGB(surface->format, 0, 0, 255));
    // The BMP written into memory: a header, at most 4 bytes a pixel, and room to spare.
    std::vector<uint8_t> bmp(1024 + 100 * 50 * 4);
    SDL_RWops* stream = SDL_RWFromMem(bmp.data(), static_cast<int>(bmp.size()));
    ASSERT_NE(stream, nullptr);
    ASSERT_EQ(SDL_SaveBMP_RW(surface, stream, 0), 0);
    bmp.resize(static_cast<size_t>(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    SDL_FreeSurface(surface);

    ASSERT_TRUE(canvas.LoadPicture(bmp.data(), bmp.size()));
    EXPECT_EQ(canvas.width, 128);
    EXPECT_EQ(canvas.height, 64);
    EXPECT_EQ(canvas.contentWidth, 100);
    EXPECT_EQ(canvas.contentHeight, 50);
    EXPECT_EQ(CanvasBytes(canvas, 0, 0), (Bytes{0, 0, 255, 255}));
    EXPECT_EQ(CanvasBytes(canvas, 99, 0), (Bytes{0, 0, 255, 255}));
    EXPECT_EQ(CanvasBytes(canvas, 50, 25), (Bytes{0, 255, 0, 255}));
    EXPECT_EQ(CanvasBytes(canvas, 0, 49), (Bytes{255, 0, 0, 255}));
    EXPECT_EQ(CanvasBytes(canvas, 100, 0), BlankBytes);
    EXPECT_EQ(CanvasBytes(canvas, 127, 63), BlankBytes);
    EXPECT_EQ(CanvasBytes(canvas, 0, 50), BlankBytes);

    // Uploaded, the red top row shows red above the blue bottom row.
    const unsigned int texture = UploadTexture(canvas);
    EXPECT_EQ(ShownAt(texture, 128, 64, 10, 49), (Rgb{255, 0, 0}));
    EXPECT_EQ(ShownAt(texture, 128, 64, 10, 0), (Rgb{0, 0, 255}));
}

TEST_F(PictureTest, BytesThatAreNoPictureLeaveTheCanvasEmpty) {
    const uint8_t* title = nullptr;
    size_t titleSize = 0;
    ASSERT_TRUE(FindEmbeddedResource("JPG", 102, &title, &titleSize));
    const std::string text = "neither BMP nor JPEG";
    struct NoPicture {
        const char* what;
        const uint8_t* bytes;
        size_t size;
    };
    for (const NoPicture& bytes : {
             NoPicture{"text", reinterpret_cast<const uint8_t*>(text.data()), text.size()},
             NoPicture{"the title's first 40 bytes", title, 40},
             NoPicture{"no bytes", title, 0},
         }) {
        EXPECT_FALSE(canvas.LoadPicture(bytes.bytes, bytes.size)) << bytes.what;
        EXPECT_EQ(canvas.picture, nullptr) << bytes.what;
        EXPECT_EQ(canvas.dc, nullptr) << bytes.what;
        EXPECT_EQ(canvas.bitmap, nullptr) << bytes.what;
    }
}

TEST_F(PictureTest, AMissingResourceLoadsNothing) {
    EXPECT_FALSE(canvas.LoadResourcePicture(104));
    EXPECT_EQ(canvas.bitmap, nullptr);
}

}  // namespace
