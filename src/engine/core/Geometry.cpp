/*
 * Measures vectors and intersects rectangles.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Vec2::length() const {
    return std::hypot(x, y);
}

Rect Rect::intersection(const Rect& other) const {
    const Vec2 low{std::max(origin.x, other.origin.x), std::max(origin.y, other.origin.y)};
    const Vec2 high{std::min(farCorner().x, other.farCorner().x), std::min(farCorner().y, other.farCorner().y)};
    // Rectangles that lie apart give a negative side, such as 5 - 8 = -3, which is raised to zero.
    return {low, {std::max(high.x - low.x, 0.0f), std::max(high.y - low.y, 0.0f)}};
}

}  // namespace engine
