// Where the holes are on the picture of the board. Marbles, touches and the picture itself all go by this.
#pragma once

#include <optional>

#include "games/nqhalma/rules/Star.h"

namespace nqhalma {

/// From the picture's lower-left corner.
struct Point {
    float x = 0;
    float y = 0;
};

Point positionOf(Cell cell);

/// None for a point beside the star.
std::optional<Cell> findNearestHole(Point point);

}  // namespace nqhalma
