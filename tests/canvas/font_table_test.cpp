// The shared fonts: one per face and cell height until they are released.
#include <gtest/gtest.h>

#include "canvas/font_table.h"

namespace {

TEST(FontTable, OneFontPerFaceAndCellHeightUntilReleased) {
    Font* tile = SharedTextFont("Arial", 64);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(SharedTextFont("Arial", 64), tile);
    Font* score = SharedTextFont("Arial", 14);
    ASSERT_NE(score, nullptr);
    EXPECT_NE(score, tile);
    EXPECT_EQ(SharedTextFont("Arial", 14), score);
    ReleaseSharedFonts();
    ASSERT_NE(SharedTextFont("Arial", 64), nullptr);
    ReleaseSharedFonts();
}

TEST(FontTable, AFontThatCannotBeMadeIsNotKept) {
    EXPECT_EQ(SharedTextFont("Arial", 0), nullptr);
    EXPECT_EQ(SharedTextFont("Arial", 0), nullptr);
    ReleaseSharedFonts();
}

}  // namespace
