// The fixed colours of the tile values: GL colour, text colour and canvas fill colour.
#pragma once

#include <cstdint>

#include "common/text_color.h"

struct FillColor {
    uint8_t red;
    uint8_t green;
    uint8_t blue;
};

// Makes the value's GL colour current and returns its text colour; needs a current GL context.
// Values outside 1 to 5 leave the GL colour unchanged and return 0.
TextColor SelectTileColor(int value);

// The bytes written into every pixel of the value's tile canvas; black outside 1 to 5.
FillColor TileFillColor(int value);
