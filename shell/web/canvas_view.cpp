// The game's canvas on the page, at the screen's own density.
#include "shell/web/canvas_view.h"

#include <emscripten/html5.h>

#include <cmath>

#include "scene/letterbox.h"

namespace {

int drawableWidth;
int drawableHeight;
double pixelsPerCssPixel = 1;

}  // namespace

bool FitCanvasToPage() {
    double cssWidth = 0;
    double cssHeight = 0;
    emscripten_get_element_css_size(GameCanvas, &cssWidth, &cssHeight);
    const double ratio = emscripten_get_device_pixel_ratio();
    const int width = static_cast<int>(std::lround(cssWidth * ratio));
    const int height = static_cast<int>(std::lround(cssHeight * ratio));
    pixelsPerCssPixel = ratio > 0 ? ratio : 1;
    if (width == drawableWidth && height == drawableHeight) {
        return false;
    }
    // A new size clears the backing store: the caller asks for the frames of a changed window.
    emscripten_set_canvas_element_size(GameCanvas, width, height);
    drawableWidth = width;
    drawableHeight = height;
    SetLetterboxViewport(width, height);
    return true;
}

int DrawableWidth() {
    return drawableWidth;
}

int DrawableHeight() {
    return drawableHeight;
}

double PixelsPerCssPixel() {
    return pixelsPerCssPixel;
}
