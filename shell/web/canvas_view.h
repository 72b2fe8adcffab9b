// The game's canvas on the page: its backing store sized to its CSS size times the device pixel
// ratio, so that the scene is sharp on high-density screens, and the scene letterboxed in it.
#pragma once

// The canvas's element, as html5.h names its targets.
constexpr const char* GameCanvas = "#game";

// Sizes the backing store to the canvas's CSS size times the device pixel ratio and letterboxes
// the scene's viewport in it; false when both were already so.
bool FitCanvasToPage();

// The backing store's size in pixels.
int DrawableWidth();
int DrawableHeight();

// How many backing-store pixels one CSS pixel of the canvas spans.
double PixelsPerCssPixel();
