// A drawing context with an image of its own and a font selected, for the tests of the drawing
// services on either platform: measures and draws runs and reads the pixels back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "canvas/services.h"

class TextTarget {
public:
    TextTarget(int width, int height, int cellHeight, TextColor color = MakeTextColor(0, 0, 255))
        : width_(width), height_(height) {
        context_ = CreateDrawingContext();
        image_ = CreateImage(width, height, &pixels_);
        font_ = CreateTextFont("Arial", cellHeight);
        if (Ready()) {
            previous_ = SelectImage(context_, image_);
            SelectTextFont(context_, font_);
            SetTextColor(context_, color);
        }
    }
    ~TextTarget() {
        if (context_ != nullptr) {
            SelectImage(context_, previous_);
            DeleteDrawingContext(context_);
        }
        DeleteImage(image_);
        DeleteTextFont(font_);
    }
    TextTarget(const TextTarget&) = delete;
    TextTarget& operator=(const TextTarget&) = delete;

    bool Ready() const { return context_ != nullptr && image_ != nullptr && font_ != nullptr; }
    DrawingContext* Context() { return context_; }
    TextExtent Measure(const char* text) {
        return MeasureTextRun(context_, text, static_cast<int>(std::strlen(text)));
    }
    void Draw(int x, int y, const char* text) {
        DrawTextRun(context_, x, y, text, static_cast<int>(std::strlen(text)));
    }
    // Device pixel (x, y), y downwards: memory row height - 1 - y.
    const uint8_t* At(int x, int y) const {
        return pixels_ + (static_cast<size_t>(height_ - 1 - y) * width_ + x) * 4;
    }
    bool IsUntouched(int x, int y) const {
        const uint8_t* pixel = At(x, y);
        return pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 0;
    }
    bool IsWhite(int x, int y) const {
        const uint8_t* pixel = At(x, y);
        return pixel[0] == 255 && pixel[1] == 255 && pixel[2] == 255;
    }
    // A glyph pixel: drawn, and not the white of a cell.
    bool IsInk(int x, int y) const { return !IsWhite(x, y) && !IsUntouched(x, y); }
    // The leftmost and rightmost columns holding glyph pixels; -1 when there are none.
    int FirstInkColumn() const { return FirstColumn(&TextTarget::IsInk, 0, width_, 1); }
    int LastInkColumn() const { return FirstColumn(&TextTarget::IsInk, width_ - 1, -1, -1); }
    // The rightmost column holding anything drawn, cells included; -1 when nothing is.
    int LastPaintedColumn() const {
        return FirstColumn(&TextTarget::IsPainted, width_ - 1, -1, -1);
    }

private:
    bool IsPainted(int x, int y) const { return !IsUntouched(x, y); }
    int FirstColumn(bool (TextTarget::*holds)(int, int) const, int from, int to, int step) const {
        for (int x = from; x != to; x += step) {
            for (int y = 0; y < height_; ++y) {
                if ((this->*holds)(x, y)) {
                    return x;
                }
            }
        }
        return -1;
    }

    int width_;
    int height_;
    DrawingContext* context_ = nullptr;
    Image* image_ = nullptr;
    Image* previous_ = nullptr;
    Font* font_ = nullptr;
    uint8_t* pixels_ = nullptr;
};
