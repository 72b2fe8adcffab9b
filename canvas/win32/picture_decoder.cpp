// The Windows picture services: BMP and JPEG files decoded by OLE, rendered into images.
#include <windows.h>

#include <olectl.h>

#include "canvas/services.h"
#include "canvas/win32/gdi_handles.h"

Picture* DecodePictureFile(const char* path, int* himetricWidth, int* himetricHeight) {
    wchar_t widePath[MAX_PATH];
    if (MultiByteToWideChar(CP_ACP, 0, path, -1, widePath, MAX_PATH) == 0) {
        return nullptr;
    }
    IPicture* picture = nullptr;
    if (FAILED(OleLoadPicturePath(widePath, nullptr, 0, 0, IID_IPicture,
                                  reinterpret_cast<void**>(&picture)))) {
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
