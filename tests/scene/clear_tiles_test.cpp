// The clear tiles as drawn: every digit's contrast against its fill, and how far apart the five
// fills stay for normal and colour-blind vision, measured on the rendered pixels of a real frame.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <tuple>
#include <vector>

#include "color_science.h"
#include "game/rules.h"
#include "scene/blink.h"
#include "scene/renderer.h"
#include "scene/tile_palette.h"
#include "session/asset_build.h"

namespace {

constexpr TickMs Now = 50000;
constexpr int TileRow = 9;

struct PixelBox {
    int left;
    int bottom;
    int right;
    int top;
};

// The tile's face on screen: the cell less its one-pixel border.
PixelBox TileBox(int row, int col) {
    return {171 + 30 * col, 361 - 30 * row, 199 + 30 * col, 389 - 30 * row};
}

constexpr PixelBox ScoreLabelBox = {170, 0, 298, 16};

// The fill is the color most pixels show; the ink is the most frequent color among the pixels
// that stand out from it (a contrast of at least the square root of the highest), so that neither
// the edges blending into the fill nor those blending into the white behind the text count.
struct Measured {
    Rgb fill;
    Rgb ink;
    int inkPixels;
};

struct RgbOrder {
    bool operator()(Rgb a, Rgb b) const {
        return std::tie(a.red, a.green, a.blue) < std::tie(b.red, b.green, b.blue);
    }
};

using ColorCounts = std::map<Rgb, int, RgbOrder>;

Rgb MostFrequent(const ColorCounts& counts) {
    Rgb most{};
    int highest = 0;
    for (const auto& [color, count] : counts) {
        if (count > highest) {
            most = color;
            highest = count;
        }
    }
    return most;
}

Measured Measure(const PixelBox& box) {
    std::vector<Rgb> pixels;
    ColorCounts counts;
    for (int y = box.bottom; y < box.top; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            const uint8_t* p = FrameBuffer() + (y * FrameWidth() + x) * 4;
            pixels.push_back({p[0], p[1], p[2]});
            ++counts[pixels.back()];
        }
    }
    const Rgb fill = MostFrequent(counts);
    double highest = 1;
    for (const Rgb pixel : pixels) {
        highest = std::max(highest, ContrastRatio(pixel, fill));
    }
    ColorCounts inkCounts;
    for (const Rgb pixel : pixels) {
        if (ContrastRatio(pixel, fill) >= std::sqrt(highest)) {
            ++inkCounts[pixel];
        }
    }
    const Rgb ink = MostFrequent(inkCounts);
    return {fill, ink, inkCounts[ink]};
}

class ClearTilesTest : public testing::Test {
protected:
    KeyState keyState = {};

    void SetUp() override {
        ASSERT_TRUE(CreateOffscreenContext());
        UseTilePalette(TilePalette::Clear);
        UseBlinkStyle(BlinkStyle::Steady);
        ASSERT_TRUE(InitializeGame(keyState, 7));
        StartNewGame();
        std::memset(board, 0, sizeof board);
        std::memset(clearMarks, 0, sizeof clearMarks);
        clearing = false;
        std::memset(piece, 0, sizeof piece);
        for (int value = 1; value <= HighestTileValue; ++value) {
            board[CellIndex(TileRow, 2 * value - 2)] = value;
        }
    }

    void TearDown() override {
        UseTilePalette(TilePalette::Classic);
        UseBlinkStyle(BlinkStyle::Classic);
        DestroyOffscreenContext();
    }

    static Measured MeasureTile(int value) { return Measure(TileBox(TileRow, 2 * value - 2)); }

    // Every digit at 7:1 or more against its fill, in pixels enough to be a digit.
    static void ExpectDigitsRead() {
        DrawScene(Now);
        for (int value = 1; value <= HighestTileValue; ++value) {
            SCOPED_TRACE(::testing::Message() << "value " << value);
            const Measured tile = MeasureTile(value);
            EXPECT_GE(ContrastRatio(tile.ink, tile.fill), 7.0);
            EXPECT_GE(tile.inkPixels, 20);
        }
    }
};

TEST_F(ClearTilesTest, EveryDigitHasAContrastOfSevenAgainstItsFill) {
    ExpectDigitsRead();
}

TEST_F(ClearTilesTest, EveryTwoFillsStayTwentyApartForEveryVision) {
    DrawScene(Now);
    Rgb fills[HighestTileValue];
    for (int value = 1; value <= HighestTileValue; ++value) {
        fills[value - 1] = MeasureTile(value).fill;
    }
    for (const Vision vision : everyVision) {
        for (int first = 0; first < HighestTileValue; ++first) {
            for (int second = first + 1; second < HighestTileValue; ++second) {
                EXPECT_GE(DeltaE76(fills[first], fills[second], vision), 20.0)
                    << VisionName(vision) << ": values " << first + 1 << " and " << second + 1;
            }
        }
    }
}

// The score label is drawn in value 1's color on white.
TEST_F(ClearTilesTest, TheScoreLabelReadsOnWhite) {
    DrawScene(Now);
    const Measured label = Measure(ScoreLabelBox);
    EXPECT_EQ(label.fill, (Rgb{255, 255, 255}));
    EXPECT_GE(ContrastRatio(label.ink, label.fill), 4.5);
    // Its strokes are a pixel or two wide, so few pixels show the full color.
    EXPECT_GE(label.inkPixels, 3);
}

// Steady marks show the tiles in negative, whose digits read as well.
TEST_F(ClearTilesTest, MarkedDigitsStillHaveAContrastOfSeven) {
    for (int value = 1; value <= HighestTileValue; ++value) {
        clearMarks[CellIndex(TileRow, 2 * value - 2)] = true;
    }
    clearing = true;
    deadline = Deadline{Now - 500, BlinkMs};
    ExpectDigitsRead();
}

}  // namespace
