// What the two games sound like. They share one folder.
#pragma once

#include "shared/NqSoundEngine.h"

namespace duel {

// Names the sound files that the games of this folder play and wraps the button sound in one call,
// so that a change of it is made in one place. The spin sound lies with the hall's resources, not
// with gomoku's.
inline constexpr const char* kGameMusic = "res/gomoku/sounds/bgm_game.mp3";
inline constexpr const char* kButtonSound = "res/gomoku/sounds/effect_button.wav";
inline constexpr const char* kPutSound = "res/gomoku/sounds/effect_put.wav";
inline constexpr const char* kWrongSound = "res/gomoku/sounds/effect_wrong.wav";
inline constexpr const char* kWinSound = "res/gomoku/sounds/gamewin.wav";
inline constexpr const char* kLoseSound = "res/gomoku/sounds/gamelose.wav";
inline constexpr const char* kSpinSound = "res/hall/sounds/effect_turntable.wav";

inline void click() {
    NqSoundEngine::playGameEffect(kButtonSound);
}

}  // namespace duel
