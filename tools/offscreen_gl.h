// An offscreen 640 by 480 OpenGL context in the calling process (Mesa's OSMesa), with pixel
// read-back.
#pragma once

#include <cstdint>

struct Rgb {
    uint8_t red;
    uint8_t green;
    uint8_t blue;
    bool operator==(const Rgb&) const = default;
};

// Makes a new RGBA context with a 16-bit depth buffer current, drawing into a buffer of the given
// size; replaces (and destroys) any context made before. False when OSMesa cannot make one.
bool CreateOffscreenContext(int width = 640, int height = 480);
void DestroyOffscreenContext();

// The color at (x, y) of the frame, origin at the bottom-left as in the scene; finishes drawing
// first.
Rgb ReadPixel(int x, int y);
// The whole frame as rows of RGBA bytes, bottom row first; the buffer stays valid until the context
// is destroyed.
const uint8_t* FrameBuffer();
int FrameWidth();
int FrameHeight();
