// Counts the heap allocations of the whole process while counting is on, by standing in for the C
// library's allocator: every allocation of the program and of its libraries, C++ operator new
// included, comes through these functions and is handed on to the C library's own. An allocation
// whose call stack passes through the OpenGL implementation is counted as the implementation's.
#include "allocation_counter.h"

#include <execinfo.h>
#include <link.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void __libc_free(void* block);
void* __libc_memalign(size_t alignment, size_t size);
}

namespace {

constexpr int RecordedSites = 8;
constexpr int StackDepth = 24;
constexpr int MaxOpenGlSegments = 64;
// The libraries that make up Mesa's OpenGL: the offscreen or GLX front, the drivers, the compiler.
constexpr const char* OpenGlLibraries[] = {"libOSMesa",  "libGL",      "libglapi",
                                           "swrast_dri", "libgallium", "libLLVM"};

struct Segment {
    uintptr_t start;
    uintptr_t end;
};

std::atomic<bool> counting;
std::atomic<long> gameAllocations;
std::atomic<long> openGlAllocations;
Segment openGlSegments[MaxOpenGlSegments];
int openGlSegmentCount;
void* sites[RecordedSites][StackDepth];
int siteDepths[RecordedSites];
thread_local bool insideNote;

bool IsOpenGlLibrary(const char* path) {
    const char* slash = std::strrchr(path, '/');
    const char* name = slash != nullptr ? slash + 1 : path;
    for (const char* library : OpenGlLibraries) {
        if (std::strncmp(name, library, std::strlen(library)) == 0) {
            return true;
        }
    }
    return false;
}

int NoteOpenGlSegments(dl_phdr_info* info, size_t, void*) {
    if (info->dlpi_name == nullptr || !IsOpenGlLibrary(info->dlpi_name)) {
        return 0;
    }
    for (int index = 0; index < info->dlpi_phnum; ++index) {
        const ElfW(Phdr)& header = info->dlpi_phdr[index];
        if (header.p_type == PT_LOAD && openGlSegmentCount < MaxOpenGlSegments) {
            const uintptr_t start = info->dlpi_addr + header.p_vaddr;
            openGlSegments[openGlSegmentCount++] = {start, start + header.p_memsz};
        }
    }
    return 0;
}

bool InOpenGl(void* const* stack, int depth) {
    for (int frame = 0; frame < depth; ++frame) {
        const auto address = reinterpret_cast<uintptr_t>(stack[frame]);
        for (int index = 0; index < openGlSegmentCount; ++index) {
            if (address >= openGlSegments[index].start && address < openGlSegments[index].end) {
                return true;
            }
        }
    }
    return false;
}

void NoteAllocation() {
    if (!counting.load(std::memory_order_relaxed) || insideNote) {
        return;
    }
    // The unwinder may allocate on a thread's first walk; those allocations are not noted.
    insideNote = true;
    void* stack[StackDepth];
    const int depth = backtrace(stack, StackDepth);
    insideNote = false;
    if (InOpenGl(stack, depth)) {
        openGlAllocations.fetch_add(1);
        return;
    }
    const long index = gameAllocations.fetch_add(1);
    if (index < RecordedSites) {
        std::memcpy(sites[index], stack, sizeof stack);
        siteDepths[index] = depth;
    }
}

}  // namespace

void StartCountingAllocations() {
    // The first backtrace loads the unwinder, which allocates; do it before counting.
    void* warmUp[1];
    backtrace(warmUp, 1);
    openGlSegmentCount = 0;
    dl_iterate_phdr(NoteOpenGlSegments, nullptr);
    gameAllocations.store(0);
    openGlAllocations.store(0);
    counting.store(true);
}

long StopCountingAllocations() {
    counting.store(false);
    return gameAllocations.load();
}

long OpenGlAllocations() {
    return openGlAllocations.load();
}

void PrintAllocationSites(std::FILE* out) {
    const long count =
        gameAllocations.load() < RecordedSites ? gameAllocations.load() : RecordedSites;
    std::fflush(out);
    for (long index = 0; index < count; ++index) {
        std::fprintf(out, "allocation %ld:\n", index + 1);
        std::fflush(out);
        backtrace_symbols_fd(sites[index], siteDepths[index], fileno(out));
    }
}

extern "C" {

void* malloc(size_t size) {
    NoteAllocation();
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) {
    NoteAllocation();
    return __libc_calloc(count, size);
}

void* realloc(void* block, size_t size) {
    NoteAllocation();
    return __libc_realloc(block, size);
}

void free(void* block) {
    __libc_free(block);
}

void* memalign(size_t alignment, size_t size) {
    NoteAllocation();
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(size_t alignment, size_t size) {
    NoteAllocation();
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** block, size_t alignment, size_t size) {
    NoteAllocation();
    void* result = __libc_memalign(alignment, size);
    if (result == nullptr) {
        return ENOMEM;
    }
    *block = result;
    return 0;
}

}  // extern "C"
