// How near home a seat's marbles are, and the moves that take them there.
#pragma once

#include <optional>

#include "games/nqhalma/rules/GameRecord.h"
#include "games/nqhalma/rules/Grid.h"

namespace nqhalma {

/// What a computer's move may not end on: the one cell by which other colours leave the tip of its target camp, and,
/// while it owes a way out, any cell that would close one.
struct HomeLimits {
    std::optional<Cell> exit;
    bool owesWayOut = false;
    PlayerTypes types{};
};

/// Where other colours' marbles stand in the first cells of the seat's target camp, in the camp's order.
std::vector<Cell> getInnerChessByAreaIndex(const Grid& grid, int seat);
/// The cell that those marbles have to go by, if they have just one.
std::optional<Cell> findExitCell(const Grid& grid, int seat);

/// Whether the seat's marble may end a move on the cell, in the grid without it.
bool mayEndOn(const Grid& grid, int seat, Cell cell, const HomeLimits& limits);

/// For every cell, the fewest moves that take the seat's marble on `start` from there to an empty target cell while all
/// others stand still, every move ending where `limits` allow, or -1. The search stops once it has reached `start`.
std::vector<int> countMovesHome(const Grid& grid, int seat, Cell start, const HomeLimits& limits);

/// A marble outside the target camp that has no target cell to go to counts as this many steps.
inline constexpr int kNoWayHome = 100;

/// How near home the seat is: for each marble outside its target camp, the fewest single steps to a target cell that
/// its homeward search would end on, summed.
int countStepsToGo(const Grid& grid, int seat, const std::array<Cell, kMarblesPerSeat>& marbles,
                   const HomeLimits& limits);

}  // namespace nqhalma
