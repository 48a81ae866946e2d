// The dialog through which the hall enters gomoku.
#pragma once

#include "games/duel/MenuLayer.h"
#include "games/nqgomoku/screens/SettingLayer.h"

namespace nqgomoku {

class MenuLayer : public duel::MenuLayer {
public:
    bool init() override {
        return duel::MenuLayer::init({.single = onSingleStart, .twoPlayers = onDoublePlayer, .closeX = 0.93f});
    }

private:
    static void onSingleStart() { openDialog<SettingLayer>(); }
    // A game for two replaces the running scene at once and skips the settings dialog, which only
    // the single game opens first.
    static void onDoublePlayer() { engine::replaceScene(GameScene::createDoublePlayerGameScene()); }
};

}  // namespace nqgomoku
