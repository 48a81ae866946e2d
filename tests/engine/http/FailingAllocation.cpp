#include "engine/http/FailingAllocation.h"

#include <cstdlib>
#include <new>

namespace {

/// Allocations left before the one that fails; none fails at 0.
thread_local int countdown = 0;
thread_local bool isFailed = false;

/// None fails at 0.
std::atomic<std::size_t> largeSize = 0;
std::atomic<std::thread::id> largeThread;

bool isToFail(std::size_t size) {
    if (countdown > 0 && --countdown == 0) {
        isFailed = true;
        return true;
    }
    const std::size_t large = largeSize.load(std::memory_order_acquire);
    return large > 0 && size >= large && largeThread.load(std::memory_order_relaxed) == std::this_thread::get_id();
}

}  // namespace

FailingAllocation::FailingAllocation(int ordinal, std::atomic<bool>& hasFailed) : hasFailed_(hasFailed) {
    isFailed = false;
    countdown = ordinal;
}

FailingAllocation::~FailingAllocation() {
    countdown = 0;
    hasFailed_ = isFailed;
}

FailingLargeAllocations::FailingLargeAllocations(std::thread::id thread, std::size_t size) {
    largeThread.store(thread, std::memory_order_relaxed);
    largeSize.store(size, std::memory_order_release);
}

FailingLargeAllocations::~FailingLargeAllocations() {
    largeSize.store(0, std::memory_order_release);
}

// The other forms of `new` either come here or are freed by their own `delete`.
void* operator new(std::size_t size) {
    if (isToFail(size)) throw std::bad_alloc();
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
