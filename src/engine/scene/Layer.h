// A node as large as the window, which is placed by its lower-left corner and scales about its centre.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
public:
    Layer() {
        setContentSize(kWindowSize);
        setAnchor(kCenter);
        placeByCorner();
    }
};

}  // namespace engine
