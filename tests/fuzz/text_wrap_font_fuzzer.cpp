// Fuzzes the word wrap on the system's real "Arial": any text, alignment and box, in any of a
// range of font sizes, drawn into an image of any small size.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "canvas/services.h"
#include "wrap_checks.h"
#include "wrap_input.h"

namespace {

constexpr int LargestCell = 64;
constexpr int LargestImage = 256;

// Fonts are slow to make, so each size is made once and kept for the whole run.
Font* fonts[LargestCell + 1];

Font* FontOfCell(int cellHeight) {
    if (fonts[cellHeight] == nullptr) {
        fonts[cellHeight] = CreateTextFont("Arial", cellHeight);
        if (fonts[cellHeight] == nullptr) {
            std::fprintf(stderr, "no Arial of cell height %d\n", cellHeight);
            std::abort();
        }
    }
    return fonts[cellHeight];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WrapInput input{data, data + size};
    const TextAlign align = input.Align();
    Font* font = FontOfCell(1 + input.Byte() % LargestCell);
    const int imageWidth = 1 + input.Byte() % LargestImage;
    const int imageHeight = 1 + input.Byte() % LargestImage;
    const TextBox box = input.Box();
    const auto text = input.Text(256);

    DrawingContext* context = CreateDrawingContext();
    uint8_t* pixels = nullptr;
    Image* image = CreateImage(imageWidth, imageHeight, &pixels);
    if (context == nullptr || image == nullptr) {
        std::abort();
    }
    SelectImage(context, image);
    SelectTextFont(context, font);
    SetTextColor(context, MakeTextColor(1, 2, 3));
    CheckWrap(ContextTextDevice(context), text.get(), box, align);
    DeleteDrawingContext(context);
    DeleteImage(image);
    return 0;
}
