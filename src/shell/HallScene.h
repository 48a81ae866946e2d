// The hall, from which every game starts. It is never kept while a game runs: each return builds a new one.
#pragma once

#include "shared/HeldPictures.h"
#include "shell/BaseScene.h"

class HallScene : public BaseScene {
public:
    bool init() override;

private:
    void onEnter() override;

    HeldPictures pictures_{"res/hall/pic/hall.plist", "res/hall/pic/icon_games.plist", "res/hall/bgs/bg_hall.png"};
};

/// Leaves the running game: tells the game-logic hook, and has a new hall, which it returns, take the stage.
HallScene* returnToHall();
