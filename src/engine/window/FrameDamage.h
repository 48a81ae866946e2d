// Which pixels of the window can differ between the frame on screen and the next one, worked out from their triangles,
// so that the window draws only those again onto the frame it keeps.
#pragma once

#include <span>
#include <vector>

#include "engine/graphics/DrawList.h"

namespace engine {

/// Whole pixels from the window's top left; the right and bottom edges are outside.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool isEmpty() const { return right <= left || bottom <= top; }
    long getArea() const { return isEmpty() ? 0 : static_cast<long>(right - left) * (bottom - top); }
    PixelBox intersection(const PixelBox& other) const;
    /// The smallest box around both.
    PixelBox merged(const PixelBox& other) const;

    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

/// Two triangles, as the draw list holds a quad.
constexpr int kQuadVertices = 6;

/// The pixels that a quad, at these positions in the window's pixels, may change: those it covers, rounded out to whole
/// pixels, and one beyond, which linear filtering and the rounding of its edges may reach. Empty where a position is
/// not a number, for then nothing is drawn.
PixelBox reachOf(std::span<const Vec2, kQuadVertices> corners);

/// The pixels that a batch's clip lets through, rounded as the renderer rounds them.
PixelBox scissorOf(const Rect& clip, const Transform& toPixels);

struct FrameDamage {
    /// Too much differs, or too much to work out, to be worth drawing in parts.
    bool isWhole = false;
    /// Where the frames may differ, unless it is whole. Empty when they look alike. They may overlap.
    std::vector<PixelBox> boxes;

    long getArea() const;
};

/// Every quad that one frame draws and the other does not, in the same order among the rest, damages what it covers,
/// clipped, and a pixel beyond, which linear filtering and rounding may reach. Any other pixel is covered by the same
/// quads in the same order in both frames, and so comes out the same. `toPixels` takes design units to the window's
/// pixels, of which there are `window`.
FrameDamage findDamage(const DrawList& shown, const DrawList& next, const Transform& toPixels, const PixelBox& window);

}  // namespace engine
