// The drawing and decoding services on real GDI and OLE: images, fonts and text, the embedded
// pictures and the picture decoder, which reads them from memory. GDI's glyphs differ from
// FreeType's, so text is checked by its properties (cell sizes, white cells, glyph pixels in the
// text color, justification), never by exact glyph shapes.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "canvas/services.h"
#include "text_target.h"

namespace {

// Checks the drawing and picture functions by letting them paint into memory images and reading
// the bytes back. The text tests go through TextTarget: a run is measured, drawn at a known place,
// and the measured extent tells which pixels may have changed. The picture tests follow one path:
// resource bytes are found, decoded to a picture with a metric size, scaled to pixels by the
// context's density and rendered into the selected image. The PictureDecode fixture builds that
// chain for one picture and takes it down again, and the tests on it only read the result.
constexpr int AustrianGerman = MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN_AUSTRIAN);

TEST(GdiImages, ANewImageIsZeroAndItsFirstMemoryRowIsTheBottomRow) {
    TextTarget target(32, 40, 14, MakeTextColor(1, 0, 0));
    ASSERT_TRUE(target.Ready());
    // ASSERT stops at the first bad pixel; EXPECT could report all 1280 of them.
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 32; ++x) {
            ASSERT_TRUE(target.IsUntouched(x, y) && target.At(x, y)[3] == 0);
        }
    }
    // A run at device row 0 paints the top rows, which are the last rows in memory.
    target.Draw(0, 0, "H");
    // The run is 14 rows high in an image of 40, so row 39 stays clear of it. With the rows taken
    // the wrong way up, the two checks would fail together.
    EXPECT_TRUE(target.IsWhite(0, 0));
    EXPECT_TRUE(target.IsUntouched(0, 39));
}

TEST(GdiImages, NoImageForAnEmptySize) {
    uint8_t* pixels = nullptr;
    // The first element gives the list its type, which could not be deduced from the bare brace
    // pairs. GDI reads a negative bitmap height as top-down rows, not as an error, so 16 by -4
    // needs a refusal of its own.
    for (const auto& [width, height] : {std::pair{0, 16}, {16, 0}, {-4, 16}, {16, -4}}) {
        EXPECT_EQ(CreateImage(width, height, &pixels), nullptr) << width << " by " << height;
    }
}

TEST(GdiText, NoFontForACellHeightOfZeroOrLess) {
    // GDI itself takes height 0 as a default size and a negative height as the character height
    // without the leading, so either would give a font of another size instead of a failure.
    for (int cellHeight : {0, -14}) {
        EXPECT_EQ(CreateTextFont("Arial", cellHeight), nullptr) << cellHeight;
    }
}

TEST(GdiText, TheLineHeightIsTheCellHeightAlsoForAnEmptyRun) {
    for (int cellHeight : {14, 16, 64}) {
        // Measuring paints nothing, so the image can be far smaller than the text.
        TextTarget target(8, 8, cellHeight, MakeTextColor(1, 0, 0));
        ASSERT_TRUE(target.Ready());
        const TextExtent empty = target.Measure("");
        EXPECT_EQ(empty.width, 0);
        EXPECT_EQ(empty.height, cellHeight);
        EXPECT_EQ(target.Measure("Score: 0").height, cellHeight);
    }
}

TEST(GdiText, TheGameTextsFitTheirLabels) {
    TextTarget score(8, 8, 14, MakeTextColor(0, 0, 255));
    TextTarget message(8, 8, 16, MakeTextColor(255, 0, 0));
    TextTarget digit(8, 8, 64, MakeTextColor(1, 0, 0));
    ASSERT_TRUE(score.Ready() && message.Ready() && digit.Ready());
    // Bounds rather than exact widths, as the advances depend on the font GDI picks.
    EXPECT_GT(score.Measure("Score: 0").width, 30);
    EXPECT_LT(score.Measure("Score: 999").width, 64);
    EXPECT_LT(message.Measure("Congratulations!").width, 256);
    // The glyph of 1 is the narrow one, so its advance is the likeliest to differ in a font whose
    // digits are not all equally wide.
    const int one = digit.Measure("1").width;
    EXPECT_GT(one, 16);
    EXPECT_LT(one, 64);
    for (const char* text : {"2", "3", "4", "5"}) {
        EXPECT_EQ(digit.Measure(text).width, one) << "digits share one advance: " << text;
    }
}

TEST(GdiText, ARunPaintsWhiteCellsAndGlyphsInTheTextColorInBlueGreenRedOrder) {
    TextTarget target(64, 24, 16, MakeTextColor(200, 20, 30));
    ASSERT_TRUE(target.Ready());
    const TextExtent extent = target.Measure("HIH");
    target.Draw(5, 3, "HIH");

    int fullColor = 0;
    int white = 0;
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 64; ++x) {
            // The cell is half open: it covers columns 5 to 5 + width - 1 and rows 3 to 3 + height
            // - 1, and a pixel painted one step beyond the measured extent fails.
            const bool inCell = x >= 5 && x < 5 + extent.width && y >= 3 && y < 3 + extent.height;
            if (!inCell) {
                EXPECT_TRUE(target.IsUntouched(x, y)) << "outside the cell at " << x << ", " << y;
                continue;
            }
            const uint8_t* pixel = target.At(x, y);
            // Red 200, green 20 and blue 30 lie in memory as 30, 20, 200. The three values differ,
            // so swapped channels cannot pass.
            fullColor += pixel[0] == 30 && pixel[1] == 20 && pixel[2] == 200;
            white += target.IsWhite(x, y);
            // Blending with white moves each channel from its text value up towards 255; halfway
            // gives about 142, 137, 227. No channel can therefore fall below its text value.
            EXPECT_TRUE(pixel[0] >= 30 && pixel[1] >= 20 && pixel[2] >= 200)
                << "neither the color nor a blend of it with white at " << x << ", " << y;
        }
    }
    EXPECT_GT(fullColor, 10) << "glyph pixels in the text color";
    EXPECT_GT(white, extent.width * extent.height / 2) << "the cell background is white";
}

TEST(GdiText, JustificationWidensTheNextRunByTheExtraPixelsUntilReset) {
    TextTarget plain(128, 16, 14, MakeTextColor(1, 0, 0));
    TextTarget justified(128, 16, 14, MakeTextColor(1, 0, 0));
    ASSERT_TRUE(plain.Ready() && justified.Ready());
    const int width = plain.Measure("aa bb cc").width;
    plain.Draw(0, 0, "aa bb cc");
    // The run has two spaces to share 13 extra pixels, an uneven split of 6 and 7, so a width
    // rounded per space would miss the total.
    JustifyNextRun(justified.Context(), 13, 2);
    justified.Draw(0, 0, "aa bb cc");
    // The setting stays with the context, and without this reset the last Measure below would come
    // out wider too.
    JustifyNextRun(justified.Context(), 0, 0);

    EXPECT_EQ(plain.LastPaintedColumn(), width - 1);
    EXPECT_EQ(justified.LastPaintedColumn(), width - 1 + 13);
    EXPECT_EQ(justified.Measure("aa bb cc").width, width) << "the reset run measures plain";
}

TEST(GdiText, TheScreenHasTheStandardDensity) {
    DrawingContext* context = CreateDrawingContext();
    ASSERT_NE(context, nullptr);
    // The picture sizes expected further down rest on this density, since PictureDecode scales
    // with it.
    EXPECT_EQ(DotsPerInchX(context), 96);
    EXPECT_EQ(DotsPerInchY(context), 96);
    DeleteDrawingContext(context);
}

// What a resource must hold: its length in bytes, where 0 leaves the length unchecked, and its
// first two bytes.
struct EmbeddedPicture {
    int number;
    size_t size;
    const char* magic;
};

TEST(EmbeddedResources, ThePicturesAreTypeJpgInAustrianGerman) {
    // The bitmap lengths follow from their format: 14 + 40 bytes of headers, 1024 of palette and
    // one byte per pixel, so 256 by 64 gives 17462 and 256 by 128 gives 33846.
    const EmbeddedPicture pictures[] = {
        {101, 17462, "BM"}, {102, 33846, "BM"}, {103, 0, "\xFF\xD8"}};
    for (const EmbeddedPicture& picture : pictures) {
        const uint8_t* bytes = nullptr;
        size_t size = 0;
        ASSERT_TRUE(FindEmbeddedResource("JPG", picture.number, &bytes, &size)) << picture.number;
        if (picture.size != 0) {
            EXPECT_EQ(size, picture.size) << picture.number;
        }
        EXPECT_EQ(std::memcmp(bytes, picture.magic, 2), 0) << picture.number;
        // FindEmbeddedResource takes no language, so the language is asked of Windows directly.
        // The null module is the running program: the pictures must be linked into this test.
        EXPECT_NE(FindResourceExA(nullptr, "JPG", MAKEINTRESOURCEA(picture.number), AustrianGerman),
                  nullptr)
            << picture.number;
    }
    const uint8_t* bytes = nullptr;
    size_t size = 0;
    EXPECT_FALSE(FindEmbeddedResource("JPG", 104, &bytes, &size));
    // Number 101 exists and holds a bitmap, but it is filed under JPG, and the type has to match
    // as well.
    EXPECT_FALSE(FindEmbeddedResource("BMP", 101, &bytes, &size));
}

// An 8-bit palette BMP file's color at column x of file row r (file rows run bottom-up), as the
// blue, green, red bytes of its palette entry.
const uint8_t* BmpColor(const uint8_t* file, int x, int fileRow) {
    auto read32 = [file](int offset) {
        uint32_t value;
        // Copied byte by byte because the offsets read here, 10 and 18, are not multiples of four.
        std::memcpy(&value, file + offset, 4);
        return value;
    };
    const uint32_t pixelOffset = read32(10);
    const int width = static_cast<int>(read32(18));
    // File rows are padded to a multiple of four bytes: a width of 5 takes 8, while 256 stays 256.
    const int stride = (width + 3) / 4 * 4;
    const uint8_t index = file[pixelOffset + fileRow * stride + x];
    // The palette follows the two headers with four bytes per entry, so index 3 starts at byte 66.
    return file + 14 + 40 + index * 4;
}

struct DecodedPicture {
    int number;
    int width;
    int height;
};

// The resource decoded and rendered into an image of its pixel size, as the picture load does.
class PictureDecode : public testing::TestWithParam<DecodedPicture> {
protected:
    // A failed ASSERT ends SetUp and skips the test body, but TearDown still runs and finds the
    // members not yet reached at null.
    void SetUp() override {
        ASSERT_TRUE(FindEmbeddedResource("JPG", GetParam().number, &bytes_, &size_));
        int himetricWidth = 0;
        int himetricHeight = 0;
        picture_ = DecodePicture(bytes_, size_, &himetricWidth, &himetricHeight);
        ASSERT_NE(picture_, nullptr);
        context_ = CreateDrawingContext();
        ASSERT_NE(context_, nullptr);
        // MulDiv rounds to the nearest, which the size check needs: 256 pixels at 96 dots per inch
        // are 6773.33 units, and 6773 units come back as 255.99, which cutting off would make 255.
        width_ = MulDiv(himetricWidth, DotsPerInchX(context_), 2540);
        height_ = MulDiv(himetricHeight, DotsPerInchY(context_), 2540);
        ASSERT_EQ(width_, GetParam().width);
        ASSERT_EQ(height_, GetParam().height);
        image_ = CreateImage(width_, height_, &pixels_);
        ASSERT_NE(image_, nullptr);
        previous_ = SelectImage(context_, image_);
        RenderPicture(picture_, context_, width_, height_);
    }
    void TearDown() override {
        if (context_ != nullptr) {
            // The earlier image goes back first, because GDI does not delete a bitmap that is
            // still selected into a context.
            SelectImage(context_, previous_);
            DeleteDrawingContext(context_);
        }
        DeleteImage(image_);
        if (picture_ != nullptr) {
            ReleasePicture(picture_);
        }
    }

    const uint8_t* bytes_ = nullptr;
    size_t size_ = 0;
    Picture* picture_ = nullptr;
    DrawingContext* context_ = nullptr;
    Image* image_ = nullptr;
    Image* previous_ = nullptr;
    // Set by CreateImage together with image_: four bytes per pixel, with no gap between rows.
    uint8_t* pixels_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

std::string PictureName(const testing::TestParamInfo<DecodedPicture>& test) {
    return "Resource" + std::to_string(test.param.number);
}

// Both the image and the file run bottom-up, so an upright render has memory row r equal to file
// row r, in the palette's own colors.
using BitmapDecode = PictureDecode;
// BitmapDecode and JpegDecode are one fixture under two names, so each has its own parameters and
// the exact palette comparison never meets the JPEG.
TEST_P(BitmapDecode, RendersUprightAtItsPixelSizeWithItsOwnColors) {
    for (int row = 0; row < height_; ++row) {
        for (int x = 0; x < width_; ++x) {
            const uint8_t* rendered = pixels_ + (static_cast<size_t>(row) * width_ + x) * 4;
            // Only blue, green and red are compared; the fourth byte of a pixel carries no color.
            ASSERT_EQ(std::memcmp(rendered, BmpColor(bytes_, x, row), 3), 0)
                << "at column " << x << ", memory row " << row;
        }
    }
}
INSTANTIATE_TEST_SUITE_P(EmbeddedPictures, BitmapDecode,
                         testing::Values(DecodedPicture{101, 256, 64},
                                         DecodedPicture{102, 256, 128}),
                         PictureName);

// JPEG colors are approximate: the page is mostly white, with dark text on it.
using JpegDecode = PictureDecode;
TEST_P(JpegDecode, RendersItsWhitePageWithDarkTextAtItsPixelSize) {
    int white = 0;
    int dark = 0;
    // One index can walk the whole image since its rows follow each other without padding.
    for (int i = 0; i < width_ * height_; ++i) {
        const uint8_t* pixel = pixels_ + static_cast<size_t>(i) * 4;
        white += pixel[0] > 230 && pixel[1] > 230 && pixel[2] > 230;
        dark += pixel[0] < 80 && pixel[1] < 80 && pixel[2] < 80;
    }
    // At 512 by 256 this asks for more than 65536 white pixels.
    EXPECT_GT(white, width_ * height_ / 2);
    EXPECT_GT(dark, 100);
}
INSTANTIATE_TEST_SUITE_P(EmbeddedPictures, JpegDecode,
                         testing::Values(DecodedPicture{103, 512, 256}), PictureName);

TEST(PictureDecode, BytesThatAreNoPictureAreRejected) {
    const uint8_t notAPicture[] = "this is not a picture";
    struct NoPicture {
        const char* what;
        const uint8_t* bytes;
        size_t size;
    };
    // The second case passes a valid pointer with length 0, so the length alone says that there is
    // nothing to read.
    for (const NoPicture& bytes : {NoPicture{"text", notAPicture, sizeof notAPicture},
                                   NoPicture{"no bytes", notAPicture, 0}}) {
        int width = 0;
        int height = 0;
        EXPECT_EQ(DecodePicture(bytes.bytes, bytes.size, &width, &height), nullptr) << bytes.what;
    }
}

}  // namespace
