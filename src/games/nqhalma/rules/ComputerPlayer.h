// Chooses a move for the seat on turn, by the value of that one move and without looking further ahead.
#pragma once

#include "games/nqhalma/rules/Homeward.h"
#include "games/nqhalma/rules/Referee.h"
#include "games/nqhalma/rules/WayOut.h"

namespace nqhalma {

class ComputerPlayer {
public:
    /// The seat on turn must be able to move.
    explicit ComputerPlayer(const Referee& referee);

    Move chooseMove() const;

private:
    /// The best of each marble's best path, leaving out those that end on `avoided` or in a camp that the seat keeps
    /// out of.
    std::optional<Move> findBestMove(std::optional<Cell> avoided) const;
    const MovePath& findBestMovePath(const Destinations& destinations) const;
    /// Positive when the first move is worth more.
    int compareTwoPath(const Move& a, const Move& b) const { return valueOf(a) - valueOf(b); }
    int valueOf(const Move& move) const;
    /// The summed distance to the target cells that are still to be filled.
    int countStepAllOpenTargets(Cell cell) const;
    /// The summed distance to the seat's marbles that are still outside the target camp.
    int countStepAllOutsideChess(Cell cell) const;

    /// The move that leaves other colours the easiest way out of the target camps.
    Move findOpeningMove() const;
    WayOut wayOutAfter(const Move& move) const;
    /// A move that takes the one of the given marbles that is nearest home a move nearer, whatever it is worth
    /// otherwise, if there is one that keeps off the exit cell and any way out that is owed.
    std::optional<Move> findHomewardMove(const std::vector<int>& marbles) const;
    /// A move that takes one of the given marbles out of every camp that it is not to stand in, to the cell nearest
    /// home of those, keeping off the exit cell and any way out that is owed, if there is one.
    std::optional<Move> findMoveOutOfTheWay(const std::vector<int>& marbles) const;
    /// For the given marbles, when none has a move out: a move that brings the one nearest to leaving nearer to it, in
    /// moves that count those of the seat's marbles that have to make room. One of those steps aside, outside every
    /// camp that the seat keeps out of, or the marble itself moves on inside its camp; the value of the move decides
    /// between equals.
    std::optional<Move> findMoveToClearTheWayOut(const std::vector<int>& marbles) const;

    bool isInside(Cell cell) const { return isChessInArea(cell, target_); }
    /// Where a marble that is to leave a camp may stop: outside every camp that it is not to stand in, and off the exit
    /// cell.
    bool isOutOfTheWay(Cell cell) const { return !referee_.isStrayCell(cell) && cell != limits_.exit; }

    const Referee& referee_;
    const Grid& grid_;
    int seat_;
    GameColor color_;
    const Camp& target_;
    const std::array<Cell, kMarblesPerSeat>& marbles_;
    PlayerTypes types_;
    bool owesWayOut_;
    HomeLimits limits_;
};

}  // namespace nqhalma
