// A screen of the stack. It comes up from below the window, waits above it while it is covered, and leaves the way it
// came.
#pragma once

#include "engine/scene/Layer.h"
#include "games/nqsudoku/screens/LayerMoveHandler.h"

namespace nqsudoku {

class SlidingLayer : public engine::Layer, public LayerMoveHandler {
public:
    void layerMoveUp() override;
    void layerMoveDown(bool remove) override;

    void moveIn(engine::Node* parent);
    /// Slides down, deaf to touches, and removes itself.
    void moveOut();

private:
    /// Takes over from a slide that is under way, so that screens end up in their places however fast they are changed.
    void slideTo(float y);
};

}  // namespace nqsudoku
