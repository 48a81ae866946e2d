// The scene in which the game is played. It starts the record's game, and takes the screen and the record with it when
// it ends.
#pragma once

#include "engine/scene/Scene.h"
#include "games/nqtetris/screens/Resources.h"
#include "shared/HeldPictures.h"

namespace nqtetris {

class GameScene : public engine::Scene {
public:
    ~GameScene() override;
    bool init() override;
    void onQuit() override;

private:
    HeldPictures pictures_{"res/tetris/pic/game.plist", kBackgroundImage, kWellFrameImage, kWellImage};
};

}  // namespace nqtetris
