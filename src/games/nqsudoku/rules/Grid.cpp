/*
 * Judges a board against its puzzle and the solved grid; the length is checked first because the
 * loop indexes all 81 cells.
 */
#include "games/nqsudoku/rules/Grid.h"

#include "games/nqsudoku/rules/Solver.h"

namespace nqsudoku {

bool isUnfinishedBoardOf(std::string_view puzzle, std::string_view board) {
    if (board.size() != kCellCount) return false;

    const std::string solution = solutionOf(puzzle);
    for (int index = 0; index < kCellCount; ++index) {
        // A given equals its solution, so only that digit passes; a blank cell may stay blank or
        // hold the right digit.
        if (board[index] != puzzle[index] && board[index] != solution[index]) return false;
    }
    return board != solution;
}

}  // namespace nqsudoku
