// The root of one screen. The `Stage` runs one scene at a time.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class Scene : public Layer {
public:
    /// The program is ending while this scene runs, and no frame follows: it keeps what leaving it would keep.
    virtual void onQuit() {}
};

}  // namespace engine
