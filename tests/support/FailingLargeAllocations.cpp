/*
 * Puts functions between SDL and its allocator that return null for large blocks on one thread and
 * hand on the rest. The size and thread are kept in two atomics, which the constructor sets and
 * every allocation reads, whichever thread it is on. They exist once for the program, so two
 * limits cannot hold side by side.
 */
#include "support/FailingLargeAllocations.h"

#include <SDL.h>

#include <atomic>

namespace {

/// None fails at 0.
std::atomic<std::size_t> largeSize = 0;
std::atomic<std::thread::id> largeThread;

struct MemoryFunctions {
    SDL_malloc_func malloc = nullptr;
    SDL_calloc_func calloc = nullptr;
    SDL_realloc_func realloc = nullptr;
    SDL_free_func free = nullptr;
};

/// SDL's own, to which the failing ones hand on what they let through, and so which may free either's blocks.
const MemoryFunctions& original() {
    static const MemoryFunctions functions = [] {
        MemoryFunctions own;
        SDL_GetOriginalMemoryFunctions(&own.malloc, &own.calloc, &own.realloc, &own.free);
        return own;
    }();
    return functions;
}

void* SDLCALL failingMalloc(std::size_t size) {
    return isLargeAllocationToFail(size) ? nullptr : original().malloc(size);
}

void* SDLCALL failingCalloc(std::size_t count, std::size_t size) {
    return isLargeAllocationToFail(count * size) ? nullptr : original().calloc(count, size);
}

void* SDLCALL failingRealloc(void* block, std::size_t size) {
    return isLargeAllocationToFail(size) ? nullptr : original().realloc(block, size);
}

}  // namespace

FailingLargeAllocations::FailingLargeAllocations(std::thread::id thread, std::size_t size) {
    largeThread.store(thread, std::memory_order_relaxed);
    // The size is stored last, with release, so a thread that reads it with acquire also sees the
    // thread id stored before.
    largeSize.store(size, std::memory_order_release);
    SDL_SetMemoryFunctions(failingMalloc, failingCalloc, failingRealloc, original().free);
}

FailingLargeAllocations::~FailingLargeAllocations() {
    SDL_SetMemoryFunctions(original().malloc, original().calloc, original().realloc, original().free);
    // Also ends the failures for callers that ask isLargeAllocationToFail themselves and do not go
    // through SDL.
    largeSize.store(0, std::memory_order_release);
}

bool isLargeAllocationToFail(std::size_t size) {
    const std::size_t large = largeSize.load(std::memory_order_acquire);
    // Without the test for 0 every block would count as large. With a size of 1000, 999 bytes pass
    // and 1000 fail.
    return large > 0 && size >= large && largeThread.load(std::memory_order_relaxed) == std::this_thread::get_id();
}
