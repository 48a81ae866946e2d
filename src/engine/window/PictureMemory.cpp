#include "engine/window/PictureMemory.h"

#include <SDL_stdinc.h>
#include <malloc.h>
#include <sys/mman.h>

#include <cstdlib>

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

}  // namespace

void tuneMemoryForPictures() {
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    SDL_SetMemoryFunctions(allocate, std::calloc, std::realloc, std::free);
}

}  // namespace engine
