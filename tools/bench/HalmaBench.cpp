#include <benchmark/benchmark.h>

#include "Measure.h"
#include "games/nqhalma/data/GameData.h"
#include "games/nqhalma/rules/ComputerPlayer.h"
#include "games/nqhalma/screens/GameScene.h"

using namespace nqhalma;

namespace {

PlayerTypes sixComputers() {
    PlayerTypes types;
    types.fill(PlayerType::Computer);
    return types;
}

/// The computer's choice, in turn in every position of a game of six. The aim is 1 ms.
void choice(benchmark::State& state) {
    std::vector<Referee> positions;
    for (Referee game(GameRecord::newGame(sixComputers())); !game.isGameOver(); game.turnToNextPlayer()) {
        positions.push_back(game);
        game.moveChess(ComputerPlayer(game).chooseMove());
    }
    std::size_t turn = 0;
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(ComputerPlayer(positions[turn++ % positions.size()]).chooseMove());
    }
}
BENCHMARK(choice)->Name("halma/choice")->Unit(benchmark::kMicrosecond);

/// The choice in which every move is tried for how well it frees the marble that yellow has walled in.
void openingChoice(benchmark::State& state) {
    GameRecord game = GameRecord::newGame(sixComputers());
    std::swap(game.seats[1].cells, game.seats[4].cells);
    game.seats[0].cells[0] = std::exchange(game.seats[1].cells[2], {6, 10});
    game.curPlayerIndex = 1;
    const Referee referee(game);
    if (!referee.owesWayOut()) state.SkipWithError("nobody is walled in");
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(ComputerPlayer(referee).chooseMove());
}
BENCHMARK(openingChoice)->Name("halma/choice/opening")->Unit(benchmark::kMicrosecond);

/// The choice of a computer in a rut, which searches how many moves each marble outside still needs to get home.
void homewardChoice(benchmark::State& state) {
    GameRecord game = GameRecord::newGame({PlayerType::Human, PlayerType::Human, PlayerType::None, PlayerType::Computer,
                                           PlayerType::Human, PlayerType::None});
    for (const int seat : {0, 1}) {
        game.seats[seat].cells = targetCampOf(seat);
        game.seats[seat].completeOrder = seat + 1;
    }
    game.seats[3].cells = {{{4, 0}, {5, 3}, {12, 4}, {7, 3}, {5, 2}, {4, 2}, {5, 1}, {4, 1}, {6, 2}, {4, 3}}};
    game.seats[4].cells = {{{12, 5}, {9, 5}, {9, 4}, {10, 4}, {11, 5}, {8, 4}, {12, 7}, {11, 4}, {10, 5}, {11, 6}}};
    game.curPlayerIndex = 3;
    Referee referee(game);
    for (int move = 0; !referee.isInARut(); ++move) {
        if (move > Referee::kIdleMoves + 1) return state.SkipWithError("green does not get into a rut");
        referee.moveChess({3, {{referee.getCurPlayer().cells[3] == Cell{7, 3} ? 6 : 7, 3}}});
        for (int turn = 0; turn == 0 || referee.getCurPlayerIndex() != 3; ++turn) {
            if (turn == kSeatCount) return state.SkipWithError("green no longer plays");
            referee.turnToNextPlayer();
        }
    }
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(ComputerPlayer(referee).chooseMove());
}
BENCHMARK(homewardChoice)->Name("halma/choice/homeward")->Unit(benchmark::kMicrosecond);

/// A frame of the first two minutes of a game of six. The aim is 1 ms.
void frame(benchmark::State& state) {
    Harness harness;
    GameData::getInstance()->setIsNeedGuid(false);
    GameData::getInstance()->setGamePlayerTypes(sixComputers());
    engine::replaceScene(engine::create<GameScene>());
    measureFrames(state, harness);
}
BENCHMARK(frame)->Name("halma/frame")->Iterations(6'000)->Unit(benchmark::kMicrosecond);

}  // namespace
