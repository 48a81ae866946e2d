// The screen around the board: the sky, the title, and the pause and help buttons.
#pragma once

#include "engine/core/Singleton.h"
#include "engine/scene/Layer.h"

namespace nqludo {

class GameBoard;

class GameLayer : public engine::Layer, public engine::Singleton<GameLayer> {
public:
    /// Releases the board too.
    static void releaseInstance();

    bool init() override;

    void resumeGame();
    void restartGame();

private:
    void onPause();
    /// The game goes on beneath the help.
    static void onHelp();

    GameBoard* board_ = nullptr;
};

}  // namespace nqludo
