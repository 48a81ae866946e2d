/*
 * Small helpers for the sounds, banners, frame names and clock text that the screens share.
 */
#include "games/nqcnchess/screens/Common.h"

#include <fmt/core.h>

#include "engine/scene/Actions.h"
#include "shared/Layout.h"
#include "shared/NqSoundEngine.h"

namespace nqcnchess {

void playEffect(std::string_view name) {
    NqSoundEngine::playGameEffect(fmt::format("res/cnchess/sound/{}.wav", name));
}

void playClick() {
    playEffect("button");
}

engine::Node* stampedBanner(std::string_view frame) {
    auto* banner = sprite(frame);
    // It starts 30% too large and shrinks to its own size, like a seal being pressed.
    banner->setScale(1.3f);
    banner->runAction(engine::actions::scaleTo(kStampSeconds, 1));
    return banner;
}

std::string levelFrame(int level) {
    return fmt::format("str_level_{}.png", level);
}

std::string clockText(int seconds) {
    // 3725 seconds give 1, 62 % 60 = 2 and 5; hours do not wrap at 24.
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace nqcnchess
