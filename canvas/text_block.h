// A block of text laid out in lines broken at blanks, placed in a box by an alignment.
#pragma once

#include "canvas/services.h"

enum TextAlign : int { AlignLeft = 0, AlignRight = 1, AlignCenter = 2, AlignJustify = 3 };

// Device pixels with y downwards; the width is right - left.
struct TextBox {
    int left;
    int top;
    int right;
    int bottom;
};

// What the layout needs from whatever draws the text: run measurement, justification of the next
// run and drawing a run with its top-left cell corner at (x, y).
struct TextDevice {
    void* target;
    TextExtent (*measure)(void* target, const char* text, int length);
    void (*justify)(void* target, int extra, int breaks);
    void (*draw)(void* target, int x, int y, const char* text, int length);
};

// The text device of a drawing context of the services.
TextDevice ContextTextDevice(DrawingContext* context);

struct TextBlock {
    // NUL-terminated single-byte characters; only the blank separates words.
    const char* text;

    // One line per pass; a word wider than the box is cut, and the last line may reach past the
    // box's right edge by its last character.
    void DrawWrapped(const TextDevice& device, TextBox box, TextAlign align) const;
};
