// Where the 640 by 480 scene goes in a drawable area of any size: as large as fits, centred, 4:3;
// and the view a new window starts with.
#include "scene/letterbox.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdint>

#include "common/multiply_divide.h"
#include "scene/renderer.h"

ViewportRect LetterboxRect(int drawableWidth, int drawableHeight) {
    if (drawableWidth <= 0 || drawableHeight <= 0) {
        return ViewportRect{0, 0, 0, 0};
    }
    // Wider than 4:3: bars left and right; otherwise bars above and below.
    const bool wider = static_cast<int64_t>(drawableWidth) * SceneHeight >
                       static_cast<int64_t>(drawableHeight) * SceneWidth;
    // The scaled side is at most the drawable's own, so it always fits and is never -1.
    int width = drawableWidth;
    int height = drawableHeight;
    if (wider) {
        width = MultiplyDivideRounded(drawableHeight, SceneWidth, SceneHeight);
    } else {
        height = MultiplyDivideRounded(drawableWidth, SceneHeight, SceneWidth);
    }
    // A sliver of a drawable still shows one pixel of the scene.
    width = width < 1 ? 1 : width;
    height = height < 1 ? 1 : height;
    return ViewportRect{(drawableWidth - width) / 2, (drawableHeight - height) / 2, width, height};
}

void SetLetterboxViewport(int drawableWidth, int drawableHeight) {
    const ViewportRect rect = LetterboxRect(drawableWidth, drawableHeight);
    glViewport(rect.x, rect.y, rect.width, rect.height);
}

// Kept on purpose (docs/behaviour.md): the perspective set here at window creation is replaced by
// the scene's 640x480 projection when the start-up build runs.
void ResizeView(int width, int height) {
    SetLetterboxViewport(width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    gluPerspective(45.0, static_cast<double>(aspect), static_cast<double>(0.1f), 100.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}
