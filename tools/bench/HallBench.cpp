#include <benchmark/benchmark.h>

#include "drive/Harness.h"
#include "shell/HallScene.h"

namespace {

/// Building the hall with none of its pictures loaded, up to its first frame on screen. The aim is 100 ms.
void openHall(benchmark::State& state) {
    Harness harness;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        engine::replaceScene(engine::create<engine::Scene>());
        harness.step();
        harness.present();
        state.ResumeTiming();

        returnToHall();
        harness.step();
        harness.present();
    }
}
BENCHMARK(openHall)->Name("hall/open")->Unit(benchmark::kMillisecond);

}  // namespace
