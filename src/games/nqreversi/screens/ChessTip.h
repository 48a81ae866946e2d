// The pulsing marker of a square where the human may play, centred on the node's origin.
#pragma once

#include "engine/scene/Actions.h"
#include "shared/Layout.h"

namespace nqreversi {

class ChessTip : public engine::Node {
public:
    bool init() override {
        using namespace engine::actions;
        const engine::Action shrink = scaleBy(1, 0.7f);
        addChild(sprite("step_tip.png"))->runAction(repeatForever(sequence({shrink, shrink.reverse()})));
        return true;
    }
};

}  // namespace nqreversi
