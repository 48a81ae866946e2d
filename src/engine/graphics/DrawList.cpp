/*
 * Turns pictures and plain fills into tinted triangles, already moved by their placement's
 * transform. Both go through `addQuad`, which drops a quad of zero opacity or one whose bounds
 * miss the clip. A batch holds a count of vertices but no start, so its vertices must follow those
 * of the batches before it, and `clear` must empty both lists together.
 */
#include "engine/graphics/DrawList.h"

namespace engine {
namespace {

/// The renderer maps textures without perspective, so a flipping quad is cut into this many cells a side.
constexpr int kPerspectiveCells = 8;

// The integer division rounds down: at half of `kOpaque`, a channel of 200 becomes 100.
Pixel premultiplied(const Placement& placement, Blend blend) {
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>(channel * placement.opacity / kOpaque); };
    // Under premultiplied blending, colour without alpha is simply added.
    return {scaled(placement.color.r), scaled(placement.color.g), scaled(placement.color.b),
            scaled(blend == Blend::Additive ? 0 : kOpaque)};
}

}  // namespace

void DrawList::addPicture(const SpriteFrame& frame, const Rect& rect, const Placement& placement, Blend blend) {
    if (!frame.texture) return;
    const Size whole = frame.texture->getSize();
    const Rect& area = frame.area;
    // The source starts at the area's bottom edge and has a negative height, so the rectangle's
    // lowest y gets the picture's bottom row. An area from y 10 to 30 in a texture 100 high starts
    // at 0.3 and runs by -0.2.
    const Rect upward{{area.origin.x / whole.width, area.farCorner().y / whole.height},
                      {area.size.width / whole.width, -area.size.height / whole.height}};
    addQuad(frame.texture, upward, rect, placement, blend);
}

void DrawList::addFill(const Rect& rect, const Placement& placement) {
    addQuad(nullptr, {}, rect, placement, Blend::Normal);
}

void DrawList::clear() {
    vertices_.clear();
    batches_.clear();
}

void DrawList::addQuad(Texture* texture, const Rect& source, const Rect& rect, const Placement& placement,
                       Blend blend) {
    const Size shown = placement.toWorld.bounds(rect).intersection(placement.clip).size;
    if (placement.opacity == 0 || shown.width <= 0 || shown.height <= 0) return;

    // Only the last batch is compared, which keeps the order of drawing: textures A, B, A make
    // three batches. The blend needs no batch of its own, as it lives in the tint's alpha.
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().clip != placement.clip) {
        batches_.push_back({texture, texture ? texture->getId() : 0, placement.clip, 0});
    }

    const Pixel tint = premultiplied(placement, blend);
    const int cells = placement.toWorld.hasPerspective() ? kPerspectiveCells : 1;
    // Neighbouring cells work out a shared corner from the same fraction, so they meet without a
    // gap.
    const auto corner = [&](int column, int row) {
        const Vec2 fraction{static_cast<float>(column) / cells, static_cast<float>(row) / cells};
        return Vertex{placement.toWorld.apply(rect.origin + rect.size.at(fraction)),
                      source.origin + source.size.at(fraction), tint};
    };
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            const Vertex low = corner(column, row);
            const Vertex high = corner(column + 1, row + 1);
            // Two triangles share the diagonal from `low` to `high`. A flat quad adds 6 vertices,
            // one in perspective 8 * 8 * 6 = 384.
            vertices_.insert(vertices_.end(), {low, corner(column + 1, row), high, low, high, corner(column, row + 1)});
            batches_.back().vertexCount += 6;
        }
    }
}

}  // namespace engine
