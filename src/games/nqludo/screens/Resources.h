// The sounds, the font and the pictures that more than one of ludo's screens use.
#pragma once

#include <string>
#include <string_view>

#include "games/nqludo/rules/GameTypes.h"

namespace nqludo {

inline constexpr std::string_view kFont = "res/ludo/fonts/Redocn.ttf";
inline constexpr std::string_view kPromptSheet = "res/ludo/pic/prompt.plist";
inline constexpr std::string_view kBackground = "res/ludo/pic/bgs/game_bg.png";
inline constexpr std::string_view kLargePanel = "res/ludo/pic/bgs/setting_bg.png";

inline constexpr const char* kButtonSound = "res/ludo/sound/effect_button.wav";
inline constexpr const char* kAlertSound = "res/ludo/sound/effect_alert.mp3";

/// The z-order of toasts and explosions in the scene.
inline constexpr int kAboveDialogs = 128;

void playButtonSound();

/// The frame of a colour's planes, in the chosen style.
std::string planeFrame(GAME_COLOR color);
/// The frame "<stem>_<colour's name>.png".
std::string colorFrame(std::string_view stem, GAME_COLOR color);

}  // namespace nqludo
