#include <benchmark/benchmark.h>

#include "drive/Harness.h"
#include "shell/HallScene.h"

namespace {

/// Building the hall with none of its pictures loaded, up to its first frame's triangles. The aim is 100 ms.
void hallBuild(benchmark::State& state) {
    Harness harness;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        engine::replaceScene(engine::create<engine::Scene>());
        harness.step();
        state.ResumeTiming();

        returnToHall();
        harness.step();
        harness.draw();
    }
}
BENCHMARK(hallBuild)->Name("hall/build")->Unit(benchmark::kMillisecond);

}  // namespace
