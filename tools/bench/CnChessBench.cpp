/*
 * Measures the Chinese chess game at three levels: making and unmaking moves, choosing a move, and
 * running a frame of its scene. Each benchmark prepares its position or scene before the timed
 * loop.
 */
#include <benchmark/benchmark.h>

#include "Measure.h"
#include "engine/core/Clock.h"
#include "games/nqcnchess/rules/Search.h"
#include "games/nqcnchess/screens/GameScene.h"

namespace {

using namespace nqcnchess;

/// Ten moves into a central cannon opening.
constexpr std::string_view kMiddleGame = "1rbak1br1/4a1c2/1cn6/p1p1pR1np/6p2/2P6/P3P1P1P/C1N1C1N2/9/1RBAKAB2 r";

/// Every leaf is made and unmade.
std::int64_t countLeaves(PositionStruct& position, int depth) {
    // `depth` must be at least 1, as the recursion stops only there. A move that `MakeMove`
    // refuses is neither counted nor undone; every other is undone before the next, so the caller
    // gets its position back and can count again from it.
    std::int64_t leaves = 0;
    for (const Move move : position.GenerateMoves()) {
        if (!position.MakeMove(move)) continue;
        leaves += depth == 1 ? 1 : countLeaves(position, depth - 1);
        position.UndoMakeMove();
    }
    return leaves;
}

/// The aim is 12 million leaves a second.
void perft(benchmark::State& state) {
    constexpr std::int64_t kLeaves = 133'312'995;
    PositionStruct position(readPosition(kStartPosition));
    for ([[maybe_unused]] auto iteration : state) {
        if (countLeaves(position, 5) != kLeaves) state.SkipWithError("the count of leaves is wrong");
    }
    // The library multiplies this by the iterations and divides by the time: two runs in 4 s give
    // about 67 million a second.
    state.counters["leaves"] = {kLeaves, benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(perft)->Name("cnchess/perft5")->Unit(benchmark::kSecond);

void chooseMove(benchmark::State& state) {
    Search search(engine::Clock::now);
    Search::Request request{PositionStruct(readPosition(kMiddleGame)), static_cast<int>(state.range(0))};
    double nodes = 0;
    double depths = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // Each iteration searches the same position with another seed.
        ++request.seed;
        const Search::Result result = search.searchMain(request);
        nodes += result.nodes;
        depths += result.depth;
    }
    state.counters["nodes"] = {nodes, benchmark::Counter::kIsRate};
    // The sum is divided by the iterations: depths of 8, 9 and 10 show as 9.
    state.counters["depth"] = {depths, benchmark::Counter::kAvgIterations};
}
BENCHMARK(chooseMove)
    ->Name("cnchess/move")
    ->ArgName("level")
    ->Arg(3)
    ->Arg(6)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

/// A frame with all the pieces on the board.
void frame(benchmark::State& state) {
    Harness harness;
    enterGameScene();
    harness.step();
    measureFrames(state, harness);
}
BENCHMARK(frame)->Name("cnchess/frame")->Unit(benchmark::kMicrosecond);

}  // namespace
