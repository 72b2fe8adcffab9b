// A text device that checks each call of the word wrap before handing it to the real device.
#include "wrap_checks.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// CheckWrap lays text out through a device whose target is a WrapWatch: its Measure, Justify and
// Draw callbacks check each call and only then forward it to the inner device. Draw carries most
// of the checks, comparing a line with the one before it and with the justification last set. It
// also leaves a reset due, which only a Justify call with two zeros settles, so the wrap must make
// that call between two lines and after the last. Any broken rule goes to Fail, which aborts the
// process.
struct WrapWatch {
    TextDevice inner;
    const char* text;
    const char* end;
    TextBox box;
    TextAlign align;
    int lines = 0;
    int lastY = 0;
    int justifyExtra = 0;
    int justifyBreaks = 0;
    bool resetDue = false;
};

[[noreturn]] void Fail(const WrapWatch& watch, const char* what) {
    std::fprintf(stderr, "word wrap: %s (box %d %d %d %d, align %d, %zu characters)\n", what,
                 watch.box.left, watch.box.top, watch.box.right, watch.box.bottom, watch.align,
                 static_cast<size_t>(watch.end - watch.text));
    std::abort();
}

void ExpectInsideText(const WrapWatch& watch, const char* run, int length) {
    // A run may end exactly at end, where the NUL stands, but may not include it.
    if (length < 0 || run < watch.text || run + length > watch.end) {
        Fail(watch, "a run outside the text");
    }
}

int Blanks(const char* run, int length) {
    return static_cast<int>(std::count(run, run + length, ' '));
}

TextExtent Measure(void* target, const char* run, int length) {
    auto& watch = *static_cast<WrapWatch*>(target);
    ExpectInsideText(watch, run, length);
    return watch.inner.measure(watch.inner.target, run, length);
}

void Justify(void* target, int extra, int breaks) {
    auto& watch = *static_cast<WrapWatch*>(target);
    watch.justifyExtra = extra;
    watch.justifyBreaks = breaks;
    // Zero extra with a nonzero break count is no reset and leaves resetDue as it was.
    if (extra == 0 && breaks == 0) {
        watch.resetDue = false;
    }
    watch.inner.justify(watch.inner.target, extra, breaks);
}

void ExpectLineInBox(const WrapWatch& watch, int x, const char* run, int length,
                     TextExtent extent) {
    // An empty line draws nothing, wherever it is placed.
    if (length == 0) {
        return;
    }
    const int boxWidth = watch.box.right - watch.box.left;
    const bool lastLine = run + length == watch.end;
    if (!lastLine) {
        // A line of zero width passes even when the box has no width, since no shorter line could
        // fit it better.
        if (extent.width != 0 && extent.width >= boxWidth) {
            Fail(watch, "a line as wide as the box before the last");
        }
        if (x < watch.box.left || x + extent.width > watch.box.right) {
            Fail(watch, "a line placed outside the box");
        }
        return;
    }
    // The empty line has already returned, so length - 1 is at least 0. With 8-pixel characters in
    // a box 20 wide, three characters pass: the first two take 16, and the third may overhang
    // either side by its 8.
    const int withoutLast = watch.inner.measure(watch.inner.target, run, length - 1).width;
    if (withoutLast >= boxWidth) {
        Fail(watch, "a last line wider than the box by more than its last character");
    }
    const int overhang = extent.width - withoutLast;
    if (x < watch.box.left - overhang || x + extent.width > watch.box.right + overhang) {
        Fail(watch, "a last line placed outside the box");
    }
}

void ExpectFittingJustification(const WrapWatch& watch, const char* run, int length,
                                TextExtent extent) {
    if (watch.justifyExtra == 0 && watch.justifyBreaks == 0) {
        return;
    }
    if (watch.align != AlignJustify || run + length == watch.end) {
        Fail(watch, "justification of a line that is not justified");
    }
    const int blanks = Blanks(run, length);
    // A run with two blanks may be justified over 2 or 3 breaks, and a run with none over exactly
    // 1.
    if (watch.justifyBreaks < std::max(blanks, 1) || watch.justifyBreaks > blanks + 1) {
        Fail(watch, "justification over a break count that the line does not hold");
    }
    // A run 88 pixels wide in a box of 100 must get exactly 12 extra.
    if (watch.justifyExtra != watch.box.right - watch.box.left - extent.width) {
        Fail(watch, "justification by other than the line's spare pixels");
    }
}

void Draw(void* target, int x, int y, const char* run, int length) {
    auto& watch = *static_cast<WrapWatch*>(target);
    ExpectInsideText(watch, run, length);
    if (watch.resetDue) {
        Fail(watch, "a line drawn before the justification was reset");
    }
    const TextExtent extent = watch.inner.measure(watch.inner.target, run, length);
    // The step check below relies on this: with a height of 0, y could stay the same and the lines
    // would never reach the bottom.
    if (extent.height <= 0) {
        Fail(watch, "a line height that is not positive");
    }
    // The first line at the top, each later one a line height lower and above the box's bottom:
    // so the wrap ends after at most the box's height in lines.
    if (watch.lines == 0
            ? y != watch.box.top
            : y != watch.lastY + extent.height || y + extent.height >= watch.box.bottom) {
        Fail(watch, "a line below the box or out of step");
    }
    ++watch.lines;
    ExpectLineInBox(watch, x, run, length, extent);
    ExpectFittingJustification(watch, run, length, extent);
    watch.lastY = y;
    watch.resetDue = true;
    watch.inner.draw(watch.inner.target, x, y, run, length);
}

}  // namespace

void CheckWrap(const TextDevice& inner, const char* text, TextBox box, TextAlign align) {
    WrapWatch watch{inner, text, text + std::strlen(text), box, align};
    TextBlock{text}.DrawWrapped({&watch, Measure, Justify, Draw}, box, align);
    // Even an empty text must produce one Draw call, of length 0.
    if (watch.lines == 0) {
        Fail(watch, "no line drawn");
    }
    // Draw catches a missing reset only when another line follows, so the last line's is checked
    // here.
    if (watch.resetDue) {
        Fail(watch, "justification left set");
    }
}
