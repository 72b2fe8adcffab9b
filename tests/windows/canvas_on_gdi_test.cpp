// The portable canvas code on GDI and OLE under a real WGL context: blank canvases and their
// sizes, the color-keyed copy of GDI text, the embedded pictures upright and in their colors,
// loads that write no file, repeated start-up builds and the score label. GDI's glyphs differ from
// FreeType's, so text is checked by what the color key lets through, not by glyph shapes.
#include <windows.h>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "canvas/texture_canvas.h"
#include "game/rules.h"
#include "scene/renderer.h"
#include "session/asset_build.h"
#include "text_target.h"

namespace {

// A hidden window with a current WGL context, for the texture limit and the uploads.
class WglContext : public testing::Environment {
public:
    void SetUp() override {
        WNDCLASSA windowClass{};
        windowClass.style = CS_OWNDC;
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "CanvasTestContext";
        ASSERT_NE(RegisterClassA(&windowClass), 0);
        window_ = CreateWindowExA(0, windowClass.lpszClassName, "canvas test", WS_OVERLAPPEDWINDOW,
                                  0, 0, 64, 64, nullptr, nullptr, windowClass.hInstance, nullptr);
        ASSERT_NE(window_, nullptr);
        deviceContext_ = GetDC(window_);
        PIXELFORMATDESCRIPTOR format{};
        format.nSize = sizeof(format);
        format.nVersion = 1;
        format.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
        format.iPixelType = PFD_TYPE_RGBA;
        format.cColorBits = 32;
        format.cDepthBits = 16;
        const int chosen = ChoosePixelFormat(deviceContext_, &format);
        ASSERT_NE(chosen, 0);
        ASSERT_TRUE(SetPixelFormat(deviceContext_, chosen, &format));
        renderContext_ = wglCreateContext(deviceContext_);
        ASSERT_NE(renderContext_, nullptr);
        ASSERT_TRUE(wglMakeCurrent(deviceContext_, renderContext_));
    }
    void TearDown() override {
        wglMakeCurrent(nullptr, nullptr);
        wglDeleteContext(renderContext_);
        ReleaseDC(window_, deviceContext_);
        DestroyWindow(window_);
    }

private:
    HWND window_ = nullptr;
    HDC deviceContext_ = nullptr;
    HGLRC renderContext_ = nullptr;
};

const testing::Environment* const wglContext = testing::AddGlobalTestEnvironment(new WglContext);

const uint8_t* CanvasPixel(const TextureCanvas& canvas, int column, int memoryRow) {
    return canvas.pixels + (static_cast<size_t>(memoryRow) * canvas.width + column) * 4;
}

bool PixelIs(const uint8_t* pixel, uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3) {
    return pixel[0] == b0 && pixel[1] == b1 && pixel[2] == b2 && pixel[3] == b3;
}

struct BlankSize {
    int requestedWidth;
    int requestedHeight;
    int width;
    int height;
};

TEST(CanvasOnGdi, ABlankCanvasIsRoundedToPowersOfTwoAndAllZero) {
    for (const BlankSize& size : {BlankSize{64, 16, 64, 16}, BlankSize{100, 30, 128, 32},
                                  BlankSize{65, 1, 128, 1}, BlankSize{256, 64, 256, 64}}) {
        TextureCanvas canvas{};
        ASSERT_TRUE(canvas.CreateBlank(size.requestedWidth, size.requestedHeight));
        EXPECT_EQ(canvas.width, size.width);
        EXPECT_EQ(canvas.height, size.height);
        EXPECT_EQ(canvas.contentWidth, size.requestedWidth);
        EXPECT_EQ(canvas.contentHeight, size.requestedHeight);
        for (int i = 0; i < canvas.width * canvas.height * 4; ++i) {
            ASSERT_EQ(canvas.pixels[i], 0);
        }
        ReleaseCanvas(canvas);
    }
    TextureCanvas empty{};
    EXPECT_FALSE(empty.CreateBlank(0, 16));
}

// A 256 by 16 label filled green with one text color drawn on it, as the message label is made.
class TextOnCanvas : public testing::Test {
protected:
    void Draw(TextColor color, const char* text) {
        ASSERT_TRUE(canvas_.CreateBlank(256, 16));
        FillCanvas(canvas_, 10, 200, 10);
        canvas_.font = CreateTextFont("Arial", 16);
        ASSERT_NE(canvas_.font, nullptr);
        SetTextColor(canvas_.dc, color);
        canvas_.RenderText(TextBlock{text}, AlignCenter);
    }
    void TearDown() override { ReleaseCanvas(canvas_); }

    TextureCanvas canvas_{};
};

TEST_F(TextOnCanvas, OnlyGlyphPixelsArriveInGdiByteOrderWithFullAlpha) {
    Draw(MakeTextColor(255, 0, 0), "Congratulations!");
    int fill = 0;
    int textColor = 0;
    int firstColumn = canvas_.width;
    int lastColumn = -1;
    for (int row = 0; row < canvas_.height; ++row) {
        for (int column = 0; column < canvas_.width; ++column) {
            const uint8_t* pixel = CanvasPixel(canvas_, column, row);
            if (pixel[0] == 10 && pixel[1] == 200 && pixel[2] == 10) {
                ++fill;
                continue;
            }
            // GDI's red text keeps GDI's blue-green-red bytes, so it uploads as blue.
            EXPECT_EQ(pixel[3], 255);
            EXPECT_FALSE(PixelIs(pixel, 255, 255, 255, 255)) << "white cells are keyed out";
            textColor += PixelIs(pixel, 0, 0, 255, 255);
            firstColumn = std::min(firstColumn, column);
            lastColumn = std::max(lastColumn, column);
        }
    }
    EXPECT_GT(textColor, 20);
    EXPECT_GT(fill, canvas_.width * canvas_.height / 2);
    // Centred in the box 0..255: the ink's left and right margins differ by a few pixels at most.
    ASSERT_GE(lastColumn, 0);
    EXPECT_LE(std::abs(firstColumn - (255 - lastColumn)), 4);
}

TEST_F(TextOnCanvas, PureBlackTextLeavesTheCanvasAsFilled) {
    Draw(MakeTextColor(0, 0, 0), "Score: 12");
    for (int i = 0; i < canvas_.width * canvas_.height; ++i) {
        const uint8_t* pixel = canvas_.pixels + i * 4;
        ASSERT_TRUE(pixel[0] == 10 && pixel[1] == 200 && pixel[2] == 10) << "pixel " << i;
    }
}

std::string TempDirectory() {
    char directory[MAX_PATH + 1];
    return std::string(directory, GetTempPathA(sizeof(directory), directory));
}

int FilesIn(const std::string& directory) {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((directory + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return 0;
    }
    int count = 0;
    do {
        count += std::strcmp(found.cFileName, ".") != 0 && std::strcmp(found.cFileName, "..") != 0;
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return count;
}

// TMP and TEMP, where the temporary folder is looked up, set to one folder until the end of the
// scope.
class TemporaryFolderOverride {
public:
    explicit TemporaryFolderOverride(const std::string& folder) {
        for (int i = 0; i < 2; ++i) {
            const DWORD length = GetEnvironmentVariableA(Names[i], saved_[i], sizeof saved_[i]);
            had_[i] = length > 0 && length < sizeof saved_[i];
            SetEnvironmentVariableA(Names[i], folder.c_str());
        }
    }
    ~TemporaryFolderOverride() {
        for (int i = 0; i < 2; ++i) {
            SetEnvironmentVariableA(Names[i], had_[i] ? saved_[i] : nullptr);
        }
    }
    TemporaryFolderOverride(const TemporaryFolderOverride&) = delete;
    TemporaryFolderOverride& operator=(const TemporaryFolderOverride&) = delete;

private:
    static constexpr const char* Names[2] = {"TMP", "TEMP"};
    char saved_[2][MAX_PATH + 1] = {};
    bool had_[2] = {};
};

TEST(PictureOnGdi, TheTitleLoadsUprightInItsTrueColors) {
    TextureCanvas title{};
    ASSERT_TRUE(title.LoadResourcePicture(102));
    EXPECT_EQ(title.width, 256);
    EXPECT_EQ(title.height, 128);
    EXPECT_EQ(title.contentWidth, 256);
    EXPECT_EQ(title.contentHeight, 128);
    // The red digit 2 (red 224, green 32, blue 64) stands right of the name at mid-height: about
    // columns 230 to 249 and picture rows 40 to 70 from the top, memory rows 57 to 87.
    int red = 0;
    for (int row = 0; row < title.height; ++row) {
        for (int column = 0; column < title.width; ++column) {
            if (PixelIs(CanvasPixel(title, column, row), 224, 32, 64, 255)) {
                ++red;
                EXPECT_TRUE(column >= 226 && column <= 253 && row >= 53 && row <= 91)
                    << "red at column " << column << ", memory row " << row;
            }
        }
    }
    EXPECT_GT(red, 50);
    // Bright green letters over the upper part: none in the bottom rows, which hold black text.
    for (int row = 0; row < 32; ++row) {
        for (int column = 0; column < title.width; ++column) {
            const uint8_t* pixel = CanvasPixel(title, column, row);
            ASSERT_FALSE(pixel[1] > 150 && pixel[0] < 100 && pixel[2] < 100)
                << "green at column " << column << ", memory row " << row;
        }
    }
    ReleaseCanvas(title);
}

// Under a texture limit below a picture's size the canvas is clamped and holds the picture's
// lower left part, pixel for pixel as the whole picture has it.
TEST(PictureOnGdi, AtALowTextureLimitThePictureIsCutToItsLowerLeftPart) {
    for (const uint16_t id : {uint16_t{101}, uint16_t{102}}) {
        TextureCanvas canvas{};
        ASSERT_TRUE(canvas.LoadResourcePicture(id));
        const int wholeWidth = canvas.width;
        const int wholeHeight = canvas.height;
        const std::vector<uint8_t> whole(canvas.pixels,
                                         canvas.pixels + wholeWidth * wholeHeight * 4);
        for (const int limit : {64, 128, 256}) {
            SCOPED_TRACE(::testing::Message() << "picture " << id << ", limit " << limit);
            textureSizeCap = limit;
            ASSERT_TRUE(canvas.LoadResourcePicture(id));
            EXPECT_EQ(canvas.contentWidth, wholeWidth);
            EXPECT_EQ(canvas.contentHeight, wholeHeight);
            EXPECT_EQ(canvas.width, std::min(wholeWidth, limit));
            EXPECT_EQ(canvas.height, std::min(wholeHeight, limit));
            int differing = 0;
            for (int row = 0; row < canvas.height; ++row) {
                differing += std::memcmp(CanvasPixel(canvas, 0, row), &whole[row * wholeWidth * 4],
                                         static_cast<size_t>(canvas.width) * 4) != 0;
            }
            EXPECT_EQ(differing, 0) << "rows that differ from the whole picture's";
        }
        textureSizeCap = 0;
        ReleaseCanvas(canvas);
    }
}

// The pictures are decoded from memory: with the temporary folder empty, missing or a file, every
// picture loads, the empty folder stays empty and a file named temp in the current directory keeps
// what it held.
TEST(PictureOnGdi, LoadsWriteNoFileWhateverTheTemporaryFolderIs) {
    const char kept[] = "not the game's";
    HANDLE planted = CreateFileA("temp", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(planted, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(planted, kept, sizeof kept, &written, nullptr);
    CloseHandle(planted);
    const std::string empty =
        TempDirectory() + "quenvel2-empty-" + std::to_string(GetCurrentProcessId());
    ASSERT_TRUE(CreateDirectoryA(empty.c_str(), nullptr));
    const std::string missing = empty + "\\no such folder";

    for (const std::string& folder : {empty, missing, std::string("temp")}) {
        SCOPED_TRACE(folder);
        TemporaryFolderOverride useIt(folder);
        for (const uint16_t id : {uint16_t{101}, uint16_t{102}, uint16_t{103}}) {
            TextureCanvas canvas{};
            EXPECT_TRUE(canvas.LoadResourcePicture(id)) << id;
            ReleaseCanvas(canvas);
        }
    }
    EXPECT_EQ(FilesIn(empty), 0);
    RemoveDirectoryA(empty.c_str());

    char read[sizeof kept] = {};
    HANDLE again = CreateFileA("temp", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(again, INVALID_HANDLE_VALUE);
    DWORD done = 0;
    ReadFile(again, read, sizeof read, &done, nullptr);
    CloseHandle(again);
    DeleteFileA("temp");
    EXPECT_EQ(done, sizeof kept);
    EXPECT_STREQ(read, kept);
}

TEST(PictureOnGdi, AMissingPictureFails) {
    TextureCanvas missing{};
    EXPECT_FALSE(missing.LoadResourcePicture(104));
    EXPECT_EQ(missing.bitmap, nullptr);
}

// A canvas made again releases the GDI context and images it held before.
TEST(StartUpBuild, ACanvasMadeAgainDeletesItsPreviousGdiObjects) {
    TextureCanvas canvas{};
    ASSERT_TRUE(canvas.CreateBlank(64, 16));
    canvas.font = CreateTextFont("Arial", 14);
    const HGDIOBJ previous[] = {
        reinterpret_cast<HGDIOBJ>(canvas.dc), reinterpret_cast<HGDIOBJ>(canvas.bitmap),
        reinterpret_cast<HGDIOBJ>(canvas.textImage), reinterpret_cast<HGDIOBJ>(canvas.font)};
    for (HGDIOBJ object : previous) {
        ASSERT_NE(GetObjectType(object), 0u);
    }
    ASSERT_TRUE(canvas.LoadResourcePicture(101));
    for (HGDIOBJ object : previous) {
        EXPECT_EQ(GetObjectType(object), 0u) << "still alive: " << object;
    }
    ReleaseCanvas(canvas);
}

TEST(StartUpBuild, RepeatedBuildsInOneContextSucceed) {
    KeyState keys{};
    for (int build = 0; build < 3; ++build) {
        ASSERT_TRUE(InitializeGame(keys, 1)) << "build " << build;
        EXPECT_NE(titleTexture, 0u);
        EXPECT_NE(gameOverTexture, 0u);
        EXPECT_EQ(glIsTexture(titleTexture), GL_TRUE);
    }
}

// The score label with GDI's Arial: every character of "Score: N" has ink within its own
// columns, as the label's font measures them, on the one line of the 128 by 16 label.
TEST(StartUpBuild, TheScoreLabelShowsEveryDigitOfLargeScores) {
    KeyState keys{};
    ASSERT_TRUE(InitializeGame(keys, 1));
    StartNewGame();
    TextTarget font(1, 1, 14);
    ASSERT_TRUE(font.Ready());
    for (const int points : {0, 999, 1000, 12345, 9999999, 2147483647}) {
        SCOPED_TRACE(::testing::Message() << "score " << points);
        score = points;
        OnScoreChanged();
        GLint width = 0;
        GLint height = 0;
        glBindTexture(GL_TEXTURE_2D, scoreTexture);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
        ASSERT_EQ(width, 128);
        ASSERT_EQ(height, 16);
        std::vector<uint8_t> label(static_cast<size_t>(width) * height * 4);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, label.data());
        const auto inkInColumn = [&](int x) {
            for (int y = 0; y < height; ++y) {
                const uint8_t* texel = &label[(static_cast<size_t>(y) * width + x) * 4];
                if (!PixelIs(texel, 255, 255, 255, 255)) {
                    return true;
                }
            }
            return false;
        };
        const std::string text = "Score: " + std::to_string(points);
        for (int length = 1; length <= static_cast<int>(text.size()); ++length) {
            if (text[length - 1] == ' ') {
                continue;
            }
            const int glyphLeft = MeasureTextRun(font.Context(), text.data(), length - 1).width;
            const int glyphRight = MeasureTextRun(font.Context(), text.data(), length).width;
            ASSERT_LE(glyphRight, width) << "the text is wider than the label";
            bool ink = false;
            for (int x = glyphLeft; x < glyphRight; ++x) {
                ink = ink || inkInColumn(x);
            }
            EXPECT_TRUE(ink) << "no ink for '" << text[length - 1] << "' at x " << glyphLeft
                             << " to " << glyphRight;
        }
    }
}

}  // namespace
