// Where the 640 by 480 scene goes in a drawable area of any size: as large as fits, centred, 4:3;
// and the view a new window starts with.
#pragma once

// A viewport in drawable pixels, origin at the bottom-left corner.
struct ViewportRect {
    int x;
    int y;
    int width;
    int height;
};

// The largest rectangle of the scene's 4:3 shape that fits the drawable area, centred in it; the
// rest of the area shows as bars in the clear color. An empty area gives an empty rectangle.
ViewportRect LetterboxRect(int drawableWidth, int drawableHeight);

// Sets the viewport of the current GL context to the letterbox of a drawable area. Every viewport
// of the game goes through here, so the grid's cells stay square in any window.
void SetLetterboxViewport(int drawableWidth, int drawableHeight);

// The view of a window just made, for a client area of the given size on the current GL context:
// its letterboxed viewport and a 45-degree perspective projection, then the model-view identity.
// Every shell calls it once its context is current.
void ResizeView(int width, int height);
