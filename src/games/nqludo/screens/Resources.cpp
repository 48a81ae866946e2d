/*
 * Builds the names of frames that depend on a colour, and plays the click that the buttons share.
 */
#include "games/nqludo/screens/Resources.h"

#include <fmt/core.h>

#include "games/nqludo/data/GameData.h"
#include "shared/NqSoundEngine.h"

namespace nqludo {

void playButtonSound() {
    NqSoundEngine::playGameEffect(kButtonSound);
}

// The style is read at each call, so a sprite made earlier keeps the old one. Colour 1 in style 2
// gives `game_plane_1_2.png`.
std::string planeFrame(GAME_COLOR color) {
    const PlaneStyle style = GameData::getInstance()->getPlaneStyle();
    return fmt::format("game_plane_{}_{}.png", static_cast<int>(color), static_cast<int>(style));
}

// The colour's value is the index, so the names must keep the order of `GAME_COLOR`: `icon_ai`
// with colour 1 gives `icon_ai_red.png`.
std::string colorFrame(std::string_view stem, GAME_COLOR color) {
    constexpr std::string_view kNames[kSeatCount] = {"green", "red", "yellow", "blue"};
    return fmt::format("{}_{}.png", stem, kNames[color]);
}

}  // namespace nqludo
