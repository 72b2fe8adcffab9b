// The colors of the tile values: GL color, text color, canvas fill color and digit color, from the
// palette chosen at start.
#pragma once

#include <cstdint>

#include "common/text_color.h"

// Each component from 0 to 1, as glColor3f takes it.
struct GlColor {
    float red;
    float green;
    float blue;
};

struct FillColor {
    uint8_t red;
    uint8_t green;
    uint8_t blue;
};

struct TileColor {
    // For a base quad under the tile's texture.
    GlColor gl;
    // The text color that shows on screen in the value's fill color (the score label is drawn in
    // value 1's).
    TextColor text;
};

// The two palettes a player can choose: today's colors, and one whose digits read clearly against
// their fills and whose fills stay apart for colour-blind players too.
enum class TilePalette { Classic, Clear };

// The palette of every color below from now on; Classic until chosen. Chosen at start, before the
// start-up build takes the tiles' colors.
void UseTilePalette(TilePalette palette);

// The value's GL and text colors, a lookup only; black and 0 outside 1 to 5.
TileColor SelectTileColor(int value);

// The bytes written into every pixel of the value's tile canvas; black outside 1 to 5.
FillColor TileFillColor(int value);

// The text color of the value's digit; 0 outside 1 to 5.
TextColor TileDigitColor(int value);

// A tile that steady marks show shows in negative: its fill is the color its digit shows in, and
// its digit shows in its fill's color, so that it reads exactly as well as unmarked. Black and 0
// outside 1 to 5.
FillColor MarkedFillColor(int value);
TextColor MarkedDigitColor(int value);
