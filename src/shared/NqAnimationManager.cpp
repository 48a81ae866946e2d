/*
 * Builds an animation from numbered frame names: "a" with a count of 2 gives "a_0.png" and
 * "a_1.png".
 */
#include "shared/NqAnimationManager.h"

#include <fmt/core.h>

engine::Animation NqAnimationManager::getAnimationByName(std::string_view name, int count, float delay) {
    engine::Animation animation{.secondsPerFrame = delay};
    for (int i = 0; i < count; ++i) animation.frames.push_back(fmt::format("{}_{}.png", name, i));
    return animation;
}
