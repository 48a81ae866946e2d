// A layer filled with one colour.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color, int opacity = kOpaque);

    void draw(DrawList& list, const Placement& placement) const override;
};

}  // namespace engine
