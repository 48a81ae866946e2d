// A computer opponent. It is told every stone of both sides, and asked for a point when its side is to move.
#pragma once

#include <string_view>

#include "games/nqgomoku/rules/OXGame.h"

namespace nqgomoku {

class OXPlayer {
public:
    virtual ~OXPlayer() = default;

    virtual void start(int size) = 0;
    /// The side to move has placed a stone.
    virtual void move(Point point) = 0;
    /// The last stone was taken back.
    virtual void undo() = 0;
    /// Chooses a point for the side to move. The stone is then reported through `move`, like any other.
    virtual Point yourTurn() = 0;
    virtual std::string_view name() const = 0;
};

}  // namespace nqgomoku
