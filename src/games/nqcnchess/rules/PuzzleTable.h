// The classical endgame puzzles. Red is to move in each.
#pragma once

#include <array>
#include <string_view>

namespace nqcnchess {

struct PuzzleEntry {
    std::string_view name;
    std::string_view position;  ///< As `readPosition` takes it.
};

inline constexpr int kPuzzleCount = 103;

extern const std::array<PuzzleEntry, kPuzzleCount> puzzleTable;

}  // namespace nqcnchess
