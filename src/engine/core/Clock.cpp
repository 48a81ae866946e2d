/*
 * Answers with either real time or a virtual time that advances by hand, as one process-wide flag
 * decides. The flag and the virtual seconds are atomic, since searches on other threads read them
 * through now.
 */
#include "engine/core/Clock.h"

#include <atomic>
#include <chrono>

namespace engine {
namespace {

std::atomic<bool> isTimeVirtual = false;
std::atomic<double> virtualSeconds = 0;
std::time_t virtualStart = 0;

}  // namespace

double Clock::now() {
    if (isTimeVirtual) return virtualSeconds;
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

int Clock::dayOfMonth() {
    // Virtual seconds count from virtualStart, so the day changes once enough of them have passed.
    const std::time_t time = isTimeVirtual ? virtualStart + static_cast<std::time_t>(now()) : std::time(nullptr);
    std::tm local{};
    localtime_r(&time, &local);
    return local.tm_mday;
}

std::function<double()> Clock::forSearch(double secondsPerReading) {
    if (!isTimeVirtual) return now;
    // The returned clock keeps its own time and steps before it answers: from 5 with a step of 0.5
    // it gives 5.5, then 6.
    return [time = now(), secondsPerReading]() mutable { return time += secondsPerReading; };
}

bool Clock::isVirtual() {
    return isTimeVirtual;
}

void Clock::setVirtual(std::optional<std::time_t> start) {
    virtualStart = start.value_or(0);
    virtualSeconds = 0;
    isTimeVirtual = start.has_value();
}

void Clock::advance(double seconds) {
    // This adds up in real time too, where now ignores it; setVirtual starts the sum again from
    // zero.
    virtualSeconds += seconds;
}

}  // namespace engine
