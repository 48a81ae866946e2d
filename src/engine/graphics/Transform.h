// A mapping of the plane. It is projective, so that a node turned about its vertical axis is drawn and touched through
// the same matrix as any other.
#pragma once

#include <array>

#include "engine/core/Geometry.h"

namespace engine {

class Transform {
public:
    Transform() = default;

    /// Scales, turns clockwise by `degrees`, then moves by `offset`.
    static Transform placing(Vec2 offset, float degrees = 0, Vec2 scale = {1, 1});
    /// Turns about the y axis, seen in perspective.
    static Transform flipping(float degrees);

    /// `inner` first, then this one.
    Transform operator*(const Transform& inner) const;
    /// One that flattens the plane has no inverse: its points then come out as NaN, which no rectangle contains.
    Transform inverse() const;

    Vec2 apply(Vec2 point) const {
        const float depth = m_[6] * point.x + m_[7] * point.y + m_[8];
        return {(m_[0] * point.x + m_[1] * point.y + m_[2]) / depth,
                (m_[3] * point.x + m_[4] * point.y + m_[5]) / depth};
    }
    /// The upright rectangle around where `rect` goes.
    Rect bounds(const Rect& rect) const;
    bool hasPerspective() const;

private:
    explicit Transform(const std::array<float, 9>& rows) : m_(rows) {}

    std::array<float, 9> m_{1, 0, 0, 0, 1, 0, 0, 0, 1};
};

}  // namespace engine
