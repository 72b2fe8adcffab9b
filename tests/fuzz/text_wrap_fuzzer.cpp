// Fuzzes the word wrap on a fixed-metric device: any text, alignment, box, character width and
// line height.
#include <cstddef>
#include <cstdint>

#include "wrap_checks.h"
#include "wrap_input.h"

namespace {

struct FixedMetrics {
    int characterWidth;
    int lineHeight;
};

TextExtent Measure(void* target, const char*, int length) {
    const auto* metrics = static_cast<FixedMetrics*>(target);
    return {metrics->characterWidth * length, metrics->lineHeight};
}

void Justify(void*, int, int) {}

void Draw(void*, int, int, const char*, int) {}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WrapInput input{data, data + size};
    const TextAlign align = input.Align();
    FixedMetrics metrics{input.Byte() % 32, 1 + input.Byte() % 32};
    const TextBox box = input.Box();
    const auto text = input.Text(1024);
    CheckWrap({&metrics, Measure, Justify, Draw}, text.get(), box, align);
    return 0;
}
