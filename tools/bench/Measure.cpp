#include "Measure.h"

#include <algorithm>

double FrameTimes::getPercentile(std::size_t percent) {
    if (times_.empty()) return 0;
    std::ranges::sort(times_);
    return times_[(times_.size() - 1) * percent / 100];
}

void measureFrames(benchmark::State& state, Harness& harness) {
    FrameTimes frames;
    for ([[maybe_unused]] auto iteration : state) {
        const Stopwatch stopwatch;
        harness.step();
        harness.draw();
        frames.add(stopwatch.getMilliseconds());
    }
    state.counters["frame_p99_ms"] = frames.getPercentile(99);
}

void measureOpening(benchmark::State& state, const std::function<void()>& open) {
    Harness harness;
    harness.step();
    harness.present();  // the logo, for which OpenGL compiles its shaders
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        engine::replaceScene(engine::create<engine::Scene>());
        harness.step();
        harness.present();
        state.ResumeTiming();

        open();
        harness.step();
        harness.present();
    }
}
