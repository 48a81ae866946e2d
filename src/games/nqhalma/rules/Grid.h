// Which colour stands where, and the moves that follow from it.
#pragma once

#include <map>
#include <optional>

#include "games/nqhalma/rules/Star.h"

namespace nqhalma {

/// A cell on which a move touches down.
using BoardPosNode = Cell;
/// The landings of one move in order, without its start: one for a step, one for each jump of a chain.
using MovePath = std::vector<BoardPosNode>;
/// By the key of their last landing.
using Destinations = std::map<int, MovePath>;

class Grid {
public:
    Grid() { colors_.fill(GameColor::None); }

    /// `None` for an empty hole, and for anything that is not a hole.
    GameColor colorAt(Cell cell) const {
        return isBoardCell(cell) ? colors_[convertGridXYToIndex(cell)] : GameColor::None;
    }
    bool isEmptyHole(Cell cell) const { return isBoardCell(cell) && colorAt(cell) == GameColor::None; }

    void put(Cell cell, GameColor color) { colors_[convertGridXYToIndex(cell)] = color; }
    void move(Cell from, Cell to);
    /// A copy without the marbles of that colour.
    Grid without(GameColor color) const;

    /// Everywhere the marble on `start` can go in one move.
    Destinations getChessReachablePath(Cell start) const;

private:
    void findAllJumpPath(Cell start, MovePath& path, Destinations& found) const;
    /// A jump passes over one marble, however far away, and lands as far beyond it; all else on its way is empty.
    std::optional<Cell> findLanding(Cell start, Cell from, Cell direction) const;

    std::array<GameColor, kGridSize * kGridSize> colors_;
};

}  // namespace nqhalma
