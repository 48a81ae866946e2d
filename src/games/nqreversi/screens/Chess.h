// One disc, with its lower-left corner at the node's origin. It turns over when it is captured.
#pragma once

#include "games/duel/Chess.h"
#include "games/nqreversi/Duel.h"

namespace nqreversi {

class Chess : public duel::Chess {
public:
    using duel::Chess::Chess;

    bool init() override;

    /// It has the colour at once, and shows it halfway through the turn. Its own colour changes nothing.
    void flipChess(GameColor color);

private:
    void updateChess(GameColor color) { picture_->setFrame(getFrame(color)); }
};

}  // namespace nqreversi
