// The benchmark of opening a scene or a dialog with none of its pictures loaded, up to its first frame's triangles. The
// aim is 100 ms.
#pragma once

#include <benchmark/benchmark.h>

#include "drive/Harness.h"
#include "shared/Dialog.h"

template <class Screen>
void openScreen(benchmark::State& state) {
    Harness harness;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        engine::replaceScene(engine::create<engine::Scene>());
        harness.step();
        state.ResumeTiming();

        if constexpr (std::is_base_of_v<Dialog, Screen>) {
            openDialog<Screen>();
        } else {
            engine::replaceScene(engine::create<Screen>());
        }
        harness.step();
        harness.draw();
    }
}
