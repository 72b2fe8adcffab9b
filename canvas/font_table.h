// The fonts of the start-up build: one rasterised font per face and cell height, shared by every
// canvas that draws in it.
#pragma once

#include "canvas/services.h"

// The font of this face and cell height, made at its first request since the last release. Null
// when it cannot be made.
Font* SharedTextFont(const char* face, int cellHeight);
// Deletes every shared font; no canvas may draw with one of them afterwards.
void ReleaseSharedFonts();
