// The settings before a game of reversi against the computer.
#pragma once

#include "engine/core/Log.h"
#include "games/duel/SettingLayer.h"
#include "games/nqreversi/data/GameData.h"
#include "games/nqreversi/screens/GameScene.h"

namespace nqreversi {

// Ties the shared settings dialog to reversi: the base class receives the `GameData` singleton
// through its constructor and a new reversi scene through `createGameScene`. `init` logs the
// stored order of play once the base has been set up.
class SettingLayer : public duel::SettingLayer {
public:
    SettingLayer() : duel::SettingLayer(GameData::getInstance()) {}

    bool init() override {
        if (!duel::SettingLayer::init()) return false;
        engine::logDebug("selectOrderType:{}", static_cast<int>(GameData::getInstance()->getFirstOrder()));
        return true;
    }

private:
    GameScene* createGameScene() const override { return engine::create<GameScene>(); }
};

}  // namespace nqreversi
