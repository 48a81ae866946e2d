// Points, sizes and rectangles in design units. The origin is the lower-left corner and y grows upward.
#pragma once

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    float length() const;

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
};

/// The middle of something, as a fraction of its size.
inline constexpr Vec2 kCenter{0.5f, 0.5f};

struct Size {
    float width = 0;
    float height = 0;

    /// The point that lies the given fractions across and up.
    constexpr Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }

    friend constexpr bool operator==(Size, Size) = default;
    friend constexpr Size operator*(Size size, float factor) { return {size.width * factor, size.height * factor}; }
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Vec2 center() const { return origin + size.at(kCenter); }
    constexpr Vec2 farCorner() const { return origin + size.at({1, 1}); }
    constexpr bool contains(Vec2 point) const {
        return point.x >= origin.x && point.x <= farCorner().x && point.y >= origin.y && point.y <= farCorner().y;
    }
    /// What both rectangles cover; it has no area where they do not meet.
    Rect intersection(const Rect& other) const;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// Every screen is laid out in this area, which is stretched to fill the window.
inline constexpr Size kWindowSize{750, 1334};

}  // namespace engine
