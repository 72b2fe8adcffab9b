// The shared fonts of the start-up build, kept by face and cell height.
#include "canvas/font_table.h"

#include <string>
#include <vector>

namespace {

struct SharedFont {
    std::string face;
    int cellHeight;
    Font* font;
};

std::vector<SharedFont> sharedFonts;

}  // namespace

// The lookup is linear and needs both height and face to match. A failed creation is not stored,
// so the next request for that face and height tries again.
Font* SharedTextFont(const char* face, int cellHeight) {
    for (const SharedFont& shared : sharedFonts) {
        if (shared.cellHeight == cellHeight && shared.face == face) {
            return shared.font;
        }
    }
    Font* font = CreateTextFont(face, cellHeight);
    if (font != nullptr) {
        sharedFonts.push_back({face, cellHeight, font});
    }
    return font;
}

void ReleaseSharedFonts() {
    for (const SharedFont& shared : sharedFonts) {
        DeleteTextFont(shared.font);
    }
    // Emptying the list keeps later requests from returning a deleted font.
    sharedFonts.clear();
}
