// Drawing contexts and images in plain memory: everything of the drawing services but the fonts,
// the text and the pictures' decoder.
#include "canvas/memory/memory_drawing.h"

#include <cstdlib>

DrawingContext* CreateDrawingContext() {
    return new DrawingContext{};
}

void DeleteDrawingContext(DrawingContext* context) {
    delete context;
}

Image* CreateImage(int width, int height, uint8_t** pixels) {
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    void* memory = std::calloc(static_cast<size_t>(width) * static_cast<size_t>(height), 4);
    if (memory == nullptr) {
        return nullptr;
    }
    *pixels = static_cast<uint8_t*>(memory);
    return new Image{width, height, *pixels};
}

void DeleteImage(Image* image) {
    std::free(image->pixels);
    delete image;
}

Image* SelectImage(DrawingContext* context, Image* image) {
    Image* previous = context->image;
    context->image = image;
    return previous;
}

void SelectTextFont(DrawingContext* context, Font* font) {
    context->font = font;
}

void SetTextColor(DrawingContext* context, TextColor color) {
    context->color = color;
}

void JustifyNextRun(DrawingContext* context, int extra, int breaks) {
    context->justifyExtra = extra;
    context->justifyBreaks = breaks;
}

// Extra / breaks each, one more for the first extra % breaks blanks, and nothing beyond the first
// breaks blanks.
int JustificationOfBlank(const DrawingContext* context, int blankIndex) {
    const int breaks = context->justifyBreaks;
    if (breaks <= 0 || blankIndex >= breaks) {
        return 0;
    }
    const int share = context->justifyExtra / breaks;
    return blankIndex < context->justifyExtra % breaks ? share + 1 : share;
}

int DotsPerInchX(DrawingContext*) {
    return ScreenDotsPerInch;
}

int DotsPerInchY(DrawingContext*) {
    return ScreenDotsPerInch;
}
