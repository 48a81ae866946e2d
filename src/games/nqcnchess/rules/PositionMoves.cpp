// The part of `PositionStruct` that knows how each piece moves.
#include "games/nqcnchess/rules/PositionStruct.h"
#include "games/nqcnchess/rules/Steps.h"

namespace nqcnchess {

// Edge squares are not empty, so the walk ends at the border without a test of bounds. It must
// therefore start on the board: from an edge square it could leave the array.
inline Square PositionStruct::nextObstacle(Square square, int step) const {
    do {
        square += step;
    } while (!squares_[square]);
    return square;
}

// Offers the squares that the piece's pattern reaches, including some that hold a piece of its own
// side or lie off the board; the callers filter them. The source must hold a piece of the side to
// move, since bishops and pawns are judged by that side.
void PositionStruct::visitTargets(Square source, bool capturesOnly, auto add) const {
    const Kind kind = kindOf(squares_[source]);
    switch (kind) {
        case King:
        case Advisor:
            for (const int step : kind == King ? kStraightSteps : kDiagonalSteps) {
                if (isInFort(source + step)) add(source + step);
            }
            break;
        case Bishop:
            for (const int step : kDiagonalSteps) {
                // The square halfway must be empty, and the bishop may not cross the river.
                if (!squares_[source + step] && halfOf(source + 2 * step) == sdPlayer_) add(source + 2 * step);
            }
            break;
        case Knight:
            for (const auto& [leg, jumps] : kKnightJumps) {
                // A piece on the leg blocks both jumps that go that way.
                if (squares_[source + leg]) continue;
                for (const int jump : jumps) add(source + jump);
            }
            break;
        case Rook:
        case Cannon:
            for (const int step : kStraightSteps) {
                Square target = source + step;
                for (; !squares_[target]; target += step) {
                    if (!capturesOnly) add(target);
                }
                // A rook may take the first obstacle. A cannon jumps over it and may take the next
                // one. If the first is already the edge, looking further would run out of the
                // array, so the edge itself is offered and later refused.
                add(kind == Cannon && squares_[target] != kEdge ? nextObstacle(target, step) : target);
            }
            break;
        case Pawn:
            add(source + forwardStep(sdPlayer_));
            if (halfOf(source) != sdPlayer_) {
                add(source - 1);
                add(source + 1);
            }
            break;
    }
}

// These moves may still leave the mover's own king in check; `MakeMove` finds that out.
MoveList PositionStruct::GenerateMoves(bool capturesOnly) const {
    const int own = tagOf(sdPlayer_);
    const int opponent = tagOf(opponentOf(sdPlayer_));
    MoveList moves;
    for (const Square source : kPoints) {
        if (!(squares_[source] & own)) continue;
        visitTargets(source, capturesOnly, [&](Square target) {
            if (capturesOnly ? squares_[target] & opponent : !(squares_[target] & (own | kEdge))) {
                moves.add(moveOf(source, target));
            }
        });
    }
    return moves;
}

bool PositionStruct::LegalMove(Move move) const {
    const int own = tagOf(sdPlayer_);
    // The source is tested first because `visitTargets` relies on it. As with generated moves,
    // check is not looked at.
    if (!(squares_[sourceOf(move)] & own) || squares_[destinationOf(move)] & (own | kEdge)) return false;

    bool isReached = false;
    visitTargets(sourceOf(move), false, [&](Square target) { isReached |= target == destinationOf(move); });
    return isReached;
}

// Looks outwards from the king of the side to move, which is cheaper than generating the
// opponent's moves.
bool PositionStruct::Checked() const {
    const Square king = kings_[sdPlayer_];
    if (king == kNoSquare) return false;
    const auto holds = [this, opponent = opponentOf(sdPlayer_)](Square square, Kind kind) {
        return squares_[square] == pieceOf(opponent, kind);
    };

    // An enemy pawn attacks towards this king, so it stands one step in the king's own forward
    // direction. One beside the king has crossed the river and may strike sideways.
    if (holds(king + forwardStep(sdPlayer_), Pawn) || holds(king - 1, Pawn) || holds(king + 1, Pawn)) return true;
    for (const auto& [leg, jumps] : kKnightAttacks) {
        // What blocks a knight stands next to the knight, not next to the king, hence a table
        // apart from the one for moves.
        if ((holds(king + jumps[0], Knight) || holds(king + jumps[1], Knight)) && !squares_[king + leg]) return true;
    }
    for (const int step : kStraightSteps) {
        const Square first = nextObstacle(king, step);
        // Nothing stands on this line, and a second walk from the edge would leave the array.
        if (squares_[first] == kEdge) continue;
        // The kings may not face each other.
        if (holds(first, Rook) || holds(first, King) || holds(nextObstacle(first, step), Cannon)) return true;
    }
    return false;
}

}  // namespace nqcnchess
