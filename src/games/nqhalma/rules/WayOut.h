// Whether other colours' marbles can still leave the camp that a seat is filling. One that is walled in there would
// keep both its owner and that seat from ever finishing.
#pragma once

#include <compare>

#include "games/nqhalma/rules/Grid.h"

namespace nqhalma {

/// Summed over those marbles; less is more open.
struct WayOut {
    int walls = 0;  ///< The seat's own marbles that have to make room for those that are walled in.
    int moves = 0;  ///< What the others need to get out.

    bool isOpen() const { return walls == 0; }
    bool isNeeded() const { return walls > 0 || moves > 0; }

    friend auto operator<=>(const WayOut&, const WayOut&) = default;
};

WayOut measureWayOut(const Grid& grid, int seat);

}  // namespace nqhalma
