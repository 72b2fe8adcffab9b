// The colors of the tile values 1 to 5 in the two palettes.
#include "scene/tile_palette.h"

#include "game/rules.h"

namespace {

struct TileColors {
    GlColor gl;
    FillColor fill;
    // The digit's text color, as the drawing services take it.
    TextColor digit;
};

// Text pixels reach the screen with red and blue exchanged, so the text color that shows in a
// fill color is that color with its red and blue swapped.
constexpr TextColor ShownAsText(FillColor fill) {
    return MakeTextColor(fill.blue, fill.green, fill.red);
}

// The color a text color shows in on screen.
constexpr FillColor ShownColorOf(TextColor text) {
    return {static_cast<uint8_t>(text >> 16), static_cast<uint8_t>(text >> 8),
            static_cast<uint8_t>(text)};
}

// Near black and near white: pure black or white glyph pixels would be keyed out with the text
// image's untouched background and its white cell.
constexpr TextColor DarkDigit = MakeTextColor(1, 0, 0);
constexpr TextColor LightDigit = MakeTextColor(254, 254, 254);

constexpr TileColors classicColors[HighestTileValue] = {
    {{1.0f, 0.0f, 0.0f}, {255, 0, 0}, DarkDigit},    // red
    {{0.0f, 0.8f, 0.0f}, {0, 170, 0}, DarkDigit},    // green
    {{0.0f, 0.0f, 0.6f}, {0, 0, 136}, DarkDigit},    // navy
    {{1.0f, 0.8f, 0.0f}, {255, 170, 0}, DarkDigit},  // orange
    {{0.0f, 0.8f, 0.6f}, {0, 170, 136}, DarkDigit},  // teal
};

// Five colors of Paul Tol's "sunset" scheme, which stays apart for colour-blind eyes, each with
// the digit of the higher contrast; value 1 is dark so that the score label reads on white. The GL
// color is the fill itself.
constexpr TileColors clearColors[HighestTileValue] = {
    {{0xA5 / 255.0f, 0x00 / 255.0f, 0x26 / 255.0f}, {0xA5, 0x00, 0x26}, LightDigit},  // dark red
    {{0xEA / 255.0f, 0xEC / 255.0f, 0xCC / 255.0f}, {0xEA, 0xEC, 0xCC}, DarkDigit},   // pale yellow
    {{0x36 / 255.0f, 0x4B / 255.0f, 0x9A / 255.0f}, {0x36, 0x4B, 0x9A}, LightDigit},  // dark blue
    {{0xFD / 255.0f, 0xB3 / 255.0f, 0x66 / 255.0f}, {0xFD, 0xB3, 0x66}, DarkDigit},   // orange
    {{0x6E / 255.0f, 0xA6 / 255.0f, 0xCD / 255.0f}, {0x6E, 0xA6, 0xCD}, DarkDigit},   // light blue
};

const TileColors* chosenColors = classicColors;

bool IsTileValue(int value) {
    return value >= 1 && value <= HighestTileValue;
}

}  // namespace

void UseTilePalette(TilePalette palette) {
    chosenColors = palette == TilePalette::Clear ? clearColors : classicColors;
}

TileColor SelectTileColor(int value) {
    if (!IsTileValue(value)) {
        return {{0.0f, 0.0f, 0.0f}, 0};
    }
    const TileColors& colors = chosenColors[value - 1];
    return {colors.gl, ShownAsText(colors.fill)};
}

FillColor TileFillColor(int value) {
    if (!IsTileValue(value)) {
        return {0, 0, 0};
    }
    return chosenColors[value - 1].fill;
}

TextColor TileDigitColor(int value) {
    if (!IsTileValue(value)) {
        return 0;
    }
    return chosenColors[value - 1].digit;
}

FillColor MarkedFillColor(int value) {
    if (!IsTileValue(value)) {
        return {0, 0, 0};
    }
    return ShownColorOf(chosenColors[value - 1].digit);
}

TextColor MarkedDigitColor(int value) {
    return SelectTileColor(value).text;
}
