// Memory that runs out on purpose.
#pragma once

#include <atomic>

/// While it lives, the `ordinal`-th allocation by `new` on the thread that made it fails, and no other. On its end,
/// `hasFailed` tells whether it came to that.
class FailingAllocation {
public:
    FailingAllocation(int ordinal, std::atomic<bool>& hasFailed);
    FailingAllocation(const FailingAllocation&) = delete;
    FailingAllocation& operator=(const FailingAllocation&) = delete;
    ~FailingAllocation();

private:
    std::atomic<bool>& hasFailed_;
};
