// One frame of the screen as triangles, batched by texture. It is plain data, so the window can tell when a frame
// equals the last one and need not be drawn.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/Transform.h"

namespace engine {

/// Where and how something is shown, once all its ancestors have had their say.
struct Placement {
    Transform toWorld;
    Rect clip{{}, kWindowSize};
    Color color = kWhite;
    int opacity = kOpaque;
};

enum class Blend { Normal, Additive };

class DrawList {
public:
    struct Vertex {
        Vec2 position;  ///< In design units.
        Vec2 source;    ///< As fractions of the texture, from its top left.
        Pixel tint;

        friend bool operator==(const Vertex&, const Vertex&) = default;
    };

    struct Batch {
        Texture* texture;  ///< Null for plain colour. Valid only until the scene changes again.
        std::uint64_t textureId;
        Rect clip;
        int vertexCount;

        friend bool operator==(const Batch&, const Batch&) = default;
    };

    /// Stretches a frame over a rectangle of the placement's own space.
    void addPicture(const SpriteFrame& frame, const Rect& rect, const Placement& placement,
                    Blend blend = Blend::Normal);
    void addFill(const Rect& rect, const Placement& placement);
    void clear();

    const std::vector<Vertex>& getVertices() const { return vertices_; }
    const std::vector<Batch>& getBatches() const { return batches_; }

    friend bool operator==(const DrawList&, const DrawList&) = default;

private:
    void addQuad(Texture* texture, const Rect& source, const Rect& rect, const Placement& placement, Blend blend);

    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

}  // namespace engine
