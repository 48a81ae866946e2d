// Deals pieces from shuffled bags, each of which holds every shape of the mode once.
#pragma once

#include "games/nqtetris/rules/Dice.h"
#include "games/nqtetris/rules/GameMode.h"
#include "games/nqtetris/rules/Piece.h"

namespace nqtetris {

class TetrisBlockFactory {
public:
    explicit TetrisBlockFactory(Dice dice) : dice_(std::move(dice)) {}

    /// The bag's next shape, in a random colour. The mode matters when a new bag is filled.
    Piece createTetrisBlock(GAME_MODE mode);
    /// Empties the bag.
    void resetFactoryCache() { bag_.clear(); }

private:
    Shape randomTetrisType(GAME_MODE mode);

    Dice dice_;
    std::vector<int> bag_;
};

}  // namespace nqtetris
