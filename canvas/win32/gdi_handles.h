// The Windows drawing handles: every opaque handle of the seam is the platform's own handle,
// passed through unchanged.
#pragma once

#include <windows.h>

#include <ocidl.h>

#include "canvas/services.h"

inline HDC ToDeviceContext(DrawingContext* context) {
    return reinterpret_cast<HDC>(context);
}
inline HBITMAP ToBitmap(Image* image) {
    return reinterpret_cast<HBITMAP>(image);
}
inline HFONT ToFont(Font* font) {
    return reinterpret_cast<HFONT>(font);
}
inline IPicture* ToPicture(Picture* picture) {
    return reinterpret_cast<IPicture*>(picture);
}
