// The drawing and decoding services on Windows: GDI memory contexts, DIB sections and fonts, the
// program's own resources, a private scratch file, and OLE pictures.
#include <windows.h>

#include <olectl.h>

#include <cstdio>

#include "canvas/services.h"

// Every opaque handle of the seam is the platform's own handle, passed through unchanged.
namespace {

HDC ToDeviceContext(DrawingContext* context) {
    return reinterpret_cast<HDC>(context);
}
HBITMAP ToBitmap(Image* image) {
    return reinterpret_cast<HBITMAP>(image);
}
HFONT ToFont(Font* font) {
    return reinterpret_cast<HFONT>(font);
}
IPicture* ToPicture(Picture* picture) {
    return reinterpret_cast<IPicture*>(picture);
}

constexpr COLORREF White = RGB(255, 255, 255);
// The font's character set: the number 119, none of the named sets.
constexpr DWORD FontCharset = 119;
// Scratch names tried before giving up when every one of them already exists.
constexpr int ScratchNameAttempts = 100;
// Counts the scratch files of this process, so that two loads in one tick get distinct names.
unsigned int scratchSequence = 0;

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

void SetTextColour(DrawingContext* context, TextColor color) {
    SetTextColor(ToDeviceContext(context), color);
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

// The pictures exist in one language only (3079), so the plain look-up finds them.
bool FindEmbeddedResource(const char* type, int number, const uint8_t** bytes, size_t* size) {
    HRSRC resource = FindResourceA(nullptr, MAKEINTRESOURCEA(number), type);
    if (resource == nullptr) {
        return false;
    }
    HGLOBAL loaded = LoadResource(nullptr, resource);
    const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (data == nullptr) {
        return false;
    }
    *bytes = static_cast<const uint8_t*>(data);
    *size = SizeofResource(nullptr, resource);
    return true;
}

namespace {

// CREATE_NEW never opens an existing name, so neither a planted file nor a link is followed.
HANDLE CreateFreshScratchFile(char* path, size_t pathCapacity) {
    char directory[MAX_PATH + 1];
    const DWORD length = GetTempPathA(sizeof(directory), directory);
    if (length == 0 || length >= sizeof(directory)) {
        return INVALID_HANDLE_VALUE;
    }
    for (int attempt = 0; attempt < ScratchNameAttempts; ++attempt) {
        const int written =
            std::snprintf(path, pathCapacity, "%squenvel2-%lu-%lu-%u.tmp", directory,
                          GetCurrentProcessId(), GetTickCount(), ++scratchSequence);
        if (written < 0 || static_cast<size_t>(written) >= pathCapacity || written >= MAX_PATH) {
            return INVALID_HANDLE_VALUE;
        }
        HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_TEMPORARY, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) {
            return file;
        }
    }
    return INVALID_HANDLE_VALUE;
}

}  // namespace

bool WriteScratchFile(const uint8_t* bytes, size_t size, char* path, size_t pathCapacity) {
    HANDLE file = CreateFreshScratchFile(path, pathCapacity);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    bool written = true;
    while (written && size > 0) {
        const DWORD chunk = size > MAXDWORD ? MAXDWORD : static_cast<DWORD>(size);
        DWORD done = 0;
        written = WriteFile(file, bytes, chunk, &done, nullptr) && done == chunk;
        bytes += chunk;
        size -= chunk;
    }
    written = CloseHandle(file) && written;
    if (!written) {
        DeleteFileA(path);
    }
    return written;
}

void RemoveScratchFile(const char* path) {
    DeleteFileA(path);
}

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
