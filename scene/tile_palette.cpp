// The fixed colors of the tile values 1 to 5.
#include "scene/tile_palette.h"

#include "game/rules.h"

namespace {

struct TileColors {
    GlColor gl;
    // Text pixels reach the screen with red and blue exchanged, so each text color is the fill
    // color with its red and blue swapped.
    TextColor text;
    FillColor fill;
};

constexpr TileColors tileColors[HighestTileValue] = {
    {{1.0f, 0.0f, 0.0f}, MakeTextColor(0, 0, 255), {255, 0, 0}},
    {{0.0f, 0.8f, 0.0f}, MakeTextColor(0, 170, 0), {0, 170, 0}},
    {{0.0f, 0.0f, 0.6f}, MakeTextColor(136, 0, 0), {0, 0, 136}},
    {{1.0f, 0.8f, 0.0f}, MakeTextColor(0, 170, 255), {255, 170, 0}},
    {{0.0f, 0.8f, 0.6f}, MakeTextColor(136, 170, 0), {0, 170, 136}},
};

bool IsTileValue(int value) {
    return value >= 1 && value <= HighestTileValue;
}

}  // namespace

GlColor TileGlColor(int value) {
    if (!IsTileValue(value)) {
        return {0.0f, 0.0f, 0.0f};
    }
    return tileColors[value - 1].gl;
}

TextColor TileTextColor(int value) {
    if (!IsTileValue(value)) {
        return 0;
    }
    return tileColors[value - 1].text;
}

FillColor TileFillColor(int value) {
    if (!IsTileValue(value)) {
        return {0, 0, 0};
    }
    return tileColors[value - 1].fill;
}
