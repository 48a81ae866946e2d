#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

#include "drive/Harness.h"
#include "games/nqtetris/data/GameData.h"
#include "games/nqtetris/screens/GameOverLayer.h"
#include "games/nqtetris/screens/GameScene.h"
#include "games/nqtetris/screens/HelpLayer.h"
#include "games/nqtetris/screens/PauseLayer.h"

using namespace nqtetris;

namespace {

double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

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
            const double start = threadSeconds();
            harness.step();
            harness.draw();
            longest = std::max(longest, threadSeconds() - start);
        }
        state.SetIterationTime(longest);
    }
}

void asWorstFrame(benchmark::internal::Benchmark* run) {
    run->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(worstFrame, clear, 20, 4)->Name("tetris/worst_frame/four_rows")->Apply(asWorstFrame);
BENCHMARK_CAPTURE(worstFrame, spiral, 22, 0)->Name("tetris/worst_frame/spiral")->Apply(asWorstFrame);

/// Opening the game with none of its pictures loaded, up to its first frame's triangles. The aim is 100 ms.
void openScene(benchmark::State& state) {
    Harness harness;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        harness.restart();
        state.ResumeTiming();
        openGame(harness, 20, 0);
    }
}
BENCHMARK(openScene)->Name("tetris/open/game")->Unit(benchmark::kMillisecond);

/// The same for a dialog over the game.
template <class T>
void openOverGame(benchmark::State& state) {
    Harness harness;
    openGame(harness, 20, 0);
    for ([[maybe_unused]] auto iteration : state) {
        auto* dialog = openDialog<T>();
        harness.draw();
        dialog->removeFromParent();
        engine::drainAutoreleasePool();
    }
}
BENCHMARK(openOverGame<PauseLayer>)->Name("tetris/open/pause")->Unit(benchmark::kMillisecond);
BENCHMARK(openOverGame<HelpLayer>)->Name("tetris/open/help")->Unit(benchmark::kMillisecond);
BENCHMARK(openOverGame<GameOverLayer>)->Name("tetris/open/game_over")->Unit(benchmark::kMillisecond);

}  // namespace
