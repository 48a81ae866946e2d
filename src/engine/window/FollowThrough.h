// Keeps a flick a flick. A real pointer lifts exactly where it last moved, a moment later; when a frame ends in that
// moment, the screens would see a finger that had stopped. Such a lift is put a hair further along its way.
#pragma once

#include "engine/scene/TouchDispatcher.h"

namespace engine {

class FollowThrough {
public:
    /// Is shown every event, with its time in seconds, and returns it as it is to be reported.
    PointerEvent apply(PointerEvent event, double now);

private:
    PointerEvent last_{};
    double lastTime_ = 0;
    Vec2 lastStep_;
};

}  // namespace engine
