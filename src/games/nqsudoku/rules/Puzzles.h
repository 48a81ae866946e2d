// The built-in puzzles, each with exactly one solution. tools/sudoku_puzzles wrote them; stored records name a puzzle
// by its place here, so the lists must stay as they are.
#pragma once

#include <array>
#include <string_view>

#include "games/nqsudoku/rules/Modes.h"

namespace nqsudoku {

inline constexpr int kPuzzlesPerMode = 500;

using PuzzleList = std::array<std::string_view, kPuzzlesPerMode>;

/// By mode and level.
extern const std::array<PuzzleList, kModeCount> puzzels;

}  // namespace nqsudoku
