// Whether other colours' marbles can still leave the target camps that hold them. One that is walled in there would
// keep both its owner and that camp's seat from ever finishing.
#pragma once

#include <tuple>

#include "games/nqhalma/rules/GameRecord.h"
#include "games/nqhalma/rules/Grid.h"

namespace nqhalma {

/// Summed over those marbles; less is more open.
struct WayOut {
    int walls = 0;  ///< The seat's own marbles that have to make room for those that are walled in.
    int moves = 0;  ///< What the others need to get out.
    int held = 0;   ///< Those that cannot get out even so, walled in by other seats alone.

    bool isOpen() const { return walls == 0; }
    bool isNeeded() const { return walls > 0 || moves > 0 || held > 0; }

    friend bool operator<(WayOut a, WayOut b) { return std::tie(a.walls, a.moves) < std::tie(b.walls, b.moves); }
    friend WayOut operator+(WayOut a, WayOut b) { return {a.walls + b.walls, a.moves + b.moves, a.held + b.held}; }
};

/// What a seat owes in each seat's target camp, by that seat. The computers' marbles, and the seat's own, are taken
/// to stand where they are; those of the humans and of the marble that is to get out move on by themselves.
std::array<WayOut, kSeatCount> measureWaysOut(const Grid& grid, const PlayerTypes& types, int seat);

/// The same, over all camps.
WayOut measureWayOut(const Grid& grid, const PlayerTypes& types, int seat);

}  // namespace nqhalma
