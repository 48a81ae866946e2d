// Memory that runs out on purpose, for large blocks only.
#pragma once

#include <cstddef>
#include <thread>

/// While it lives, every allocation of at least `size` bytes on `thread` fails, and no other: those through SDL, which
/// its decoders make, and those by `new` in a test program that replaces it to ask `isLargeAllocationToFail`.
class FailingLargeAllocations {
public:
    FailingLargeAllocations(std::thread::id thread, std::size_t size);
    FailingLargeAllocations(const FailingLargeAllocations&) = delete;
    FailingLargeAllocations& operator=(const FailingLargeAllocations&) = delete;
    ~FailingLargeAllocations();
};

bool isLargeAllocationToFail(std::size_t size);
