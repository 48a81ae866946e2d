#include <benchmark/benchmark.h>

#include <algorithm>

#include "Measure.h"
#include "games/nqtetris/data/GameData.h"
#include "games/nqtetris/screens/GameScene.h"

using namespace nqtetris;

namespace {

/// Opens a game on a well of `rows` rows, of which the lowest `fullRows` are full and the others lack one cell.
void openGame(Harness& harness, int rows, int fullRows) {
    ColorGrid board = emptyGrid();
    for (int y = 0; y < rows; ++y) {
        for (int x = y < fullRows ? 0 : 1; x < kColumns; ++x) board[y][x] = (x + y) % kColorCount;
    }
    GameData::getInstance()->setGameMode(GAME_MODE::Move);
    GameData::getInstance()->setBoard(board);
    engine::replaceScene(engine::create<GameScene>());
    harness.step();
    harness.draw();
}

/// The longest frame, triangles included, from a hard drop until just before a game-over dialog would open. The program
/// starts anew for each round, so nothing is cached. The aim is 2 ms.
void worstFrame(benchmark::State& state, int rows, int fullRows) {
    constexpr int kFrames = 99;
    Harness harness;
    for ([[maybe_unused]] auto iteration : state) {
        harness.restart();
        openGame(harness, rows, fullRows);
        const engine::Vec2 dropButton = engine::kWindowSize.at({0.9f, 0.075f});
        engine::Stage::getInstance()->queuePointer({engine::PointerEvent::Phase::Down, dropButton});

        double longest = 0;
        for (int frame = 0; frame < kFrames; ++frame) {
            const Stopwatch stopwatch;
            harness.step();
            harness.draw();
            longest = std::max(longest, stopwatch.getMilliseconds());
        }
        state.SetIterationTime(longest / 1000);
    }
}

void asWorstFrame(benchmark::internal::Benchmark* run) {
    run->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(worstFrame, clear, 20, 4)->Name("tetris/worst_frame/four_rows")->Apply(asWorstFrame);
BENCHMARK_CAPTURE(worstFrame, spiral, 22, 0)->Name("tetris/worst_frame/spiral")->Apply(asWorstFrame);

/// A frame of the first two seconds over a nearly full well.
void frame(benchmark::State& state) {
    Harness harness;
    openGame(harness, 18, 0);
    measureFrames(state, harness);
}
BENCHMARK(frame)->Name("tetris/frame")->Iterations(100)->Unit(benchmark::kMicrosecond);

}  // namespace
