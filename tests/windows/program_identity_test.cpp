// Reads the game program's icon and version block through the Windows loader, as Explorer and the
// file's properties do: program_identity_test PROGRAM VERSION.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Opens a program file as data and compares its icon images and version resource with what the
// command line and the tests expect. Both tests read gameProgram, and the version test also
// gameVersion, so main has to fill them before it runs the tests.
const char* gameProgram = "";
std::string gameVersion;

// The width of an icon's color image as it was made.
int IconWidth(HICON icon) {
    ICONINFO info{};
    if (GetIconInfo(icon, &info) == 0) {
        return 0;
    }
    BITMAP bitmap{};
    GetObjectA(info.hbmColor, sizeof bitmap, &bitmap);
    // GetIconInfo hands out fresh copies of both bitmaps, which the caller must delete; destroying
    // the icon does not free them.
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return bitmap.bmWidth;
}

TEST(ProgramIdentityTest, TheIconHoldsEachSizeItself) {
    // Loaded as a data file, the program is mapped for its resources and none of its code runs.
    HMODULE program = LoadLibraryExA(gameProgram, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(program, nullptr) << gameProgram;
    HRSRC group = FindResourceA(program, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(14));
    ASSERT_NE(group, nullptr) << "no icon group";
    // This points into the mapped file, so the library must stay loaded until the loop is done.
    auto* directory = static_cast<BYTE*>(LockResource(LoadResource(program, group)));
    for (const int size : {16, 32, 48, 256}) {
        // The image Windows picks for this size, made at its own size rather than scaled.
        const int id = LookupIconIdFromDirectoryEx(directory, TRUE, size, size, LR_DEFAULTCOLOR);
        HRSRC image = FindResourceA(program, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(3));
        ASSERT_NE(image, nullptr) << size;
        // With a width and height of 0 and no default-size flag, the icon keeps the size stored in
        // the resource.
        HICON icon = CreateIconFromResourceEx(
            static_cast<BYTE*>(LockResource(LoadResource(program, image))),
            SizeofResource(program, image), TRUE, 0x00030000, 0, 0, LR_DEFAULTCOLOR);
        ASSERT_NE(icon, nullptr) << size;
        // The lookup settles for the closest image when a size is absent, so only the width shows
        // that, say, 48 was not answered with 32.
        EXPECT_EQ(IconWidth(icon), size);
        DestroyIcon(icon);
    }
    FreeLibrary(program);
}

TEST(ProgramIdentityTest, TheVersionBlockNamesTheProductAndItsVersion) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeA(gameProgram, &ignored);
    ASSERT_GT(size, 0u) << gameProgram;
    std::vector<char> block(size);
    ASSERT_NE(GetFileVersionInfoA(gameProgram, 0, size, block.data()), 0);
    const auto text = [&](const char* name) -> std::string {
        void* value = nullptr;
        UINT length = 0;
        const std::string path = std::string("\\StringFileInfo\\040904B0\\") + name;
        // A missing entry gives an empty string, so the comparison fails and shows the expected
        // text.
        if (VerQueryValueA(block.data(), path.c_str(), &value, &length) == 0 || length == 0) {
            return "";
        }
        return static_cast<const char*>(value);
    };
    EXPECT_EQ(text("ProductName"), "Quenvel2");
    EXPECT_EQ(text("ProductVersion"), gameVersion);
    EXPECT_EQ(text("FileVersion"), gameVersion);

    void* value = nullptr;
    UINT length = 0;
    ASSERT_NE(VerQueryValueA(block.data(), "\\", &value, &length), 0);
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
    // Each DWORD packs two numbers: 1.2.3 is 0x00010002 and 0x00030000. The fourth number is left
    // out, so gameVersion must have three parts.
    const std::string numbers = std::to_string(HIWORD(fixed->dwFileVersionMS)) + "." +
                                std::to_string(LOWORD(fixed->dwFileVersionMS)) + "." +
                                std::to_string(HIWORD(fixed->dwFileVersionLS));
    EXPECT_EQ(numbers, gameVersion);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // InitGoogleTest has already removed its own flags from argv, so exactly the program and the
    // version remain after the name.
    if (argc != 3) {
        std::fprintf(stderr, "usage: program_identity_test PROGRAM VERSION\n");
        return 2;
    }
    gameProgram = argv[1];
    gameVersion = argv[2];
    return RUN_ALL_TESTS();
}
