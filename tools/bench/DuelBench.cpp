#include <benchmark/benchmark.h>

#include "Measure.h"
#include "engine/core/Clock.h"
#include "games/nqgomoku/rules/AISimple.h"
#include "games/nqreversi/rules/Search.h"
#include "games/nqreversi/screens/GameBoard.h"
#include "games/nqreversi/screens/GameScene.h"

namespace {

/// One choice among stones that are spread so that nearly every point is a candidate. The aim is 1 ms.
void gomokuChoice(benchmark::State& state) {
    nqgomoku::AISimple computer;
    computer.start(nqgomoku::kBoardSize);
    for (int x = 0; x < nqgomoku::kBoardSize; x += 3) {
        for (int y = 0; y < nqgomoku::kBoardSize; y += 3) computer.move({x, y});
    }
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(computer.yourTurn());
    state.SetLabel(std::string(computer.name()));
}
BENCHMARK(gomokuChoice)->Name("gomoku/choice")->Unit(benchmark::kMicrosecond);

/// Plays `count` moves without a pass, each time the middle one of those that are legal.
template <class Play>
void playOpening(int count, Play play) {
    nqreversi::Board board;
    for (int side = nqreversi::kBlackSide; count-- > 0; side = -side) {
        nqreversi::Squares moves = board.valid_moves(side);
        for (int skipped = std::popcount(moves) / 2; skipped > 0; --skipped) nqreversi::takeFirst(moves);
        const nqreversi::Square move = nqreversi::takeFirst(moves);
        board.play_square(move.row, move.column, side);
        play(move, side);
    }
}

/// The depth that each level reaches in the middle game, and how late its move is. The aim is 100 ms.
void reversiSearch(benchmark::State& state) {
    nqreversi::Board board;
    playOpening(20, [&](nqreversi::Square move, int side) { board.play_square(move.row, move.column, side); });
    board.setMaxThinkTime(state.range(0));
    engine::Clock::setVirtual(std::nullopt);

    for ([[maybe_unused]] auto iteration : state) {
        const double due = engine::Clock::now() + board.getMaxThinkTime();
        state.counters["depth"] = minimax_decision(board, nqreversi::kBlackSide, engine::Clock::now).depth;
        state.counters["late_ms"] = 1000 * (engine::Clock::now() - due);
    }
}
BENCHMARK(reversiSearch)
    ->Name("reversi/search")
    ->ArgName("seconds")
    ->Arg(1)
    ->Arg(3)
    ->Arg(10)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

/// A frame of the busier of the two games, with its 64 pulsing markers. The aim is 1 ms.
void reversiFrame(benchmark::State& state) {
    Harness harness;
    engine::replaceScene(nqreversi::GameScene::createDoublePlayerGameScene());
    playOpening(40, [](nqreversi::Square move, int side) {
        const auto color = side == nqreversi::kBlackSide ? duel::GameColor::Black : duel::GameColor::White;
        nqreversi::GameBoard::getInstance()->placeAChess({move.row - 1, move.column - 1}, color);
    });
    measureFrames(state, harness);
}
BENCHMARK(reversiFrame)->Name("reversi/frame")->Unit(benchmark::kMicrosecond);

}  // namespace
