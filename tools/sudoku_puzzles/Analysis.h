// What the generator asks about a puzzle. None of it uses the game's solver, so each is a check on the other.
#pragma once

#include <string>
#include <string_view>

namespace nqsudoku {

/// The most that a player needs, to solve a puzzle without guessing.
enum class Grade {
    Singles,       ///< A cell with one digit left, or a digit with one cell left in a row, column or box.
    Eliminations,  ///< Also pairs, and digits that are locked into the crossing of a box and a line.
    Advanced,
};

/// The puzzle must have a solution.
Grade gradeOf(std::string_view puzzle);

/// 0, 1, or 2 for several.
int countSolutions(std::string_view puzzle);

int countGivens(std::string_view puzzle);

/// The same for all puzzles that are relabelled, turned or mirrored copies of each other.
std::string canonicalForm(std::string_view puzzle);

}  // namespace nqsudoku
