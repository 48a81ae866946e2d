#include "engine/core/Scheduler.h"

#include <algorithm>
#include <list>
#include <string>

#include "engine/core/Object.h"

namespace engine {
namespace {

struct Timer {
    Object* target;  ///< Null once the timer has ended. It stays listed until the sweep, as it may be running.
    std::string key;
    double untilDue;
    double interval;
    Scheduler::Callback callback;
    double sinceLastRun = 0;
};

std::list<Timer> timers;

}  // namespace

void Scheduler::add(Object& target, std::string_view key, float delay, float interval, Callback callback) {
    timers.push_back({&target, std::string(key), delay, interval, std::move(callback)});
    ++target.timerCount_;
}

void Scheduler::cancel(Object& target, std::string_view key) {
    if (target.timerCount_ == 0) return;
    for (Timer& timer : timers) {
        if (timer.target != &target || timer.key != key) continue;
        timer.target = nullptr;
        --target.timerCount_;
    }
}

void Scheduler::cancelAll(Object& target) {
    if (std::exchange(target.timerCount_, 0) == 0) return;
    for (Timer& timer : timers) {
        if (timer.target == &target) timer.target = nullptr;
    }
}

void Scheduler::advance(float seconds) {
    auto next = timers.begin();
    for (std::size_t left = timers.size(); left > 0; --left) {
        Timer& timer = *next++;
        if (!timer.target || !timer.target->isTimeRunning()) continue;

        timer.sinceLastRun += seconds;
        timer.untilDue -= seconds;
        if (timer.untilDue > kTimeTolerance) continue;

        // Lateness is carried over, so that a clock does not drift.
        timer.untilDue = std::max(timer.untilDue + timer.interval, 0.0);
        const Ref<Object> target = timer.target;
        const bool goesOn = timer.callback(static_cast<float>(std::exchange(timer.sinceLastRun, 0)));
        if (!goesOn && timer.target) {
            timer.target = nullptr;
            --target->timerCount_;
        }
    }
    sweep();
}

void Scheduler::sweep() {
    // Freeing a callback can destroy an object, which ends further timers: take them out of the list first.
    for (bool freedAny = true; freedAny;) {
        std::list<Timer> ended;
        for (auto next = timers.begin(); next != timers.end();) {
            const auto timer = next++;
            if (!timer->target) ended.splice(ended.end(), timers, timer);
        }
        freedAny = !ended.empty();
    }
}

}  // namespace engine
