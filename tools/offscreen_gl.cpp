// The offscreen OpenGL context of the tests and tools, on Mesa's OSMesa.
#include "tools/offscreen_gl.h"

#include <GL/gl.h>
#include <GL/osmesa.h>

#include <cstddef>
#include <vector>

namespace {

// Keeps one OSMesa context and the bytes it draws into as shared state, so a process has a single
// frame at a time. Readers finish pending drawing and then look straight into those bytes, without
// a copy.
OSMesaContext context;
std::vector<uint8_t> frame;
int frameWidth;
int frameHeight;

}  // namespace

bool CreateOffscreenContext(int width, int height) {
    DestroyOffscreenContext();
    const int attributes[] = {OSMESA_FORMAT,
                              OSMESA_RGBA,
                              OSMESA_DEPTH_BITS,
                              16,
                              OSMESA_PROFILE,
                              OSMESA_COMPAT_PROFILE,
                              0};
    context = OSMesaCreateContextAttribs(attributes, nullptr);
    if (context == nullptr) {
        return false;
    }
    // Sized before the context is made current, because OSMesa draws into this very memory;
    // resizing it later could move it away.
    frame.assign(static_cast<size_t>(width) * height * 4, 0);
    frameWidth = width;
    frameHeight = height;
    if (!OSMesaMakeCurrent(context, frame.data(), GL_UNSIGNED_BYTE, width, height)) {
        DestroyOffscreenContext();
        return false;
    }
    return true;
}

void DestroyOffscreenContext() {
    if (context != nullptr) {
        OSMesaDestroyContext(context);
        context = nullptr;
    }
}

const uint8_t* FrameBuffer() {
    glFinish();
    return frame.data();
}

int FrameWidth() {
    return frameWidth;
}
int FrameHeight() {
    return frameHeight;
}

Rgb ReadPixel(int x, int y) {
    // In a frame 640 wide, (2, 1) starts at byte (640 + 2) * 4 = 2568.
    const uint8_t* pixel = FrameBuffer() + (static_cast<size_t>(y) * frameWidth + x) * 4;
    return {pixel[0], pixel[1], pixel[2]};
}
