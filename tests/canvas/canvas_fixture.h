// The canvas render tests' fixture: a fresh offscreen context with the scene's projection, and
// read-back of canvases, textures and the frame.
#pragma once

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "canvas/texture_canvas.h"
#include "scene/renderer.h"
#include "tools/offscreen_gl.h"

using Bytes = std::array<uint8_t, 4>;

constexpr Bytes WhiteBytes{255, 255, 255, 255};
constexpr Bytes BlankBytes{0, 0, 0, 0};

// The four bytes of a canvas pixel by column and memory row (row 0 is the bottom row).
inline Bytes CanvasBytes(const TextureCanvas& canvas, int column, int memoryRow) {
    const uint8_t* pixel =
        canvas.pixels + (static_cast<size_t>(memoryRow) * canvas.width + column) * 4;
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

struct TextureImage {
    int width;
    int height;
    std::vector<uint8_t> rgba;  // first row at t = 0

    Bytes At(int column, int row) const {
        const uint8_t* pixel = rgba.data() + (static_cast<size_t>(row) * width + column) * 4;
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }
};

inline TextureImage ReadTexture(unsigned int name) {
    TextureImage image{};
    glBindTexture(GL_TEXTURE_2D, name);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &image.width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &image.height);
    image.rgba.resize(static_cast<size_t>(image.width) * image.height * 4);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    return image;
}

// The canvas's pixels as they stand, in the layout of a texture read back.
inline TextureImage CanvasImage(const TextureCanvas& canvas) {
    const size_t size = static_cast<size_t>(canvas.width) * canvas.height * 4;
    return {canvas.width, canvas.height, std::vector<uint8_t>(canvas.pixels, canvas.pixels + size)};
}

class CanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(CreateOffscreenContext());
        InitializeScene();
    }
    void TearDown() override {
        textureSizeCap = 0;
        DestroyOffscreenContext();
    }

    // Shows the texture one texel per pixel at the frame's bottom-left corner and reads the pixel
    // at (x, y) from the bottom.
    static Rgb ShownAt(unsigned int texture, int width, int height, int x, int y) {
        glClear(GL_COLOR_BUFFER_BIT);
        DrawTexturedQuad(texture, 0, 0, static_cast<float>(width), static_cast<float>(height));
        return ReadPixel(x, y);
    }
};
