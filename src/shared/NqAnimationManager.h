// Frame animations by name.
#pragma once

#include <string_view>

#include "engine/scene/Actions.h"

class NqAnimationManager {
public:
    NqAnimationManager() = delete;

    /// The frames "<name>_0.png" and on, `count` of them, each shown for `delay` seconds.
    static engine::Animation getAnimationByName(std::string_view name, int count, float delay);
};
