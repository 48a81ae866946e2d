#include "engine/http/FailingAllocation.h"

#include <cstdlib>
#include <new>

#include "support/FailingLargeAllocations.h"

namespace {

/// Allocations left before the one that fails; none fails at 0.
thread_local int countdown = 0;
thread_local bool isFailed = false;

bool isToFail(std::size_t size) {
    if (countdown > 0 && --countdown == 0) {
        isFailed = true;
        return true;
    }
    return isLargeAllocationToFail(size);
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
