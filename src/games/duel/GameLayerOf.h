// One game's screen, as the singleton that its scene shows. The game's board, another singleton, ends with it.
#pragma once

#include "engine/core/Singleton.h"
#include "games/duel/GameLayer.h"
#include "shared/Dialog.h"

namespace duel {

/// `Self` is the game's own screen, `Board` its board, and `Help` the dialog that its help button opens.
template <class Self, class Board, class Help>
class GameLayerOf : public GameLayer, public engine::Singleton<Self> {
public:
    ~GameLayerOf() override { Board::releaseInstance(); }

protected:
    using GameLayer::init;
    bool init(const Look& look) { return GameLayer::init(Board::getInstance(), look); }

private:
    void openHelp() const override { openDialog<Help>(); }
};

}  // namespace duel
