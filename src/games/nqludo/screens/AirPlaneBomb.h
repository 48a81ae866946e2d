// The explosion where a plane is hit. It removes itself when it has burnt out.
#pragma once

#include "engine/scene/Node.h"

namespace nqludo {

class AirPlaneBomb : public engine::Node {
public:
    bool init() override;

private:
    void removeBomb() { removeFromParent(); }
};

}  // namespace nqludo
