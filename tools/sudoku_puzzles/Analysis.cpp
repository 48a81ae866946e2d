/*
 * Measures a sudoku puzzle given as text with one character per cell, in index order. Grading uses
 * only the deductions of Candidates and never guesses, whereas counting solutions also branches on
 * copies of that state. The canonical form works on the text alone.
 */
#include "sudoku_puzzles/Analysis.h"

#include <algorithm>
#include <array>

#include "sudoku_puzzles/Candidates.h"

namespace nqsudoku {
namespace {

constexpr int kSeveral = 2;

int countSolutions(Candidates candidates) {
    candidates.placeSingles();
    // Comes before the solved check, because a cell settled on a digit it had already lost counts
    // as placed but is empty.
    if (candidates.isContradictory()) return 0;
    if (candidates.isSolved()) return 1;

    const int cell = candidates.tightestOpenCell();
    int count = 0;
    for (int digit = 1; digit <= kSide && count < kSeveral; ++digit) {
        if (!candidates.allows(cell, digit)) continue;
        Candidates guess = candidates;
        guess.place(cell, digit);
        count += countSolutions(guess);
    }
    // A branch can add 2 to a count of 1, which makes 3.
    return std::min(count, kSeveral);
}

/// The digits renamed in the order in which they first appear.
std::string relabelled(std::string grid) {
    std::array<int, kSide + 1> names{};
    int named = 0;
    for (char& symbol : grid) {
        if (symbol == kBlank) continue;
        // 0 stands for not yet named; "4.8.4" becomes "1.2.1".
        int& name = names[digitOf(symbol)];
        if (name == 0) name = ++named;
        symbol = symbolOf(name);
    }
    return grid;
}

}  // namespace

// The loop ends because each successful elimination removes at least one digit.
Grade gradeOf(std::string_view puzzle) {
    Candidates candidates(puzzle);
    candidates.placeSingles();
    if (candidates.isSolved()) return Grade::Singles;

    while (candidates.eliminate()) candidates.placeSingles();
    return candidates.isSolved() ? Grade::Eliminations : Grade::Advanced;
}

int countSolutions(std::string_view puzzle) {
    return countSolutions(Candidates(puzzle));
}

int countGivens(std::string_view puzzle) {
    return kCellCount - std::count(puzzle.begin(), puzzle.end(), kBlank);
}

std::string canonicalForm(std::string_view puzzle) {
    // The eight symmetries of a square are all combinations of three reflections.
    std::array<std::string, 8> images;
    for (int reflections = 0; reflections < std::ssize(images); ++reflections) {
        std::string image;
        for (int index = 0; index < kCellCount; ++index) {
            Cell cell = Cell::at(index);
            if (reflections & 1) cell.row = kSide - 1 - cell.row;
            if (reflections & 2) cell.column = kSide - 1 - cell.column;
            // Flipping the rows and then swapping (5 = 1 + 4) makes a quarter turn.
            if (reflections & 4) std::swap(cell.row, cell.column);
            image += puzzle[cell.index()];
        }
        // Each image is renamed by itself, since a turn changes which digit comes first.
        images[reflections] = relabelled(image);
    }
    return *std::min_element(images.begin(), images.end());
}

}  // namespace nqsudoku
