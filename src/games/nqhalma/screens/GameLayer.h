// The game screen: the table, the board, the round, and the buttons around them.
#pragma once

#include "engine/core/Singleton.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/MenuItemToggle.h"

namespace nqhalma {

class GameBoard;

class GameLayer : public engine::Layer, public engine::Singleton<GameLayer> {
public:
    ~GameLayer() override;

    bool init() override;

    void resumeGame();
    void restartGame();

private:
    void onEnter() override;
    void onPause();
    static void onHelp();
    void onMusic();
    void updateGameStep();

    GameBoard* board_ = nullptr;
    engine::MenuItemToggle* music_ = nullptr;
    engine::Label* round_ = nullptr;
};

}  // namespace nqhalma
