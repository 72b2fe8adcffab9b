// The Windows drawing services: GDI memory contexts, DIB sections, fonts, and text measured and
// drawn by GDI.
#include <windows.h>

#include "canvas/services.h"
#include "canvas/win32/gdi_handles.h"

namespace {

constexpr COLORREF White = RGB(255, 255, 255);
// The font's character set: the number 119, none of the named sets.
constexpr DWORD FontCharset = 119;

}  // namespace

DrawingContext* CreateDrawingContext() {
    HDC screen = GetDC(nullptr);
    if (screen == nullptr) {
        return nullptr;
    }
    HDC context = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    if (context != nullptr) {
        SetBkMode(context, OPAQUE);
        SetBkColor(context, White);
        SetTextAlign(context, TA_TOP | TA_LEFT);
        SetMapMode(context, MM_TEXT);
    }
    return reinterpret_cast<DrawingContext*>(context);
}

void DeleteDrawingContext(DrawingContext* context) {
    DeleteDC(ToDeviceContext(context));
}

Image* CreateImage(int width, int height, uint8_t** pixels) {
    // A negative height would make a top-down image, and the canvas code needs bottom-up rows.
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* memory = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &memory, nullptr, 0);
    if (bitmap == nullptr) {
        return nullptr;
    }
    *pixels = static_cast<uint8_t*>(memory);
    return reinterpret_cast<Image*>(bitmap);
}

void DeleteImage(Image* image) {
    DeleteObject(ToBitmap(image));
}

Image* SelectImage(DrawingContext* context, Image* image) {
    return reinterpret_cast<Image*>(SelectObject(ToDeviceContext(context), ToBitmap(image)));
}

// GDI reads 0 as a default size and a negative height as a character height without the internal
// leading; neither is a cell height.
Font* CreateTextFont(const char* face, int cellHeight) {
    if (cellHeight <= 0) {
        return nullptr;
    }
    HFONT font = CreateFontA(cellHeight, 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE, FontCharset,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH | FF_DONTCARE, face);
    return reinterpret_cast<Font*>(font);
}

void DeleteTextFont(Font* font) {
    DeleteObject(ToFont(font));
}

void SelectTextFont(DrawingContext* context, Font* font) {
    SelectObject(ToDeviceContext(context), ToFont(font));
}

void SetTextColor(DrawingContext* context, TextColor color) {
    // GDI's own SetTextColor, chosen by the device context: this function does not call itself.
    SetTextColor(ToDeviceContext(context), static_cast<COLORREF>(color));
}

// Wine measures an empty run 0 high, Windows gives the line height; the font's metrics give it on
// both, and the word wrap relies on it to move past empty lines.
TextExtent MeasureTextRun(DrawingContext* context, const char* text, int length) {
    HDC dc = ToDeviceContext(context);
    SIZE size{};
    GetTextExtentPoint32A(dc, text, length, &size);
    if (length == 0) {
        TEXTMETRICA metrics{};
        GetTextMetricsA(dc, &metrics);
        size.cy = metrics.tmHeight;
    }
    return TextExtent{size.cx, size.cy};
}

void DrawTextRun(DrawingContext* context, int x, int y, const char* text, int length) {
    TextOutA(ToDeviceContext(context), x, y, text, length);
}

void JustifyNextRun(DrawingContext* context, int extra, int breaks) {
    SetTextJustification(ToDeviceContext(context), extra, breaks);
}

int DotsPerInchX(DrawingContext* context) {
    return GetDeviceCaps(ToDeviceContext(context), LOGPIXELSX);
}

int DotsPerInchY(DrawingContext* context) {
    return GetDeviceCaps(ToDeviceContext(context), LOGPIXELSY);
}
