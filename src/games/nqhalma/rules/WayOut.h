// Whether other colours' marbles can still leave the camp that a seat is filling. One that is walled in there would
// keep both its owner and that seat from ever finishing.
#pragma once

#include <tuple>

#include "games/nqhalma/rules/Grid.h"

namespace nqhalma {

/// Summed over those marbles; less is more open.
struct WayOut {
    int walls = 0;  ///< The seat's own marbles that have to make room for those that are walled in.
    int moves = 0;  ///< What the others need to get out.

    bool isOpen() const { return walls == 0; }
    bool isNeeded() const { return walls > 0 || moves > 0; }

    friend bool operator<(WayOut a, WayOut b) { return std::tie(a.walls, a.moves) < std::tie(b.walls, b.moves); }
};

WayOut measureWayOut(const Grid& grid, int seat);

}  // namespace nqhalma
