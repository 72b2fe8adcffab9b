// The letterbox of the 640 by 480 scene in drawable areas of every shape.
#include <gtest/gtest.h>

#include <cstdlib>

#include "scene/letterbox.h"

namespace {

TEST(LetterboxTest, SceneFitsCentredWithItsShapeKept) {
    const struct {
        int width;
        int height;
        ViewportRect expected;
    } cases[] = {
        {640, 480, {0, 0, 640, 480}},      // the fullscreen mode: no bars
        {1024, 768, {0, 0, 1024, 768}},    // 4:3, scaled up
        {1280, 720, {160, 0, 960, 720}},   // 16:9: bars left and right
        {800, 800, {0, 100, 800, 600}},    // square: bars above and below
        {600, 800, {0, 175, 600, 450}},    // portrait
        {5000, 300, {2300, 0, 400, 300}},  // a strip
        {632, 453, {14, 0, 604, 453}},     // a fallback window's client area
        {1, 1, {0, 0, 1, 1}},              // the smallest area still shows a pixel
        {1, 1000, {0, 499, 1, 1}},         // so does a sliver
        {0, 0, {0, 0, 0, 0}},              // minimized
        {-5, 480, {0, 0, 0, 0}},
    };
    for (const auto& entry : cases) {
        const ViewportRect rect = LetterboxRect(entry.width, entry.height);
        EXPECT_EQ(rect.x, entry.expected.x) << entry.width << "x" << entry.height;
        EXPECT_EQ(rect.y, entry.expected.y) << entry.width << "x" << entry.height;
        EXPECT_EQ(rect.width, entry.expected.width) << entry.width << "x" << entry.height;
        EXPECT_EQ(rect.height, entry.expected.height) << entry.width << "x" << entry.height;
    }
}

// Whatever the area, the rectangle lies inside it, touches two opposite edges, is centred to the
// pixel and keeps 4:3 to within the rounding of one pixel.
TEST(LetterboxTest, EveryAreaGetsTheLargestCentredFourToThree) {
    for (int width = 1; width <= 2000; width += 37) {
        for (int height = 1; height <= 2000; height += 41) {
            const ViewportRect rect = LetterboxRect(width, height);
            ASSERT_GE(rect.x, 0);
            ASSERT_GE(rect.y, 0);
            ASSERT_LE(rect.x + rect.width, width);
            ASSERT_LE(rect.y + rect.height, height);
            ASSERT_TRUE(rect.width == width || rect.height == height) << width << "x" << height;
            ASSERT_LE(std::abs(2 * rect.x + rect.width - width), 1);
            ASSERT_LE(std::abs(2 * rect.y + rect.height - height), 1);
            ASSERT_LE(std::abs(rect.width * 3 - rect.height * 4), 2) << width << "x" << height;
        }
    }
}

}  // namespace
