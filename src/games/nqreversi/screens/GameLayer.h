// The reversi screen. Both its clocks stand above the board, each after its name.
#pragma once

#include "games/duel/GameLayerOf.h"
#include "games/nqreversi/screens/GameBoard.h"
#include "games/nqreversi/screens/HelpLayer.h"

namespace nqreversi {

class GameLayer : public duel::GameLayerOf<GameLayer, GameBoard, HelpLayer> {
public:
    bool init() override;

private:
    void addClocks() override;

    engine::CharMapLabel* addNamedClock(std::string_view name, float y);
};

}  // namespace nqreversi
