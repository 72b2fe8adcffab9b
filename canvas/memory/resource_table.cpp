// The resource service where the program carries its pictures compiled in (Linux, the browser):
// the embedded resources looked up in that table.
#include <cstring>

#include "canvas/memory/embedded_resources.h"
#include "canvas/services.h"

namespace {

constexpr int ResourceLanguage = 3079;

}  // namespace

bool FindEmbeddedResource(const char* type, int number, const uint8_t** bytes, size_t* size) {
    for (int i = 0; i < embeddedResourceCount; ++i) {
        const EmbeddedResource& resource = embeddedResources[i];
        if (resource.number == number && resource.language == ResourceLanguage &&
            std::strcmp(resource.type, type) == 0) {
            *bytes = resource.bytes;
            *size = resource.size;
            return true;
        }
    }
    return false;
}
