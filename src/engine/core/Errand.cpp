#include "engine/core/Errand.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::chrono::milliseconds kRest{1};
/// Longer than any errand takes, even in a sanitized build: a thread that hangs fails the run instead of holding it.
constexpr std::chrono::seconds kLongestWait{120};

struct Errands {
    std::mutex mutex;
    std::condition_variable_any changed;
    int underWay = 0;                 ///< Not counting those asleep.
    std::multiset<double> wakeTimes;  ///< Of those asleep.
};

/// Never destroyed, like the queue of posted tasks: a thread may still finish its errand while the process ends.
Errands& theErrands() {
    static Errands& errands = *new Errands;
    return errands;
}

}  // namespace

Errand::Errand() {
    const std::lock_guard lock(theErrands().mutex);
    ++theErrands().underWay;
}

Errand& Errand::operator=(Errand&& other) noexcept {
    if (this != &other) {
        finish();
        isUnderWay_ = std::exchange(other.isUnderWay_, false);
    }
    return *this;
}

void Errand::finish() {
    if (!std::exchange(isUnderWay_, false)) return;
    Errands& errands = theErrands();
    const std::lock_guard lock(errands.mutex);
    --errands.underWay;
    errands.changed.notify_all();
}

void Errand::sleepUntil(double time, const std::stop_token& stop) {
    if (!Clock::isVirtual() || !isUnderWay_) {
        while (Clock::now() < time && !stop.stop_requested()) std::this_thread::sleep_for(kRest);
        return;
    }

    Errands& errands = theErrands();
    std::unique_lock lock(errands.mutex);
    const auto asleep = errands.wakeTimes.insert(time);
    --errands.underWay;
    errands.changed.notify_all();
    errands.changed.wait(lock, stop, [time] { return Clock::now() >= time; });
    errands.wakeTimes.erase(asleep);
    ++errands.underWay;
}

void Errand::awaitAll() {
    if (!Clock::isVirtual()) return;

    Errands& errands = theErrands();
    std::unique_lock lock(errands.mutex);
    // The clock has moved on, so some of those asleep may be due.
    errands.changed.notify_all();
    const auto isIdle = [&errands] {
        return errands.underWay == 0 && (errands.wakeTimes.empty() || *errands.wakeTimes.begin() > Clock::now());
    };
    if (!errands.changed.wait_for(lock, kLongestWait, isIdle)) {
        logError("a frame waited {} s for other threads, which are still at work", kLongestWait.count());
    }
}

}  // namespace engine
