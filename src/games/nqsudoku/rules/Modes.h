// The four difficulties, and the two ways of entering a digit.
#pragma once

#include <array>

namespace nqsudoku {

/// Also the index of a mode's puzzles and of its records.
enum GAME_MODE { kEasy, kNormal, kHard, kExpert };

inline constexpr int kModeCount = 4;
inline constexpr std::array<GAME_MODE, kModeCount> kModes{kEasy, kNormal, kHard, kExpert};

/// The wins in the mode below that open a mode.
inline constexpr std::array<int, kModeCount> kWinsToUnlock{0, 5, 10, 15};

/// The pen enters a digit; the pencil notes it.
enum class GAME_INPUT_MODE { Pen, Pencil };

}  // namespace nqsudoku
