/*
 * Gathers the puzzle lists in the order of `GAME_MODE`, which indexes them. The header's `extern`
 * declaration gives this constant external linkage.
 */
#include "games/nqsudoku/rules/Puzzles.h"

namespace nqsudoku {

constexpr std::array<PuzzleList, kModeCount> puzzels{
    PuzzleList{
#include "games/nqsudoku/rules/puzzles/easy.inc"
    },
    PuzzleList{
#include "games/nqsudoku/rules/puzzles/normal.inc"
    },
    PuzzleList{
#include "games/nqsudoku/rules/puzzles/hard.inc"
    },
    PuzzleList{
#include "games/nqsudoku/rules/puzzles/expert.inc"
    },
};

}  // namespace nqsudoku
