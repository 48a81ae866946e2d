// The reversi screen. Both its clocks stand above the board, each after its name.
#pragma once

#include "engine/core/Singleton.h"
#include "games/duel/GameLayer.h"

namespace nqreversi {

class GameLayer : public duel::GameLayer, public engine::Singleton<GameLayer> {
public:
    ~GameLayer() override;

    bool init() override;

private:
    void addClocks() override;
    void openHelp() const override;

    engine::CharMapLabel* addNamedClock(std::string_view name, float y);
};

}  // namespace nqreversi
