// The word wrap of a text block: lines broken at blanks, over-wide words cut, four alignments.
#include "canvas/text_block.h"

namespace {

int Length(const char* from, const char* to) {
    return static_cast<int>(to - from);
}

TextExtent Measure(const TextDevice& device, const char* from, const char* to) {
    return device.measure(device.target, from, Length(from, to));
}

TextExtent MeasureContext(void* target, const char* text, int length) {
    return MeasureTextRun(static_cast<DrawingContext*>(target), text, length);
}

void JustifyContext(void* target, int extra, int breaks) {
    JustifyNextRun(static_cast<DrawingContext*>(target), extra, breaks);
}

void DrawContext(void* target, int x, int y, const char* text, int length) {
    DrawTextRun(static_cast<DrawingContext*>(target), x, y, text, length);
}

}  // namespace

TextDevice ContextTextDevice(DrawingContext* context) {
    return {context, MeasureContext, JustifyContext, DrawContext};
}

void TextBlock::DrawWrapped(const TextDevice& device, TextBox box, TextAlign align) const {
    const int boxWidth = box.right - box.left;
    const char* end = text;
    while (*end != '\0') {
        ++end;
    }
    const char* p = text;
    int y = box.top;
    for (;;) {
        while (*p == ' ') {
            ++p;
        }
        const char* const start = p;

        // Take words while the line, with the blank after its last word, is narrower than the box.
        int breaks = 0;
        int lastWidth = 0;
        const char* e;
        for (;;) {
            e = p;
            while (*p != '\0' && *p != ' ') {
                ++p;
            }
            if (*p == ' ') {
                ++p;
                ++breaks;
                lastWidth = Measure(device, start, p).width;
            }
            if (p == end || lastWidth >= boxWidth) {
                break;
            }
        }
        if (p != end) {
            --breaks;
        }
        // Trailing blanks leave the line; this may step back over the blanks skipped above.
        while (e > text && e[-1] == ' ') {
            --e;
            --breaks;
        }
        // A word wider than the box on a line of its own keeps its longest part narrower than it.
        if (breaks < 0 && p != end && lastWidth >= boxWidth) {
            int count = 1;
            while (count < Length(start, p) &&
                   Measure(device, start, start + count).width < boxWidth) {
                ++count;
            }
            e = start + count - 1;
        }
        // The last line takes the whole rest when all but its last character fits.
        if (p == end) {
            const char* lastButOne = start < end ? end - 1 : end;
            if (Measure(device, start, lastButOne).width < boxWidth) {
                e = end;
            }
        }

        const char* const lineEnd = e > start ? e : start;
        const TextExtent extent = Measure(device, start, lineEnd);
        int x = box.left;
        if (align == AlignRight) {
            x = box.right - extent.width;
        } else if (align == AlignCenter) {
            x = (box.right - extent.width + box.left) / 2;
        } else if (align == AlignJustify && e != end && breaks > 0) {
            device.justify(device.target, boxWidth - extent.width, breaks);
        }
        device.draw(device.target, x, y, start, Length(start, lineEnd));
        device.justify(device.target, 0, 0);

        y += extent.height;
        if (e == end || y >= box.bottom - extent.height) {
            return;
        }
        p = e;
    }
}
