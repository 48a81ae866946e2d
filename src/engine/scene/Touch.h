// A finger (or the mouse) on the screen, and what a node does about it.
#pragma once

#include <functional>

#include "engine/core/Geometry.h"

namespace engine {

/// All points are in the window's design units.
struct Touch {
    Vec2 location;
    Vec2 previous;  ///< Where it was last reported.
    Vec2 start;
};

/// Every member but `began` may be left empty.
struct TouchListener {
    std::function<bool(const Touch&)> began;  ///< True claims the touch, and with it its moves and its end.
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;  ///< Also in place of `ended`, when the node has left the stage.
    bool swallows = true;                         ///< Whether a claimed touch is hidden from the nodes beneath.
};

}  // namespace engine
