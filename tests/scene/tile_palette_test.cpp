// The classic palette: each value's GL color, text color, fill color and digit color, and values
// it has no color for.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include "scene/tile_palette.h"
#include "scene_fixture.h"

namespace {

struct PaletteCase {
    int value;
    GlColor gl;
    TextColor text;
    FillColor fill;
    TextColor digit;
};

constexpr TextColor NearBlack = MakeTextColor(1, 0, 0);

const PaletteCase paletteCases[] = {
    {1, {1.0f, 0.0f, 0.0f}, MakeTextColor(0, 0, 255), {255, 0, 0}, NearBlack},
    {2, {0.0f, 0.8f, 0.0f}, MakeTextColor(0, 170, 0), {0, 170, 0}, NearBlack},
    {3, {0.0f, 0.0f, 0.6f}, MakeTextColor(136, 0, 0), {0, 0, 136}, NearBlack},
    {4, {1.0f, 0.8f, 0.0f}, MakeTextColor(0, 170, 255), {255, 170, 0}, NearBlack},
    {5, {0.0f, 0.8f, 0.6f}, MakeTextColor(136, 170, 0), {0, 170, 136}, NearBlack},
    {0, {0.0f, 0.0f, 0.0f}, 0, {0, 0, 0}, 0},
    {-1, {0.0f, 0.0f, 0.0f}, 0, {0, 0, 0}, 0},
    {6, {0.0f, 0.0f, 0.0f}, 0, {0, 0, 0}, 0},
};

void CurrentColor(GLfloat rgb[3]) {
    GLfloat rgba[4] = {};
    glGetFloatv(GL_CURRENT_COLOR, rgba);
    rgb[0] = rgba[0];
    rgb[1] = rgba[1];
    rgb[2] = rgba[2];
}

using TilePaletteTest = SceneTest;

// Values outside 1 to 5 have black and text color 0. The palette is a lookup only: the GL color
// stays as it was.
TEST_F(TilePaletteTest, EachValueGivesItsGlTextAndFillColorsAndLeavesTheGlColorAlone) {
    for (const PaletteCase& entry : paletteCases) {
        SCOPED_TRACE(::testing::Message() << "value " << entry.value);
        glColor3f(0.25f, 0.5f, 0.75f);
        const TileColor color = SelectTileColor(entry.value);
        EXPECT_EQ(color.gl.red, entry.gl.red);
        EXPECT_EQ(color.gl.green, entry.gl.green);
        EXPECT_EQ(color.gl.blue, entry.gl.blue);
        EXPECT_EQ(color.text, entry.text);
        const FillColor fill = TileFillColor(entry.value);
        EXPECT_EQ(fill.red, entry.fill.red);
        EXPECT_EQ(fill.green, entry.fill.green);
        EXPECT_EQ(fill.blue, entry.fill.blue);
        EXPECT_EQ(TileDigitColor(entry.value), entry.digit);
        GLfloat current[3];
        CurrentColor(current);
        EXPECT_EQ(current[0], 0.25f);
        EXPECT_EQ(current[1], 0.5f);
        EXPECT_EQ(current[2], 0.75f);
    }
}

// Text reaches the screen with red and blue exchanged, so a tile's digit and score text show in
// exactly the tile's fill color, in both palettes.
TEST_F(TilePaletteTest, TextColorWithRedAndBlueExchangedIsTheFillColor) {
    for (const TilePalette palette : {TilePalette::Classic, TilePalette::Clear}) {
        UseTilePalette(palette);
        for (int value = 1; value <= HighestTileValue; ++value) {
            SCOPED_TRACE(::testing::Message() << "value " << value);
            const TextColor text = SelectTileColor(value).text;
            const FillColor fill = TileFillColor(value);
            EXPECT_EQ(text, MakeTextColor(fill.blue, fill.green, fill.red));
        }
    }
    UseTilePalette(TilePalette::Classic);
}

}  // namespace
