// The root of one screen. The `Stage` runs one scene at a time.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class Scene : public Layer {};

}  // namespace engine
