/*
 * Fills the content rectangle; colour and opacity are node properties that reach `draw` through
 * the placement.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/graphics/DrawList.h"

namespace engine {

ColorLayer::ColorLayer(Color color, int opacity) {
    setColor(color);
    setOpacity(opacity);
}

void ColorLayer::draw(DrawList& list, const Placement& placement) const {
    list.addFill({{}, getContentSize()}, placement);
}

}  // namespace engine
