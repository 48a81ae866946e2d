// The scene of a game of ludo. It holds the game's pictures, plays its music, and takes its singletons with it.
#pragma once

#include "engine/scene/Scene.h"
#include "games/nqludo/screens/Resources.h"
#include "shared/HeldPictures.h"

namespace nqludo {

class GameScene : public engine::Scene {
public:
    ~GameScene() override;

    bool init() override;
    void onQuit() override;

private:
    void onEnter() override;

    HeldPictures pictures_{"res/ludo/pic/game.plist", kPromptSheet, "res/ludo/pic/pause.plist", kBackground};
};

}  // namespace nqludo
