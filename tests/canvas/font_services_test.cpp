// Fonts and text of the Linux drawing services: cell sizing, unhinted widths, white cells, glyph
// color and justification, measured on the real "Arial" of the system.
#include <gtest/gtest.h>

#include <cstring>
#include <iostream>

#include "canvas/services.h"
#include "text_target.h"

namespace {

TEST(FontServices, TheScoreLabelTextIsAboutFortySixPixelsAndThreeDigitsFitTheLabel) {
    // The image is twice as wide as the label's 64 columns, so ink that runs past the label still
    // lands in the image and is found.
    TextTarget target(128, 16, 14);
    ASSERT_TRUE(target.Ready());
    const int zero = target.Measure("Score: 0").width;
    const int threeDigits = target.Measure("Score: 999").width;
    std::cout << "width of 'Score: 0': " << zero << ", of 'Score: 999': " << threeDigits << "\n";
    EXPECT_GE(zero, 45);
    EXPECT_LE(zero, 48);
    EXPECT_LT(threeDigits, 64);

    // Drawn into a wider image, no glyph pixel of three digits reaches past the label's 64 pixels.
    target.Draw(0, 0, "Score: 999");
    // Some ink has to be there first, or the bound on the last ink column would say nothing about
    // the digits.
    EXPECT_EQ(target.FirstInkColumn() >= 0, true);
    EXPECT_LT(target.LastInkColumn(), 64);
}

TEST(FontServices, TheLineHeightIsTheCellHeightAlsoForAnEmptyRun) {
    for (int cellHeight : {14, 16, 64}) {
        TextTarget target(8, 8, cellHeight);
        ASSERT_TRUE(target.Ready());
        // The length goes in separately from the text; at 0 the width is 0 while the height still
        // comes from the font.
        const TextExtent empty = MeasureTextRun(target.Context(), "", 0);
        EXPECT_EQ(empty.width, 0);
        EXPECT_EQ(empty.height, cellHeight);
        EXPECT_EQ(MeasureTextRun(target.Context(), "Ag", 2).height, cellHeight);
    }
}

TEST(FontServices, ADigitOfTheTileFontIsThirtyTwoPixelsWide) {
    TextTarget target(8, 8, 64);
    ASSERT_TRUE(target.Ready());
    for (const char* digit : {"1", "2", "3", "4", "5"}) {
        // Equal advances keep every tile digit in the same place when it is centred.
        EXPECT_EQ(target.Measure(digit).width, 32) << digit;
    }
}

TEST(FontServices, ARunPaintsItsCellsWhiteAndItsGlyphsInTheTextColor) {
    TextTarget target(64, 24, 16, MakeTextColor(10, 20, 30));
    ASSERT_TRUE(target.Ready());
    const int width = target.Measure("HIH").width;
    target.Draw(5, 3, "HIH");

    bool fullColor = false;
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 64; ++x) {
            // The cell is half open: with the run drawn at (5, 3) and 16 rows high, it covers rows
            // 3 to 18 and columns 5 to 4 + width. The image leaves a margin around it where stray
            // writes show.
            const bool inCell = x >= 5 && x < 5 + width && y >= 3 && y < 3 + 16;
            if (!inCell) {
                EXPECT_TRUE(target.IsUntouched(x, y)) << "outside the cell at " << x << ", " << y;
                continue;
            }
            const uint8_t* pixel = target.At(x, y);
            // Bytes blue, green, red: the color's own components, or blends of them with white.
            fullColor = fullColor || (pixel[0] == 30 && pixel[1] == 20 && pixel[2] == 10);
            // Blending with white can only raise a component, so no byte may fall below the text
            // color's own 30, 20 and 10.
            EXPECT_TRUE(pixel[0] >= 30 && pixel[1] >= 20 && pixel[2] >= 10)
                << "not a blend of the color with white at " << x << ", " << y;
        }
    }
    EXPECT_TRUE(fullColor) << "no pixel fully in the text color";
    // The capitals stand on the baseline at the cell's ascent: ink from the cap height down to
    // row 3 + 13 (ascent 16 * 1854 / 2288 = 13), none in the descender rows below.
    bool inkOnLastBaselineRow = false;
    for (int x = 5; x < 5 + width; ++x) {
        inkOnLastBaselineRow = inkOnLastBaselineRow || target.IsInk(x, 3 + 12);
        EXPECT_FALSE(target.IsInk(x, 3 + 13)) << "ink below the baseline at " << x;
    }
    EXPECT_TRUE(inkOnLastBaselineRow);
}

TEST(FontServices, JustificationWidensTheBlanksOfTheNextRunOnly) {
    TextTarget plain(96, 16, 14);
    TextTarget justified(96, 16, 14);
    ASSERT_TRUE(plain.Ready() && justified.Ready());
    plain.Draw(0, 0, "a b c");
    JustifyNextRun(justified.Context(), 7, 2);
    justified.Draw(0, 0, "a b c");
    JustifyNextRun(justified.Context(), 0, 0);

    const int width = plain.Measure("a b c").width;
    // The plain cell ends at column width - 1, so width + 6 is the last of the 7 added columns.
    EXPECT_TRUE(justified.IsWhite(width + 6, 0)) << "the cell box grows by the extra pixels";
    EXPECT_FALSE(plain.IsWhite(width + 6, 0));
    // The first blank takes 4 pixels (7 / 2 and the remainder), the second 3.
    EXPECT_EQ(justified.FirstInkColumn(), plain.FirstInkColumn());
    EXPECT_EQ(justified.LastInkColumn(), plain.LastInkColumn() + 7);
    const int bStart = plain.Measure("a ").width;
    const int cStart = plain.Measure("a b ").width;
    for (int y = 0; y < 16; ++y) {
        // The columns from bStart up to cStart hold the b and the blank after it. Only the first
        // blank lies before them, hence the shift by 4 and not by 7.
        for (int x = bStart; x < cStart; ++x) {
            EXPECT_EQ(plain.IsInk(x, y), justified.IsInk(x + 4, y)) << "b at " << x << ", " << y;
        }
    }
    // Measurement ignores justification.
    JustifyNextRun(justified.Context(), 7, 2);
    // The 7 extra pixels are set at this point, yet the width equals that of the plain target.
    EXPECT_EQ(justified.Measure("a b c").width, width);
}

TEST(FontServices, DrawingIsClippedToTheImage) {
    TextTarget clipped(16, 8, 14);
    TextTarget whole(48, 24, 14);
    ASSERT_TRUE(clipped.Ready() && whole.Ready());
    // The negative origin cuts off the first 6 columns and 5 rows of the run, and the 14-row cell
    // also passes the bottom of the 8-row image.
    clipped.Draw(-6, -5, "HIH");
    whole.Draw(0, 0, "HIH");
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Pixel (0, 0) here is pixel (6, 5) of the whole run; all four bytes must match.
            EXPECT_EQ(std::memcmp(clipped.At(x, y), whole.At(x + 6, y + 5), 4), 0)
                << "at " << x << ", " << y;
        }
    }
}

TEST(FontServices, AFaceIsFoundForArialAndNoFontForAZeroHeight) {
    Font* font = CreateTextFont("Arial", 0);
    EXPECT_EQ(font, nullptr);
    font = CreateTextFont("Arial", 14);
    EXPECT_NE(font, nullptr);
    DeleteTextFont(font);
}

TEST(ImageServices, AnImageIsZeroAndNoneIsMadeOfNoPixels) {
    uint8_t* pixels = nullptr;
    Image* image = CreateImage(3, 2, &pixels);
    ASSERT_NE(image, nullptr);
    // Four bytes a pixel: all 24 bytes of the 3 by 2 image are looked at.
    for (int i = 0; i < 3 * 2 * 4; ++i) {
        EXPECT_EQ(pixels[i], 0);
    }
    DeleteImage(image);
    // Either side being zero is enough to get null, so there is no image to delete afterwards.
    EXPECT_EQ(CreateImage(0, 4, &pixels), nullptr);
    EXPECT_EQ(CreateImage(4, 0, &pixels), nullptr);
}

}  // namespace
