// The score label is redrawn inside a frame, many times for one group: after the start-up build
// its refresh must not allocate. Every allocation of the process is counted here, except those the
// GL driver makes inside the texture upload, whose storage handling is its own.
#include <GL/gl.h>
#include <dlfcn.h>

#include <cstddef>

#include "asset_fixture.h"

extern "C" void* __libc_malloc(size_t size);
extern "C" void* __libc_calloc(size_t count, size_t size);
extern "C" void* __libc_realloc(void* memory, size_t size);
extern "C" void* __libc_memalign(size_t alignment, size_t size);

namespace {

bool counting = false;
int allocations = 0;

void* Counted(void* memory) {
    allocations += counting ? 1 : 0;
    return memory;
}

}  // namespace

extern "C" void* malloc(size_t size) {
    return Counted(__libc_malloc(size));
}
extern "C" void* calloc(size_t count, size_t size) {
    return Counted(__libc_calloc(count, size));
}
extern "C" void* realloc(void* memory, size_t size) {
    return Counted(__libc_realloc(memory, size));
}
extern "C" void* memalign(size_t alignment, size_t size) {
    return Counted(__libc_memalign(alignment, size));
}
extern "C" void* aligned_alloc(size_t alignment, size_t size) {
    return Counted(__libc_memalign(alignment, size));
}
extern "C" int posix_memalign(void** memory, size_t alignment, size_t size) {
    *memory = Counted(__libc_memalign(alignment, size));
    return *memory != nullptr ? 0 : 12;
}

extern "C" void glTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width,
                             GLsizei height, GLint border, GLenum format, GLenum type,
                             const void* pixels) {
    using Upload =
        void (*)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*);
    const bool wasCounting = counting;
    counting = false;
    static const auto driverUpload = reinterpret_cast<Upload>(dlsym(RTLD_NEXT, "glTexImage2D"));
    driverUpload(target, level, internalFormat, width, height, border, format, type, pixels);
    counting = wasCounting;
}

namespace {

TEST_F(AssetBuildTest, RefreshingTheScoreLabelAllocatesNothing) {
    ASSERT_TRUE(InitializeGame(keyState, 1));
    StartNewGame();
    counting = true;
    for (int points = 1; points <= 1000; ++points) {
        score = points;
        RefreshScoreLabel();
    }
    counting = false;
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(ReadTexture(scoreTexture).rgba, ScoreLabelShowing("Score: 1000"));
}

}  // namespace
