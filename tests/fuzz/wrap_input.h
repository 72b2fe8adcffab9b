// Turns fuzzer bytes into a word wrap case: an alignment, a box and a text of its own.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "canvas/text_block.h"

struct WrapInput {
    const uint8_t* next;
    const uint8_t* end;

    uint8_t Byte() { return next == end ? 0 : *next++; }

    // -1024 to 1023: box corners and sizes of any sign around the texture limit.
    int Coordinate() {
        const int high = Byte();
        return static_cast<int16_t>(high << 8 | Byte()) >> 5;
    }

    TextAlign Align() { return static_cast<TextAlign>(Byte() & 3); }

    TextBox Box() {
        const int left = Coordinate();
        const int top = Coordinate();
        const int width = Coordinate();
        const int height = Coordinate();
        return {left, top, left + width, top + height};
    }

    // The rest of the bytes up to maxLength, NUL-terminated in a buffer of exactly that size.
    std::unique_ptr<char[]> Text(size_t maxLength) {
        const size_t length = std::min(static_cast<size_t>(end - next), maxLength);
        auto text = std::make_unique<char[]>(length + 1);
        std::copy(next, next + length, text.get());
        text[length] = '\0';
        next += length;
        return text;
    }
};
