// The Windows resource service: the embedded pictures found among the program's own resources.
#include <windows.h>

#include "canvas/services.h"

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
