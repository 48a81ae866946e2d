#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "Measure.h"
#include "games/nqsudoku/rules/Puzzles.h"
#include "games/nqsudoku/rules/Solver.h"
#include "games/nqsudoku/screens/MainScene.h"
#include "games/nqsudoku/screens/RankLayer.h"

using namespace engine;
using namespace nqsudoku;

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

/// All 2,000 puzzles. The aim is 15,000 a second, and 5 ms for the slowest.
void solveAll(benchmark::State& state) {
    // A puzzle's time is the best of its runs, so that the machine's other work is not taken for a hard puzzle.
    std::vector<Milliseconds> times(kModeCount * kPuzzlesPerMode, Milliseconds::max());
    for ([[maybe_unused]] auto iteration : state) {
        auto time = times.begin();
        for (const PuzzleList& list : puzzels) {
            for (const std::string_view puzzle : list) {
                const auto start = std::chrono::steady_clock::now();
                benchmark::DoNotOptimize(Solver(puzzle).getResult());
                *time = std::min<Milliseconds>(*time, std::chrono::steady_clock::now() - start);
                ++time;
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * std::ssize(times));
    state.counters["slowest_ms"] = std::max_element(times.begin(), times.end())->count();
}
BENCHMARK(solveAll)->Name("sudoku/solve_all")->Unit(benchmark::kMillisecond);

/// A frame of the screen with the most on it, while its pages turn. The aim is 1 ms.
void recordsFrame(benchmark::State& state) {
    Harness harness;
    replaceScene(create<MainScene>());
    harness.step();
    MainScene::running()->pushBackNewLayer(create<RankLayer>());
    harness.wait(2);
    harness.down({700, 900});
    float x = 700;
    measureFrames(state, harness, [&x] {
        x = x > 50 ? x - 10 : 700;
        Stage::getInstance()->queuePointer({PointerEvent::Phase::Move, {x, 900}});
    });
}
BENCHMARK(recordsFrame)->Name("sudoku/frame")->Unit(benchmark::kMicrosecond);

}  // namespace
