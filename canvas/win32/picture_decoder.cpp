// The Windows picture services: BMP and JPEG pictures decoded by OLE from memory, rendered into
// images.
#include <windows.h>

#include <olectl.h>

#include <cstring>

#include "canvas/services.h"
#include "canvas/win32/gdi_handles.h"

namespace {

// A stream over a copy of the bytes in movable global memory, which the stream frees when it is
// released: a resource's own memory is read-only and not a global block. Null on failure.
IStream* CreateStreamOverCopy(const uint8_t* bytes, size_t size) {
    HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, size);
    void* memory = copy != nullptr ? GlobalLock(copy) : nullptr;
    if (memory == nullptr) {
        if (copy != nullptr) {
            GlobalFree(copy);
        }
        return nullptr;
    }
    std::memcpy(memory, bytes, size);
    GlobalUnlock(copy);
    IStream* stream = nullptr;
    if (FAILED(CreateStreamOnHGlobal(copy, TRUE, &stream))) {
        GlobalFree(copy);
        return nullptr;
    }
    return stream;
}

}  // namespace

Picture* DecodePicture(const uint8_t* bytes, size_t size, int* himetricWidth, int* himetricHeight) {
    if (size > MAXLONG) {
        return nullptr;
    }
    IStream* stream = CreateStreamOverCopy(bytes, size);
    if (stream == nullptr) {
        return nullptr;
    }
    IPicture* picture = nullptr;
    const HRESULT loaded = OleLoadPicture(stream, static_cast<LONG>(size), FALSE, IID_IPicture,
                                          reinterpret_cast<void**>(&picture));
    stream->Release();
    if (FAILED(loaded)) {
        return nullptr;
    }
    OLE_XSIZE_HIMETRIC width = 0;
    OLE_YSIZE_HIMETRIC height = 0;
    picture->get_Width(&width);
    picture->get_Height(&height);
    *himetricWidth = width;
    *himetricHeight = height;
    return reinterpret_cast<Picture*>(picture);
}

// HIMETRIC y runs upwards: the source starts at the picture's top edge with a negative height,
// so the picture lands upright in the y-down device space.
void RenderPicture(Picture* picture, DrawingContext* context, int width, int height) {
    IPicture* decoded = ToPicture(picture);
    OLE_XSIZE_HIMETRIC himetricWidth = 0;
    OLE_YSIZE_HIMETRIC himetricHeight = 0;
    decoded->get_Width(&himetricWidth);
    decoded->get_Height(&himetricHeight);
    decoded->Render(ToDeviceContext(context), 0, 0, width, height, 0, himetricHeight, himetricWidth,
                    -himetricHeight, nullptr);
}

void ReleasePicture(Picture* picture) {
    ToPicture(picture)->Release();
}
