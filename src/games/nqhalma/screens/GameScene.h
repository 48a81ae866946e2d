// The scene of a game of halma. It holds the game's pictures, and takes the screen and the board with it.
#pragma once

#include "engine/scene/Scene.h"
#include "games/nqhalma/screens/Resources.h"
#include "shared/HeldPictures.h"

namespace nqhalma {

class GameScene : public engine::Scene {
public:
    ~GameScene() override;

    bool init() override;
    void onQuit() override;

private:
    HeldPictures pictures_{"res/halma/pic/game_scene.plist", kCommonSheet, kSeatSheet, kBackground};
};

}  // namespace nqhalma
