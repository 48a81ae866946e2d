// Keeps touches from everything beneath it for the time of one slide.
#pragma once

#include "engine/scene/Layer.h"
#include "games/nqsudoku/screens/LayerMoveHandler.h"

namespace nqsudoku {

class ShieldLayer : public engine::Layer {
public:
    ShieldLayer() {
        swallowTouches();
        scheduleOnce("remove", kSlideSeconds, [this] { removeFromParent(); });
    }
};

}  // namespace nqsudoku
