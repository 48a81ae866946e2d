// The scene of gomoku. The game's singletons end with it, so each visit starts afresh.
#pragma once

#include "games/duel/GameScene.h"

namespace nqgomoku {

class GameScene : public duel::GameScene {
public:
    GameScene();
    ~GameScene() override;

    bool init() override;

    /// A scene whose game between two humans is running already.
    static GameScene* createDoublePlayerGameScene();
};

}  // namespace nqgomoku
