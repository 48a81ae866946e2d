// Sudoku's effects.
#pragma once

#include "shared/NqSoundEngine.h"

namespace nqsudoku {

// Gives the paths of the sound effects one shared definition, for use with
// NqSoundEngine::playGameEffect.
inline constexpr const char* kButtonEffect = "res/sudoku/music/effect_button.wav";
inline constexpr const char* kSwipeEffect = "res/sudoku/music/effect_swip.wav";
// Heard when a digit's tiles light up and when a note is added or taken away.
inline constexpr const char* kNumberEffect = "res/sudoku/music/effect_num.mp3";
// Heard when the selection lands on an empty cell.
inline constexpr const char* kBarEffect = "res/sudoku/music/effect_bar.wav";
inline constexpr const char* kRightEffect = "res/sudoku/music/effect_right.wav";
inline constexpr const char* kWrongEffect = "res/sudoku/music/effect_wrong.mp3";
inline constexpr const char* kSuccessEffect = "res/sudoku/music/effect_success.mp3";
inline constexpr const char* kFailureEffect = "res/sudoku/music/effect_failure.mp3";

}  // namespace nqsudoku
