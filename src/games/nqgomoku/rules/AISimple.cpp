/*
 * Rates empty points by the five-point windows through them and picks the best. yourTurn skips
 * points that isCand finds without a neighbouring stone, has evalCell rate the rest for each side,
 * and lets scoreMove fold both worths into one number. All of it reads game_, which must have been
 * told each stone so far.
 */
#include "games/nqgomoku/rules/AISimple.h"

#include <algorithm>

namespace nqgomoku {
namespace {

// What a point is worth to one side.
constexpr int kFive = 100'000;
constexpr int kThreat = 2'000;   ///< A stone here leaves two ways to five in one line.
constexpr int kThreatLine = 50;  ///< The worth of such a line, whose square is beyond `kThreat`.

// What it is worth as a move.
constexpr int kMakeThreat = 90'000;
constexpr int kBlockThreat = 80'000;

// A five of one's own never gets here, because yourTurn plays it at once. Adding `own` to a
// blocked five prefers the more useful of several blocks.
int scoreMove(int own, int theirs) {
    if (theirs == kFive) return kFive + own;
    if (own == kThreat) return kMakeThreat;
    if (theirs == kThreat) return kBlockThreat;
    return own + theirs;
}

}  // namespace

Point AISimple::yourTurn() {
    const int size = game_.getSize();
    const OXPiece side = game_.getSideToMove();

    // The centre stands if no point qualifies, as on an empty board: (6, 6) for size 13. The score
    // starts below zero so that even a worthless candidate replaces it.
    Point best{size / 2, size / 2};
    int bestScore = -1;
    for (int x = 0; x < size; ++x) {
        for (int y = 0; y < size; ++y) {
            const Point point{x, y};
            if (game_.at(point) != OXPiece::Empty || !isCand(point)) continue;

            const int own = evalCell(point, side);
            if (own == kFive) {
                // This finishes the computer's own game, so a later report of the same stone
                // through `move` returns early instead of failing the assertion on an occupied
                // point.
                game_.move(point);
                return point;
            }
            const int score = scoreMove(own, evalCell(point, opponentOf(side)));
            if (score > bestScore) {
                bestScore = score;
                best = point;
            }
        }
    }
    return best;
}

bool AISimple::isCand(Point point) const {
    const auto hasStone = [&](Point step) {
        const OXPiece piece = game_.at(point + step);
        return piece == OXPiece::Black || piece == OXPiece::White;
    };
    return std::ranges::any_of(kDirections, [&](Point step) { return hasStone(step) || hasStone(step * -1); });
}

int AISimple::evalCell(Point point, OXPiece side) const {
    int sum = 0;
    for (const Point step : kDirections) {
        // Every window of five points that holds `point` and no stone of the opponent.
        const int firstWindow = -reach(point, step * -1, side);
        // With three usable points behind and two ahead, windows start at -3 and -2. With fewer
        // than five usable points in all, the loop does not run.
        const int lastWindow = reach(point, step, side) - (kWinningLine - 1);
        int threes = 0;
        int total = 0;
        for (int window = firstWindow; window <= lastWindow; ++window) {
            const int stones = count(point + step * window, step, side);
            if (stones == 4) return kFive;
            if (stones == 3) ++threes;
            total += stones;
        }
        // In an open line an adjacent stone lies in four windows and one four steps away in a
        // single window, so near stones weigh more.
        const int line = threes >= 2 ? kThreatLine : total;
        sum += line * line;
    }
    // One threat line gives 2500 and two give 5000. The cap makes both exactly `kThreat`, which
    // scoreMove tests for equality.
    return std::min(sum, kThreat);
}

int AISimple::count(Point first, Point step, OXPiece side) const {
    int stones = 0;
    for (int i = 0; i < kWinningLine; ++i) stones += game_.at(first + step * i) == side;
    return stones;
}

int AISimple::reach(Point point, Point step, OXPiece side) const {
    const auto isUsable = [side](OXPiece piece) { return piece == side || piece == OXPiece::Empty; };
    int points = 0;
    while (points < kWinningLine - 1 && isUsable(game_.at(point + step * (points + 1)))) ++points;
    return points;
}

}  // namespace nqgomoku
