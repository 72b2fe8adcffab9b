// The PNG frame: read back, it is the offscreen frame upright, pixel for pixel, without alpha.
#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <string>
#include <vector>

#include "scene_fixture.h"
#include "tools/frame_png.h"

namespace {

TEST_F(SceneTest, FramePngHoldsTheFrameUprightPixelForPixel) {
    // The piece at the top and the score at the bottom tell up from down.
    MakeTileTextures();
    MakeLabelTextures();
    DrawScene(0);
    const std::string path = ::testing::TempDir() + "frame_png_test.png";
    ASSERT_TRUE(WriteFramePng(path.c_str()));

    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
    EXPECT_EQ(image.format & PNG_FORMAT_FLAG_ALPHA, 0u);
    ASSERT_EQ(image.width, 640u);
    ASSERT_EQ(image.height, 480u);
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
    std::remove(path.c_str());

    for (int row = 0; row < 480; ++row) {
        for (int x = 0; x < 640; ++x) {
            const uint8_t* pixel = &pixels[(static_cast<size_t>(row) * 640 + x) * 3];
            const Rgb inFile{pixel[0], pixel[1], pixel[2]};
            // PNG rows go top first; the frame's rows bottom first.
            const Rgb inFrame = ReadPixel(x, 479 - row);
            if (!(inFile == inFrame)) {
                FAIL() << "file pixel (" << x << ", " << row << ") is " << inFile
                       << ", the frame has " << inFrame;
            }
        }
    }
}

}  // namespace
