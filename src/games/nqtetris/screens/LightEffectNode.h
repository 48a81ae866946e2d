// The flash along a cleared row. It plays once and removes itself.
#pragma once

#include "engine/scene/Node.h"

namespace nqtetris {

class LightEffectNode : public engine::Node {
public:
    bool init() override;
};

}  // namespace nqtetris
