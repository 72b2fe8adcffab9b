// The browser's text services: fonts, text measured and drawn through the page's Canvas 2D
// (canvas_text.js), over the contexts and images of canvas/memory.
#include "canvas/memory/memory_drawing.h"

// The functions of canvas_text.js.
extern "C" {
int WebMakeTextFont(const char* face, int cellHeight, int* ascent);
void WebDeleteTextFont(int font);
int WebMeasureText(int font, const char* text, int length);
bool WebBeginTextRun(int font, TextColor color, const char* text, int length, int x, int y,
                     int width, int cellHeight, int ascent, int imageWidth, int imageHeight);
void WebDrawTextPiece(int start, int end, int extra);
void WebEndTextRun(uint8_t* pixels, int imageWidth, int imageHeight);
}

struct Font {
    int number;  // of the font in canvas_text.js
    int lineHeight;
    int ascent;
};

Font* CreateTextFont(const char* face, int cellHeight) {
    if (cellHeight <= 0) {
        return nullptr;
    }
    int ascent = 0;
    const int number = WebMakeTextFont(face, cellHeight, &ascent);
    if (number < 0) {
        return nullptr;
    }
    return new Font{number, cellHeight, ascent};
}

void DeleteTextFont(Font* font) {
    if (font != nullptr) {
        WebDeleteTextFont(font->number);
    }
    delete font;
}

TextExtent MeasureTextRun(DrawingContext* context, const char* text, int length) {
    const Font* font = context->font;
    if (font == nullptr) {
        return {0, 0};
    }
    const int width = length > 0 ? WebMeasureText(font->number, text, length) : 0;
    return {width, font->lineHeight};
}

// The run goes in pieces that start after a widened blank, each placed by the widths before it
// and the justification so far.
void DrawTextRun(DrawingContext* context, int x, int y, const char* text, int length) {
    const Font* font = context->font;
    Image* image = context->image;
    if (font == nullptr || image == nullptr || length <= 0) {
        return;
    }
    int extra = 0;
    int blanks = 0;
    for (int i = 0; i < length; ++i) {
        if (text[i] == ' ') {
            extra += JustificationOfBlank(context, blanks++);
        }
    }
    const int width = WebMeasureText(font->number, text, length) + extra;
    if (!WebBeginTextRun(font->number, context->color, text, length, x, y, width, font->lineHeight,
                         font->ascent, image->width, image->height)) {
        return;
    }
    int start = 0;
    extra = 0;
    blanks = 0;
    for (int i = 0; i < length; ++i) {
        const int widened = text[i] == ' ' ? JustificationOfBlank(context, blanks++) : 0;
        if (widened > 0) {
            WebDrawTextPiece(start, i + 1, extra);
            start = i + 1;
            extra += widened;
        }
    }
    WebDrawTextPiece(start, length, extra);
    WebEndTextRun(image->pixels, image->width, image->height);
}
