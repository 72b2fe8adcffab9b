// Real text rendered into canvases: the color-keyed copy keeps only glyph pixels, in the drawing
// services' byte order, over whatever the canvas was filled with.
#include <algorithm>

#include "canvas_fixture.h"

namespace {

struct InkBounds {
    int count = 0;
    int left = 1 << 30;
    int right = -1;
    int bottomRow = 1 << 30;
    int topRow = -1;
};

// Bounds of the pixels that differ from the fill.
InkBounds InkOf(const TextureCanvas& canvas, Bytes fill) {
    InkBounds ink;
    for (int row = 0; row < canvas.height; ++row) {
        for (int column = 0; column < canvas.width; ++column) {
            if (CanvasBytes(canvas, column, row) == fill) {
                continue;
            }
            ++ink.count;
            ink.left = std::min(ink.left, column);
            ink.right = std::max(ink.right, column);
            ink.bottomRow = std::min(ink.bottomRow, row);
            ink.topRow = std::max(ink.topRow, row);
        }
    }
    return ink;
}

class RenderTextTest : public CanvasTest {
protected:
    void Make(int width, int height, int cellHeight, TextColor color, Bytes fill) {
        ASSERT_TRUE(canvas.CreateBlank(width, height));
        FillCanvas(canvas, fill[0], fill[1], fill[2]);
        canvas.font = CreateTextFont("Arial", cellHeight);
        ASSERT_NE(canvas.font, nullptr);
        SetTextColor(canvas.dc, color);
    }
    void TearDown() override {
        ReleaseCanvas(canvas);
        CanvasTest::TearDown();
    }
    TextureCanvas canvas{};
};

// The score label: every changed pixel is the text color RGB(0, 0, 255) in blue, green, red order
// (bytes 255, 0, 0) or its blend with the white cell (255, v, v); glyphs sit in the label's top
// rows and inside its 64 columns.
TEST_F(RenderTextTest, TheScoreLabelGetsOnlyGlyphPixelsInTheServicesByteOrder) {
    Make(64, 16, 14, MakeTextColor(0, 0, 255), WhiteBytes);
    canvas.RenderText(TextBlock{"Score: 999"}, AlignLeft);

    bool fullColor = false;
    for (int row = 0; row < 16; ++row) {
        for (int column = 0; column < 64; ++column) {
            const Bytes pixel = CanvasBytes(canvas, column, row);
            if (pixel == WhiteBytes) {
                continue;
            }
            EXPECT_EQ(pixel[0], 255) << column << ", " << row;
            EXPECT_EQ(pixel[1], pixel[2]) << column << ", " << row;
            EXPECT_EQ(pixel[3], 255);
            fullColor = fullColor || pixel == Bytes{255, 0, 0, 255};
        }
    }
    EXPECT_TRUE(fullColor);
    const InkBounds ink = InkOf(canvas, WhiteBytes);
    EXPECT_GT(ink.count, 60);
    EXPECT_LE(ink.left, 1);
    EXPECT_GT(ink.right, 50);
    EXPECT_LT(ink.right, 63);
    // Device rows 0 to 13 are memory rows 15 down to 2: the line's cell, its ink above the
    // descender rows.
    EXPECT_GE(ink.bottomRow, 2);
}

TEST_F(RenderTextTest, ATileDigitIsNearBlackCentredWithALightFringe) {
    Make(64, 64, 64, MakeTextColor(1, 0, 0), {0, 0, 136, 255});
    canvas.RenderText(TextBlock{"3"}, AlignCenter);

    const Bytes fill{0, 0, 136, 255};
    bool nearBlack = false;
    for (int row = 0; row < 64; ++row) {
        for (int column = 0; column < 64; ++column) {
            const Bytes pixel = CanvasBytes(canvas, column, row);
            if (pixel == fill) {
                continue;
            }
            nearBlack = nearBlack || pixel == Bytes{0, 0, 1, 255};
            // Edge pixels blend the digit color with the white cell, not with the fill.
            EXPECT_EQ(pixel[0], pixel[1]) << column << ", " << row;
            EXPECT_GE(pixel[2], pixel[1]) << column << ", " << row;
        }
    }
    EXPECT_TRUE(nearBlack);
    // The 32-pixel advance starts at x = 15; the glyph's ink is centred within a few pixels.
    const InkBounds ink = InkOf(canvas, fill);
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 31.0, 3.0);
    EXPECT_GE(ink.left, 15);
    EXPECT_LE(ink.right, 15 + 32);
}

TEST_F(RenderTextTest, PureBlackTextNeverReachesTheCanvas) {
    Make(64, 64, 64, MakeTextColor(0, 0, 0), {255, 0, 0, 255});
    canvas.RenderText(TextBlock{"3"}, AlignCenter);
    // Only the anti-aliased edge greys differ from the fill; the full-coverage black is keyed out.
    for (int row = 0; row < 64; ++row) {
        for (int column = 0; column < 64; ++column) {
            const Bytes pixel = CanvasBytes(canvas, column, row);
            EXPECT_FALSE(pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 0) << column << ", " << row;
        }
    }
}

TEST_F(RenderTextTest, TheMessageIsCentredInItsLabel) {
    Make(256, 16, 16, MakeTextColor(255, 0, 0), WhiteBytes);
    canvas.RenderText(TextBlock{"Congratulations!"}, AlignCenter);
    const InkBounds ink = InkOf(canvas, WhiteBytes);
    ASSERT_GT(ink.count, 100);
    EXPECT_NEAR(ink.left, 255 - ink.right, 4);
}

TEST_F(RenderTextTest, RenderingAgainAfterAFillShowsOnlyTheNewText) {
    Make(64, 16, 14, MakeTextColor(0, 0, 255), WhiteBytes);
    canvas.RenderText(TextBlock{"Score: 888"}, AlignLeft);
    FillCanvas(canvas, 255, 255, 255);
    canvas.RenderText(TextBlock{"Score: 1"}, AlignLeft);
    const TextureImage second = CanvasImage(canvas);

    TextureCanvas fresh{};
    ASSERT_TRUE(fresh.CreateBlank(64, 16));
    FillCanvas(fresh, 255, 255, 255);
    fresh.font = CreateTextFont("Arial", 14);
    SetTextColor(fresh.dc, MakeTextColor(0, 0, 255));
    fresh.RenderText(TextBlock{"Score: 1"}, AlignLeft);
    EXPECT_EQ(second.rgba, CanvasImage(fresh).rgba);
    ReleaseCanvas(fresh);
}

}  // namespace
