#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "drive/Harness.h"
#include "games/nqsudoku/data/LevelData.h"
#include "games/nqsudoku/rules/Puzzles.h"
#include "games/nqsudoku/rules/Solver.h"
#include "games/nqsudoku/screens/GameLayer.h"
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
BENCHMARK(solveAll)->Name("sudoku/solve-all")->Unit(benchmark::kMillisecond);

void enter(Harness& harness, Scene* scene) {
    replaceScene(scene);
    harness.step();
}

// The next two load what they show and run up to the first frame's triangles. The aim is 100 ms.

void openMenu(benchmark::State& state) {
    Harness harness;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        enter(harness, create<Scene>());
        state.ResumeTiming();

        enter(harness, create<MainScene>());
        harness.draw();
    }
}
BENCHMARK(openMenu)->Name("sudoku/open-menu")->Unit(benchmark::kMillisecond);

void open(benchmark::State& state, void (*addScreen)()) {
    Harness harness;
    enter(harness, create<MainScene>());
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        MainScene::running()->reset();
        harness.step();
        state.ResumeTiming();

        addScreen();
        harness.draw();
    }
}

void addPlayScreen() {
    LevelData::getInstance()->setCurrentLevelOf(kEasy);
    runningScene()->addChild(GameLayer::getInstance());
}

void addRecords() {
    MainScene::running()->pushBackNewLayer(create<RankLayer>());
}

BENCHMARK_CAPTURE(open, play, addPlayScreen)->Name("sudoku/open-play")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(open, records, addRecords)->Name("sudoku/open-records")->Unit(benchmark::kMillisecond);

/// A frame of the screen with the most on it, while its pages turn. The aim is 1 ms.
void recordsFrame(benchmark::State& state) {
    Harness harness;
    enter(harness, create<MainScene>());
    addRecords();
    harness.wait(2);
    harness.down({700, 900});
    float x = 700;
    for ([[maybe_unused]] auto iteration : state) {
        x = x > 50 ? x - 10 : 700;
        harness.move({x, 900});
        harness.draw();
    }
}
BENCHMARK(recordsFrame)->Name("sudoku/records-frame")->Unit(benchmark::kMillisecond);

}  // namespace
