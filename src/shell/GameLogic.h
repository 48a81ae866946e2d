// The hooks through which the games report to the shell, and through which rewards are paid.
#pragma once

#include "engine/core/Singleton.h"

class GameLogic : public engine::Singleton<GameLogic> {
public:
    /// Counts a finished game, which may bring up a rating or share prompt, and asks for an interstitial.
    void gameOverHandler();
    /// A game is about to return to the hall. Nothing needs doing.
    void backToHallHandler() {}
    /// Pays coins into the player record, stores it, and tells the player.
    void addPlayerMoney(int coins);
};
