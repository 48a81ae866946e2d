// Reversi's result, in the interface language. The back key starts the next game.
#pragma once

#include "games/duel/GameOverLayer.h"
#include "games/nqreversi/Duel.h"
#include "games/nqreversi/screens/GameLayer.h"
#include "shared/KeyBackListener.h"
#include "shared/Texts.h"

namespace nqreversi {

class GameOverLayer : public duel::GameOverLayer, public KeyBackListener {
public:
    GameOverLayer(GameResult result, bool hasHumanWon)
        : duel::GameOverLayer(*GameLayer::getInstance(), localImage(getTitle(result)), hasHumanWon) {}

    void KeyBackHandler() override { onRestare(); }
};

}  // namespace nqreversi
