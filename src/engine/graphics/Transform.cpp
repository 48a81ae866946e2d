/*
 * Builds, combines and inverts 3 by 3 matrices stored row by row. The bottom row gives the depth
 * by which `apply` divides, and it stays 0, 0, 1 unless a flip takes part.
 */
#include "engine/graphics/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
constexpr float kEyeDistance = 1200;

}  // namespace

Transform Transform::placing(Vec2 offset, float degrees, Vec2 scale) {
    const float sine = degrees == 0 ? 0 : std::sin(degrees * kRadiansPerDegree);
    const float cosine = degrees == 0 ? 1 : std::cos(degrees * kRadiansPerDegree);
    // The signs turn clockwise where y points up: at 90 degrees and scale 1, the point (1, 0) goes
    // to (0, -1) before the offset.
    return Transform(
        {cosine * scale.x, sine * scale.y, offset.x, -sine * scale.x, cosine * scale.y, offset.y, 0, 0, 1});
}

Transform Transform::flipping(float degrees) {
    const float angle = degrees * kRadiansPerDegree;
    // Depth grows with x on one side of the axis and shrinks on the other. At 30 degrees, x 600
    // has depth 1 + 600 * 0.5 / 1200 = 1.25, and x -600 has 0.75.
    return Transform({std::cos(angle), 0, 0, 0, 1, 0, std::sin(angle) / kEyeDistance, 0, 1});
}

Transform Transform::operator*(const Transform& inner) const {
    const auto& n = inner.m_;
    Transform product;
    for (int row = 0; row < 9; row += 3) {
        for (int column = 0; column < 3; ++column) {
            product.m_[row + column] = m_[row] * n[column] + m_[row + 1] * n[column + 3] + m_[row + 2] * n[column + 6];
        }
    }
    return product;
}

Transform Transform::inverse() const {
    const auto [a, b, c, d, e, f, g, h, i] = m_;
    const float determinant = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    // These are the cofactors, already transposed; dividing them by the determinant gives the
    // inverse. A scale of 0 on either axis makes the determinant 0.
    Transform result({e * i - f * h, c * h - b * i, b * f - c * e,  //
                      f * g - d * i, a * i - c * g, c * d - a * f,  //
                      d * h - e * g, b * g - a * h, a * e - b * d});
    for (float& value : result.m_) value = determinant == 0 ? NAN : value / determinant;
    return result;
}

Rect Transform::bounds(const Rect& rect) const {
    Vec2 low = apply(rect.origin);
    Vec2 high = low;
    // All four corners count, since a turn can make any of them the outermost.
    for (const Vec2 corner : {Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
        const Vec2 point = apply(rect.origin + rect.size.at(corner));
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return {low, {high.x - low.x, high.y - low.y}};
}

bool Transform::hasPerspective() const {
    // The tolerance absorbs rounding: the sine of 180 degrees does not come out as exactly 0, yet
    // a half turn is flat.
    return std::abs(m_[6]) + std::abs(m_[7]) > 1e-7f;
}

}  // namespace engine
