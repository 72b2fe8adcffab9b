// The picture decoder of emscripten's third-party folder, built here for BMP and JPEG only and
// without its file functions: the pictures are decoded from the program's own bytes.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_BMP
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb_image.h>
