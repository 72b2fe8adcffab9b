// The Linux text services: fonts through fontconfig and FreeType, and text measured and drawn as
// the Windows text is.
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <vector>

#include "canvas/memory/memory_drawing.h"

namespace {

// One slot for each value a byte can take, so the index GlyphOf forms from an unsigned char cannot
// leave the table.
constexpr int CharacterCount = 256;

// A glyph rendered once when its font is made, so that text is measured and drawn without
// allocating: anti-aliased coverage rows, placed relative to the pen on the baseline.
struct Glyph {
    int left;
    // Rows from the baseline up to the top row, positive upwards, so DrawGlyph subtracts it:
    // baseline 20 and top 12 put the first row at y 8.
    int top;
    int width;
    int rows;
    // An offset and not a pointer, because the store may move in memory while later glyphs are
    // appended.
    size_t offset;     // of its coverage in the font's store
    FT_Fixed advance;  // unhinted, in 16.16 pixels
};

// Null until the first font that gets past matching; later fonts reuse it.
FT_Library library;

// The file and face index of the installed font that fontconfig matches to a face name.
bool MatchFontFile(const char* face, std::vector<char>& file, int& index) {
    if (!FcInit()) {
        return false;
    }
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(face));
    if (pattern == nullptr) {
        return false;
    }
    // Both substitutions have to come before the match, which expects a pattern already completed
    // by the configuration and the defaults.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (match == nullptr) {
        return false;
    }
    FcChar8* name = nullptr;
    const bool found = FcPatternGetString(match, FC_FILE, 0, &name) == FcResultMatch;
    if (found) {
        const size_t length = std::strlen(reinterpret_cast<const char*>(name));
        // The name belongs to the match, so it is copied before the match is destroyed; the extra
        // character keeps the NUL that FT_New_Face needs.
        file.assign(name, name + length + 1);
        index = 0;
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
    }
    FcPatternDestroy(match);
    return found;
}

// Rounds to the nearest whole pixel, halves upwards: 0x28000, which is 2.5, gives 3.
int Round16(FT_Fixed value) {
    return static_cast<int>((value + 0x8000) >> 16);
}

// Right and bottom are exclusive. Clipping comes first, so a rectangle wholly outside the image
// paints nothing.
void PaintWhite(Image* image, int left, int top, int right, int bottom) {
    left = left < 0 ? 0 : left;
    top = top < 0 ? 0 : top;
    right = right > image->width ? image->width : right;
    bottom = bottom > image->height ? image->height : bottom;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            uint8_t* pixel = DevicePixel(image, x, y);
            pixel[0] = pixel[1] = pixel[2] = 255;
        }
    }
}

// Weighted mean rounded to the nearest value: coverage 0 returns under and 255 returns over
// unchanged; black over white at 128 gives 127.
uint8_t Blend(uint8_t under, uint8_t over, int coverage) {
    return static_cast<uint8_t>((under * (255 - coverage) + over * coverage + 127) / 255);
}

}  // namespace

struct Font {
    int lineHeight;
    int ascent;
    Glyph glyphs[CharacterCount];
    // The rows of all glyphs end to end, one byte per pixel and no padding; a glyph takes width
    // times rows bytes from its offset.
    std::vector<uint8_t> coverage;
};

namespace {

const Glyph& GlyphOf(const Font* font, char character) {
    // Where char is signed, byte 0xE9 would index at -23 without the cast.
    return font->glyphs[static_cast<unsigned char>(character)];
}

// Clips pixel by pixel, so a glyph may hang over any edge of the image. The colour holds red in
// its lowest byte, while the pixel starts with blue.
void DrawGlyph(DrawingContext* context, const Glyph& glyph, int penX, int baseline) {
    Image* image = context->image;
    const uint8_t blue = static_cast<uint8_t>(context->color >> 16);
    const uint8_t green = static_cast<uint8_t>(context->color >> 8);
    const uint8_t red = static_cast<uint8_t>(context->color);
    const uint8_t* rows = context->font->coverage.data() + glyph.offset;
    for (int row = 0; row < glyph.rows; ++row) {
        const int y = baseline - glyph.top + row;
        if (y < 0 || y >= image->height) {
            continue;
        }
        for (int column = 0; column < glyph.width; ++column) {
            const int x = penX + glyph.left + column;
            const int coverage = rows[row * glyph.width + column];
            if (x < 0 || x >= image->width || coverage == 0) {
                continue;
            }
            uint8_t* pixel = DevicePixel(image, x, y);
            pixel[0] = Blend(pixel[0], blue, coverage);
            pixel[1] = Blend(pixel[1], green, coverage);
            pixel[2] = Blend(pixel[2], red, coverage);
        }
    }
}

// Sizes the face so that its Windows cell (win ascent plus win descent) is cellHeight pixels,
// fractional em size kept; fills in the font's line height and ascent.
bool SizeToCell(FT_Face face, int cellHeight, Font& font) {
    const TT_OS2* metrics = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    long ascent = face->ascender;
    // FreeType gives the descender as negative below the baseline; the win descent that may
    // replace it is positive.
    long descent = -face->descender;
    if (metrics != nullptr && metrics->usWinAscent + metrics->usWinDescent > 0) {
        ascent = metrics->usWinAscent;
        descent = metrics->usWinDescent;
    }
    if (ascent + descent <= 0) {
        return false;
    }
    // The em size in 64ths of a pixel, rounded by adding half the divisor. With 2048 units per em,
    // ascent 1854 and descent 434, a cell of 16 gives 917, about 14.33 pixels, and an ascent of
    // 13.
    const long emSize26Dot6 =
        (static_cast<long>(cellHeight) * face->units_per_EM * 64 + (ascent + descent) / 2) /
        (ascent + descent);
    // At 72 dots per inch a point is one pixel, so the size passes through unscaled; width 0 means
    // the same as the height.
    if (FT_Set_Char_Size(face, 0, emSize26Dot6, 72, 72) != 0) {
        return false;
    }
    font.lineHeight = cellHeight;
    font.ascent =
        static_cast<int>((cellHeight * ascent + (ascent + descent) / 2) / (ascent + descent));
    return true;
}

// Renders the glyph of every single-byte character, read as Latin-1, into the font's store.
bool RenderGlyphs(FT_Face face, Font& font) {
    for (int code = 0; code < CharacterCount; ++code) {
        // A character the face lacks yields index 0, so its slot gets the face's missing-glyph
        // picture. One glyph that fails to load fails the whole font.
        const FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(code));
        if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_RENDER) !=
            0) {
            return false;
        }
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        Glyph& glyph = font.glyphs[code];
        glyph.left = slot->bitmap_left;
        glyph.top = slot->bitmap_top;
        glyph.width = static_cast<int>(bitmap.width);
        glyph.rows = static_cast<int>(bitmap.rows);
        // Taken before the rows are appended, so it marks where this glyph's coverage starts.
        glyph.offset = font.coverage.size();
        glyph.advance = slot->linearHoriAdvance;
        for (int row = 0; row < glyph.rows; ++row) {
            // Steps by the pitch, since FreeType's rows may be padded; only the width is copied.
            const unsigned char* source = bitmap.buffer + row * bitmap.pitch;
            font.coverage.insert(font.coverage.end(), source, source + glyph.width);
        }
    }
    return true;
}

}  // namespace

// The caller owns the result and gives it back through DeleteTextFont; null on any failure.
Font* CreateTextFont(const char* face, int cellHeight) {
    std::vector<char> file;
    int index = 0;
    if (cellHeight <= 0) {
        return nullptr;
    }
    if (!MatchFontFile(face, file, index)) {
        std::fprintf(stderr, "quenvel2: finding a font for %s failed: fontconfig knows none\n",
                     face);
        return nullptr;
    }
    if (library == nullptr && FT_Init_FreeType(&library) != 0) {
        return nullptr;
    }
    FT_Face loaded = nullptr;
    if (FT_New_Face(library, file.data(), index, &loaded) != 0) {
        std::fprintf(stderr, "quenvel2: loading the font %s for %s failed\n", file.data(), face);
        return nullptr;
    }
    Font* font = new Font{};
    const bool made = SizeToCell(loaded, cellHeight, *font) && RenderGlyphs(loaded, *font);
    // The glyphs are already copied into the font, so the face can go whether or not the font was
    // made.
    FT_Done_Face(loaded);
    if (!made) {
        delete font;
        return nullptr;
    }
    return font;
}

void DeleteTextFont(Font* font) {
    delete font;
}

// Sums fractional advances and rounds once: three of 5.4 pixels measure 16, not 15. Justification
// is left out; DrawTextRun adds it.
TextExtent MeasureTextRun(DrawingContext* context, const char* text, int length) {
    const Font* font = context->font;
    if (font == nullptr) {
        return {0, 0};
    }
    FT_Fixed advance = 0;
    for (int i = 0; i < length; ++i) {
        advance += GlyphOf(font, text[i]).advance;
    }
    return {Round16(advance), font->lineHeight};
}

// (x, y) is the top left corner of the text cell, not the baseline.
void DrawTextRun(DrawingContext* context, int x, int y, const char* text, int length) {
    const Font* font = context->font;
    if (font == nullptr || context->image == nullptr || length <= 0) {
        return;
    }
    // A first pass totals the justification, because the white background needs its full width
    // before any glyph is drawn over it.
    int extra = 0;
    int blanks = 0;
    for (int i = 0; i < length; ++i) {
        if (text[i] == ' ') {
            extra += JustificationOfBlank(context, blanks++);
        }
    }
    const int width = MeasureTextRun(context, text, length).width + extra;
    PaintWhite(context->image, x, y, x + width, y + font->lineHeight);

    const int baseline = y + font->ascent;
    FT_Fixed pen = 0;
    // Both counters restart so that the second pass gives each blank the same share as the first.
    extra = 0;
    blanks = 0;
    for (int i = 0; i < length; ++i) {
        const Glyph& glyph = GlyphOf(font, text[i]);
        // Rounding the running pen position, not each advance, keeps errors from building up along
        // the run.
        DrawGlyph(context, glyph, x + Round16(pen) + extra, baseline);
        pen += glyph.advance;
        // Added after the blank is drawn, so it shifts only the characters that follow.
        if (text[i] == ' ') {
            extra += JustificationOfBlank(context, blanks++);
        }
    }
}
