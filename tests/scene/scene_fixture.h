// The render tests' fixture: a fresh offscreen context with the scene set up, rules state reset,
// textures made from plain colors, and probes of the frame at the scene's layout.
#pragma once

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <ostream>
#include <vector>

#include "scene/renderer.h"
#include "tools/offscreen_gl.h"

constexpr Rgb White{255, 255, 255};

inline std::ostream& operator<<(std::ostream& out, Rgb color) {
    return out << "(" << int{color.red} << ", " << int{color.green} << ", " << int{color.blue}
               << ")";
}

// A rectangle of whole pixels, left and bottom included, right and top excluded; a quad with
// integer corners covers exactly these pixels.
struct PixelRect {
    int left;
    int bottom;
    int right;
    int top;
    bool Contains(int x, int y) const { return x >= left && x < right && y >= bottom && y < top; }
};

// The tile quad of a cell, one unit inside the 30 by 30 cell on every side.
constexpr PixelRect TileRect(int row, int col) {
    return {171 + 30 * col, 361 - 30 * row, 199 + 30 * col, 389 - 30 * row};
}

constexpr PixelRect TitleRect{192, 176, 448, 304};
constexpr PixelRect ScoreRect{170, 0, 298, 16};
constexpr PixelRect GameOverRect{192, 208, 448, 272};
constexpr PixelRect MessageRect{192, 192, 448, 208};

// Colors of the test textures: none is white, black or a palette color.
constexpr Rgb TileTextureColor(int value) {
    return {static_cast<uint8_t>(40 * value), static_cast<uint8_t>(250 - 40 * value), 128};
}
constexpr Rgb ScoreColor{90, 30, 160};
constexpr Rgb GameOverColor{30, 160, 90};
constexpr Rgb MessageColor{160, 90, 30};
constexpr Rgb TitleColor{200, 60, 220};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(CreateOffscreenContext());
        InitializeScene();
        std::memset(board, 0, sizeof board);
        std::memset(clearMarks, 0, sizeof clearMarks);
        piece[0] = {1, LinkRight};
        piece[1] = {2, LinkRight};
        piece[2] = {3, LinkDown};
        pieceColumn = 0;
        clearing = false;
        deadline = {};
        gameState = StatePlaying;
        ForgetTextures();
    }

    void TearDown() override {
        DestroyOffscreenContext();
        ForgetTextures();
    }

    static void ForgetTextures() {
        std::memset(tileTexture, 0, sizeof tileTexture);
        scoreTexture = 0;
        gameOverTexture = 0;
        messageTexture = 0;
        titleTexture = 0;
        helpTexture = 0;
    }

    // A texture of width by height texels, RGBA bytes, first row at the bottom; sampled nearest,
    // without mipmaps, so every texel shows in its exact color.
    static unsigned int MakeTexture(int width, int height, const std::vector<uint8_t>& rgba) {
        GLuint name = 0;
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     rgba.data());
        glBindTexture(GL_TEXTURE_2D, 0);
        return name;
    }

    static unsigned int MakeSolidTexture(Rgb color, uint8_t alpha = 255) {
        return MakeTexture(1, 1, {color.red, color.green, color.blue, alpha});
    }

    static void MakeTileTextures() {
        for (int value = 1; value <= HighestTileValue; ++value) {
            tileTexture[value - 1] = MakeSolidTexture(TileTextureColor(value));
        }
    }

    static void MakeLabelTextures() {
        scoreTexture = MakeSolidTexture(ScoreColor);
        gameOverTexture = MakeSolidTexture(GameOverColor);
        messageTexture = MakeSolidTexture(MessageColor);
        titleTexture = MakeSolidTexture(TitleColor);
    }

    static Rgb CentreOf(const PixelRect& rect) {
        return ReadPixel((rect.left + rect.right) / 2, (rect.bottom + rect.top) / 2);
    }

    static void ExpectFilled(const PixelRect& rect, Rgb color) {
        for (int y = rect.bottom; y < rect.top; ++y) {
            for (int x = rect.left; x < rect.right; ++x) {
                if (!(ReadPixel(x, y) == color)) {
                    ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << ReadPixel(x, y)
                                  << ", expected " << color;
                    return;
                }
            }
        }
    }

    // Every pixel of the rectangle has the color, and none of the pixels just outside its four
    // edges (at their middles) has it.
    static void ExpectFilledExactly(const PixelRect& rect, Rgb color) {
        ExpectFilled(rect, color);
        const int middleX = (rect.left + rect.right) / 2;
        const int middleY = (rect.bottom + rect.top) / 2;
        const int outside[][2] = {{rect.left - 1, middleY},
                                  {rect.right, middleY},
                                  {middleX, rect.bottom - 1},
                                  {middleX, rect.top}};
        for (const auto& point : outside) {
            if (point[0] >= 0 && point[0] < FrameWidth() && point[1] >= 0 &&
                point[1] < FrameHeight()) {
                EXPECT_FALSE(ReadPixel(point[0], point[1]) == color)
                    << "the quad reaches pixel (" << point[0] << ", " << point[1] << ")";
            }
        }
    }
};

// The grid's smooth lines without blending darken the two pixels either side of each line's
// coordinate (Mesa puts a line at x = 170 on columns 169 and 170): a line at L may show in pixel
// L - 1, L or both, and nowhere else.
inline bool IsDark(Rgb color) {
    return color.red < 64 && color.green < 64 && color.blue < 64;
}

inline bool OnGridLine(int x, int y) {
    if (x < 169 || x > 470 || y < 89 || y > 390) {
        return false;
    }
    return (x - 169) % 30 <= 1 || (y - 89) % 30 <= 1;
}

// All 22 lines are there: each line is dark at the middle of every cell edge along it, except
// where a quad drawn later covers it.
inline void ExpectGridLines(std::initializer_list<PixelRect> covering = {}) {
    const auto covered = [covering](int x, int y) {
        for (const PixelRect& quad : covering) {
            if (quad.Contains(x, y)) {
                return true;
            }
        }
        return false;
    };
    for (int k = 0; k <= 10; ++k) {
        const int line = 170 + 30 * k;
        for (int j = 0; j < 10; ++j) {
            const int along = 105 + 30 * j;
            EXPECT_TRUE(covered(line, along) || IsDark(ReadPixel(line - 1, along)) ||
                        IsDark(ReadPixel(line, along)))
                << "vertical line " << k << " missing at y " << along;
            const int across = 185 + 30 * j;
            const int row = 90 + 30 * k;
            EXPECT_TRUE(covered(across, row) || IsDark(ReadPixel(across, row - 1)) ||
                        IsDark(ReadPixel(across, row)))
                << "horizontal line " << k << " missing at x " << across;
        }
    }
}

// Outside the given quads the frame holds nothing but the grid lines on white.
inline void ExpectOnlyGridOutside(std::initializer_list<PixelRect> quads) {
    for (int y = 0; y < FrameHeight(); ++y) {
        for (int x = 0; x < FrameWidth(); ++x) {
            bool inQuad = false;
            for (const PixelRect& quad : quads) {
                inQuad = inQuad || quad.Contains(x, y);
            }
            const Rgb color = ReadPixel(x, y);
            if (!inQuad && !(color == White) && !(OnGridLine(x, y) && IsDark(color))) {
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << color
                              << ", neither white nor a grid line";
                return;
            }
        }
    }
}
