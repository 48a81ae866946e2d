// How near home a seat's marbles are, and the moves that take them there.
#pragma once

#include <bitset>
#include <functional>
#include <optional>

#include "games/nqhalma/rules/GameRecord.h"
#include "games/nqhalma/rules/Grid.h"

namespace nqhalma {

/// What a computer's move may not end on: the one cell by which other colours leave the tip of its target camp, the
/// camps that it keeps out of, and, while it owes a way out, any cell that would close one.
struct HomeLimits {
    std::optional<Cell> exit;
    bool owesWayOut = false;
    PlayerTypes types{};
    /// By the seat whose target camp it is: those that the seat has had to bring a marble out of. It no longer stops
    /// there.
    std::bitset<kSeatCount> keptOutOf;

    bool isKeptOutOf(Cell cell) const;
};

/// Where other colours' marbles stand in the first cells of the seat's target camp, in the camp's order.
std::vector<Cell> getInnerChessByAreaIndex(const Grid& grid, int seat);
/// The cell that those marbles have to go by, if they have just one.
std::optional<Cell> findExitCell(const Grid& grid, int seat);

/// Whether the seat's marble may end a move on the cell, in the grid without it.
bool mayEndOn(const Grid& grid, int seat, Cell cell, const HomeLimits& limits);

/// For every cell, the fewest moves that take the seat's marble on `start` from there to an empty target cell while all
/// others stand still, every move ending where `limits` allow but in the camp that holds `start`, or -1. The search
/// stops once it has reached `start`.
std::vector<int> countMovesHome(const Grid& grid, int seat, Cell start, const HomeLimits& limits);

/// The fewest moves that take the seat's marble on `start` out of `camp` to a cell on which `mayStop` lets it stop,
/// stopping nowhere else on the way but in the camp, while all but the seat's own marbles stand still. Each move counts
/// once, and so does each of the seat's marbles that stands on its way and has to make room for it first, twice if
/// another has to make room for that one. Nothing when there is no such way.
std::optional<int> countMovesOutOf(const Grid& grid, int seat, Cell start, const Camp& camp,
                                   const std::function<bool(Cell)>& mayStop);

/// A marble outside the target camp that has no target cell to go to counts as this many steps.
inline constexpr int kNoWayHome = 100;

/// How near home the seat is: for each marble outside its target camp, the fewest single steps to a target cell that
/// its homeward search would end on, summed.
int countStepsToGo(const Grid& grid, int seat, const std::array<Cell, kMarblesPerSeat>& marbles,
                   const HomeLimits& limits);

}  // namespace nqhalma
