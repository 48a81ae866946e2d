#include "engine/window/PictureMemory.h"

#include <SDL_stdinc.h>
#include <malloc.h>
#include <sys/mman.h>

#include <cstdlib>
#include <mutex>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::size_t kHugePage = 2 << 20;
constexpr std::size_t kLargeBlock = 1 << 20;

void* allocate(std::size_t size) {
    if (size < kLargeBlock) return std::malloc(size);
    const std::size_t wholePages = (size + kHugePage - 1) / kHugePage * kHugePage;
    void* block = wholePages < size ? nullptr : std::aligned_alloc(kHugePage, wholePages);
    if (block) madvise(block, wholePages, MADV_HUGEPAGE);
    return block;
}

void tune() {
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    // A block that SDL holds already would be freed by functions that did not allocate it.
    if (const int held = SDL_GetNumAllocations(); held != 0) {
        logError("the memory of pictures is tuned too late: SDL holds {} blocks already", held);
        return;
    }
    SDL_SetMemoryFunctions(allocate, std::calloc, std::realloc, std::free);
}

}  // namespace

void tuneMemoryForPictures() {
    // The allocator serves the whole process, so the first call sets it for every run that follows.
    static std::once_flag tuned;
    std::call_once(tuned, tune);
}

}  // namespace engine
