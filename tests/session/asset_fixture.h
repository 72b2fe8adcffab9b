// The start-up build tests' fixture: a fresh offscreen context, the key array the rules refer to,
// and the labels as a canvas of their own would show a given text.
#pragma once

#include <cstring>
#include <vector>

#include "canvas_fixture.h"
#include "game/rules.h"
#include "scene/tile_palette.h"
#include "session/asset_build.h"

inline KeyState keyState;

inline int CountTexels(const TextureImage& image, Bytes bytes) {
    int count = 0;
    for (int row = 0; row < image.height; ++row) {
        for (int column = 0; column < image.width; ++column) {
            count += image.At(column, row) == bytes;
        }
    }
    return count;
}

inline bool AllTexels(unsigned int texture, Bytes bytes) {
    const TextureImage image = ReadTexture(texture);
    return CountTexels(image, bytes) == image.width * image.height;
}

// The textures of one start-up build: the score label, the five tiles and their five marked looks,
// the message, the game-over picture, the title and the help picture.
constexpr int BuiltTextures = 15;

// Texture names alive in the current context, among the first hundred.
inline int LiveTextures() {
    int live = 0;
    for (unsigned int name = 1; name <= 100; ++name) {
        live += glIsTexture(name) ? 1 : 0;
    }
    return live;
}

// The pixels of a white label of the given size and font with the text rendered in it.
inline std::vector<uint8_t> LabelShowing(int width, int height, int cellHeight, TextColor color,
                                         const char* text, TextAlign align) {
    TextureCanvas canvas{};
    EXPECT_TRUE(canvas.CreateBlank(width, height));
    FillCanvas(canvas, 255, 255, 255);
    canvas.font = CreateTextFont("Arial", cellHeight);
    SetTextColor(canvas.dc, color);
    canvas.RenderText(TextBlock{text}, align);
    std::vector<uint8_t> pixels = CanvasImage(canvas).rgba;
    ReleaseCanvas(canvas);
    return pixels;
}

inline std::vector<uint8_t> ScoreLabelShowing(const char* text) {
    return LabelShowing(128, 16, 14, MakeTextColor(0, 0, 255), text, AlignLeft);
}

inline std::vector<uint8_t> MessageLabelShowing(const char* text) {
    return LabelShowing(256, 16, 16, MakeTextColor(255, 0, 0), text, AlignCenter);
}

class AssetBuildTest : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        std::memset(keyState, 0, sizeof keyState);
        std::memset(board, 0, sizeof board);
        std::memset(clearMarks, 0, sizeof clearMarks);
        score = 0;
        clearing = false;
    }
};
