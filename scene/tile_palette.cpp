// The fixed colors of the tile values 1 to 5.
#include "scene/tile_palette.h"

#include "game/rules.h"

namespace {

// Text pixels reach the screen with red and blue exchanged, so each text color is the fill color
// with its red and blue swapped.
struct TileColors {
    TileColor color;
    FillColor fill;
};

constexpr TileColors tileColors[HighestTileValue] = {
    {{{1.0f, 0.0f, 0.0f}, MakeTextColor(0, 0, 255)}, {255, 0, 0}},
    {{{0.0f, 0.8f, 0.0f}, MakeTextColor(0, 170, 0)}, {0, 170, 0}},
    {{{0.0f, 0.0f, 0.6f}, MakeTextColor(136, 0, 0)}, {0, 0, 136}},
    {{{1.0f, 0.8f, 0.0f}, MakeTextColor(0, 170, 255)}, {255, 170, 0}},
    {{{0.0f, 0.8f, 0.6f}, MakeTextColor(136, 170, 0)}, {0, 170, 136}},
};

TilePalette chosenPalette = TilePalette::Classic;

bool IsTileValue(int value) {
    return value >= 1 && value <= HighestTileValue;
}

}  // namespace

void UseTilePalette(TilePalette palette) {
    chosenPalette = palette;
}

TileColor SelectTileColor(int value) {
    if (!IsTileValue(value)) {
        return {{0.0f, 0.0f, 0.0f}, 0};
    }
    return tileColors[value - 1].color;
}

FillColor TileFillColor(int value) {
    if (!IsTileValue(value)) {
        return {0, 0, 0};
    }
    return tileColors[value - 1].fill;
}
