// Gomoku's result. Its title is the same picture in every language, and it leaves the back key to the screen beneath.
#pragma once

#include "engine/core/Log.h"
#include "games/duel/GameOverLayer.h"
#include "games/nqgomoku/Duel.h"
#include "games/nqgomoku/screens/GameLayer.h"

namespace nqgomoku {

class GameOverLayer : public duel::GameOverLayer {
public:
    GameOverLayer(GameResult result, bool hasHumanWon)
        : duel::GameOverLayer(*GameLayer::getInstance(), getTitle(result), hasHumanWon) {}

private:
    void onHome() override {
        engine::logDebug("返回首页");
        duel::GameOverLayer::onHome();
    }

    void onRestare() override {
        engine::logDebug("重新开始");
        duel::GameOverLayer::onRestare();
    }
};

}  // namespace nqgomoku
