// Hands out a position's moves, the most promising first: the hash move, the two killers, and then the rest by their
// history. The rest are generated only when they are asked for, which a cut-off often spares.
#pragma once

#include "games/nqcnchess/rules/MoveHistory.h"
#include "games/nqcnchess/rules/PositionStruct.h"

namespace nqcnchess {

class SortStruct {
public:
    SortStruct(const PositionStruct& position, const MoveHistory& history, Move hashMove)
        : position_(position),
          history_(history),
          hashMove_(hashMove),
          killer1_(history.killers(position.distance())[0]),
          killer2_(history.killers(position.distance())[1]) {}

    /// None when they are used up.
    Move Next();

private:
    enum class Phase { HashMove, FirstKiller, SecondKiller, Generate, Rest };

    bool isUsable(Move killer) const { return killer != hashMove_ && position_.LegalMove(killer); }

    const PositionStruct& position_;
    const MoveHistory& history_;
    Move hashMove_;
    Move killer1_;
    Move killer2_;
    Phase phase_ = Phase::HashMove;
    int index_ = 0;
    MoveList moves_;
};

}  // namespace nqcnchess
