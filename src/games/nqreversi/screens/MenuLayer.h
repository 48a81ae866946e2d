// The dialog through which the hall enters reversi.
#pragma once

#include "games/duel/MenuLayer.h"
#include "games/nqreversi/screens/SettingLayer.h"

namespace nqreversi {

class MenuLayer : public duel::MenuLayer {
public:
    bool init() override {
        return duel::MenuLayer::init({.single = onStart, .twoPlayers = onDoublePlayer, .closeX = 0.94f});
    }

private:
    static void onStart() { openDialog<SettingLayer>(); }
    static void onDoublePlayer() { engine::replaceScene(GameScene::createDoublePlayerGameScene()); }
};

}  // namespace nqreversi
