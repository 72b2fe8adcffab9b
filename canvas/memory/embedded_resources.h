// The table of resources compiled into a Linux or browser program: picture files by type, number
// and language.
#pragma once

#include <cstddef>
#include <cstdint>

struct EmbeddedResource {
    const char* type;
    int number;
    int language;
    const uint8_t* bytes;
    size_t size;
};

// Defined by the generated source of the program's pictures, or by a test's own table.
extern const EmbeddedResource embeddedResources[];
extern const int embeddedResourceCount;
