// The scene of a game of ludo. It holds the game's pictures, plays its music, and takes its singletons with it.
#pragma once

#include "shared/GameSceneBase.h"

namespace nqludo {

class GameScene : public GameSceneBase {
public:
    GameScene();
    ~GameScene() override;

    bool init() override;
    void onQuit() override;
};

}  // namespace nqludo
