// The drawing and decoding services that the canvas code needs from the platform: the only seam
// between the portable canvas code and GDI/OLE on Windows or FreeType/SDL_image on Linux.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/text_color.h"

// Opaque handles; each platform defines what stands behind them.
struct DrawingContext;  // a memory drawing context compatible with the screen
struct Image;           // a 32-bit bottom-up image with addressable pixels
struct Font;            // a font of one face and cell height
struct Picture;         // a decoded BMP or JPEG picture

// Memory drawing context with GDI's defaults: opaque white text background, top-left text
// alignment, one unit per pixel with y downwards. Null on failure.
DrawingContext* CreateDrawingContext();
// Deleting a context does not delete the image or font selected into it.
void DeleteDrawingContext(DrawingContext* context);

// A width by height image of 4-byte pixels (blue, green, red, spare), all zero, rows bottom-up
// (the first row in memory is the bottom row); *pixels receives its memory. Null on failure,
// also for a width or height of 0 or less.
Image* CreateImage(int width, int height, uint8_t** pixels);
// The image must not be selected into a context that is still drawn with.
void DeleteImage(Image* image);
// Makes image the target of the context's drawing and returns the one it replaces (may be null).
Image* SelectImage(DrawingContext* context, Image* image);

// A font by face name and cell height in pixels (ascent plus descent). Null on failure.
Font* CreateTextFont(const char* face, int cellHeight);
// The font must not be selected into a context that is still drawn with.
void DeleteTextFont(Font* font);
void SelectTextFont(DrawingContext* context, Font* font);
void SetTextColor(DrawingContext* context, TextColor color);

struct TextExtent {
    int width;
    int height;  // the font's line height, also for an empty run
};
// Width of a run of single-byte characters in the selected font, without justification. Measuring
// and drawing allocate nothing, so the labels can be redrawn inside a frame.
TextExtent MeasureTextRun(DrawingContext* context, const char* text, int length);
// Draws a run with the top-left corner of its first cell at (x, y): the cells painted white, the
// glyphs anti-aliased in the text color, clipped to the selected image.
void DrawTextRun(DrawingContext* context, int x, int y, const char* text, int length);
// Spreads extra pixels over the given number of blanks of the next DrawTextRun, extra / breaks
// each and the remainder one by one to the first blanks; (0, 0) resets.
void JustifyNextRun(DrawingContext* context, int extra, int breaks);

// Logical dots per inch of the screen.
int DotsPerInchX(DrawingContext* context);
int DotsPerInchY(DrawingContext* context);

// The bytes of an embedded resource of the program by type name, number and language 3079.
bool FindEmbeddedResource(const char* type, int number, const uint8_t** bytes, size_t* size);

// Decodes a BMP or JPEG picture from its bytes in memory, writing no file; its size is given in
// HIMETRIC units (0.01 mm) at the screen's logical density, so that pixels = himetric * dots per
// inch / 2540, rounded, gives its pixel size back. Null on failure.
Picture* DecodePicture(const uint8_t* bytes, size_t size, int* himetricWidth, int* himetricHeight);
// Renders the whole picture upright, scaled to width by height, into the context's image with its
// top-left corner at device (0, 0).
void RenderPicture(Picture* picture, DrawingContext* context, int width, int height);
void ReleasePicture(Picture* picture);
