// The result of a game, with the way home and the way to the next game.
#pragma once

#include <string>

#include "games/duel/GameLayer.h"
#include "shared/Dialog.h"

namespace duel {

class GameOverLayer : public Dialog {
public:
    bool init() override;

protected:
    GameOverLayer(GameLayer& game, std::string title, bool hasHumanWon)
        : game_(game), title_(std::move(title)), hasHumanWon_(hasHumanWon) {}

    /// The frame that announces a result.
    static std::string getTitle(GameResult result);

    virtual void onHome();
    virtual void onRestare();

private:
    GameLayer& game_;
    std::string title_;
    bool hasHumanWon_;
};

}  // namespace duel
