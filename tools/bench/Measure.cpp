/*
 * Times each frame singly, without the work of `beforeEach`, and reports the 99th percentile.
 */
#include "Measure.h"

#include <algorithm>

double FrameTimes::getPercentile(std::size_t percent) {
    if (times_.empty()) return 0;
    std::ranges::sort(times_);
    // The place is rounded down: of 200 times, the 99th percentile is at 199 * 99 / 100 = 197.
    return times_[(times_.size() - 1) * percent / 100];
}

void measureFrames(benchmark::State& state, Harness& harness, const std::function<void()>& beforeEach) {
    FrameTimes frames;
    for ([[maybe_unused]] auto iteration : state) {
        beforeEach();
        const Stopwatch stopwatch;
        harness.step();
        harness.draw();
        frames.add(stopwatch.getMilliseconds());
    }
    state.counters["frame_p99_ms"] = frames.getPercentile(99);
}
