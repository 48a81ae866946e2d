#include <benchmark/benchmark.h>

#include "Measure.h"
#include "games/nqludo/data/GameData.h"
#include "games/nqludo/rules/ComputerChoice.h"
#include "games/nqludo/screens/GameScene.h"

using namespace nqludo;

namespace {

/// Four computers with all sixteen planes in the air.
GameStates crowdedGame() {
    GameStates game;
    for (PlayerGameState& seat : game) {
        seat = {PlayerType::Computer, {{{false, 1}, {false, 4}, {false, 4}, {false, 9}}}};
    }
    return game;
}

void enterCrowdedGame(Harness& harness) {
    engine::replaceScene(engine::create<engine::Scene>());
    harness.step();
    GameData::getInstance()->saveGameData(crowdedGame());
    engine::replaceScene(engine::create<GameScene>());
    harness.step();
}

void choice(benchmark::State& state) {
    const GameStates game = crowdedGame();
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(ComputerChoice(game, kGreen, kSix).chooseLaunchOrFlyPlaneByComputer());
    }
}
BENCHMARK(choice)->Name("ludo/choice")->Unit(benchmark::kMicrosecond);

/// A frame of the first five minutes of that game. The aim is 1 ms.
void frame(benchmark::State& state) {
    Harness harness;
    enterCrowdedGame(harness);
    measureFrames(state, harness);
}
BENCHMARK(frame)->Name("ludo/frame")->Iterations(15'000)->Unit(benchmark::kMicrosecond);

}  // namespace
