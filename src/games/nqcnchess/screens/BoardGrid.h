// Where the points lie on the board's picture, from its lower-left corner. The picture's lines are drawn from this too.
#pragma once

#include "engine/core/Geometry.h"
#include "games/nqcnchess/rules/Board.h"

namespace nqcnchess {

inline constexpr engine::Vec2 kFirstPoint{40, 69.5f};
inline constexpr engine::Vec2 kPointPitch{84, 73};

/// With red at the bottom.
constexpr engine::Vec2 pointOf(Square square) {
    return kFirstPoint +
           engine::Vec2{(columnOf(square) - kFirstColumn) * kPointPitch.x, (rowOf(square) - kFirstRow) * kPointPitch.y};
}

}  // namespace nqcnchess
