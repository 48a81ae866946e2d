// The settings before a game of gomoku against the computer.
#pragma once

#include "games/duel/SettingLayer.h"
#include "games/nqgomoku/data/GameData.h"
#include "games/nqgomoku/screens/GameScene.h"

namespace nqgomoku {

class SettingLayer : public duel::SettingLayer {
public:
    SettingLayer() : duel::SettingLayer(GameData::getInstance()) {}

private:
    GameScene* createGameScene() const override { return engine::create<GameScene>(); }
};

}  // namespace nqgomoku
