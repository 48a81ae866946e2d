// Writes sudoku's four lists of puzzles, the same ones every time:
//
//     sudoku-puzzles src/games/nqsudoku/rules/puzzles
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numeric>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "games/nqsudoku/rules/Puzzles.h"
#include "games/nqsudoku/rules/Solver.h"
#include "sudoku_puzzles/Analysis.h"

using namespace nqsudoku;

namespace {

constexpr unsigned kSeed = 81;

struct Recipe {
    const char* file;
    int fewestGivens;
    int mostGivens;
    Grade grade;
    const char* opening;  ///< The list's first puzzle, which is not generated.
};

constexpr Recipe kRecipes[] = {
    {"easy.inc", 36, 37, Grade::Singles,
     "329...6...61..9..55.786....9...2.51..387...6....3.4.794...371.....9.2.58.9..8.2.4"},
    {"normal.inc", 27, 31, Grade::Singles,
     "4.8....9...74....5.5...6.7..8..74...6...8..379..6..8.....3..7.2..27.56...3..6...4"},
    {"hard.inc", 24, 28, Grade::Eliminations,
     "1....6..9....4...638.5...7...931..........6.8.58....2.9.5....3...4..2.61......4.2"},
    {"expert.inc", 24, 26, Grade::Advanced,
     ".......8.4.582..93.3..4.7....6.......92.3..5.1..97.6.......58.1....9......4.....2"},
};

class Generator {
public:
    std::vector<std::string> makeList(const Recipe& recipe) {
        std::vector<std::string> list{recipe.opening};
        forms_.insert(canonicalForm(recipe.opening));
        while (list.size() < kPuzzlesPerMode) {
            list.push_back(
                makePuzzle(recipe.fewestGivens + below(recipe.mostGivens - recipe.fewestGivens + 1), recipe.grade));
        }
        return list;
    }

private:
    std::string makePuzzle(int givens, Grade grade) {
        while (true) {
            std::string puzzle = thinned(fullGrid(), givens);
            if (countGivens(puzzle) != givens || gradeOf(puzzle) != grade) continue;
            if (forms_.insert(canonicalForm(puzzle)).second) return puzzle;
        }
    }

    /// The three boxes of a diagonal have no line in common, so they can be filled freely; the rest follows.
    std::string fullGrid() {
        std::string grid(kCellCount, kBlank);
        for (int corner = 0; corner < kSide; corner += kBoxSide) {
            for (int digit = 1; const int spot : shuffled(kSide)) {
                grid[Cell{corner + spot / kBoxSide, corner + spot % kBoxSide}.index()] = symbolOf(digit++);
            }
        }
        return Solver(grid).getResult();
    }

    /// Blanks cells at random, down to `givens` if that can be done while the solution stays the only one.
    std::string thinned(std::string grid, int givens) {
        for (const int cell : shuffled(kCellCount)) {
            if (countGivens(grid) == givens) break;
            const char digit = std::exchange(grid[cell], kBlank);
            if (countSolutions(grid) != 1) grid[cell] = digit;
        }
        return grid;
    }

    // The standard library's shuffle and distributions differ between its implementations; its generators do not.
    int below(int limit) { return static_cast<int>(dice_() % limit); }

    std::vector<int> shuffled(int count) {
        std::vector<int> order(count);
        std::iota(order.begin(), order.end(), 0);
        for (int left = count; left > 1; --left) std::swap(order[left - 1], order[below(left)]);
        return order;
    }

    std::mt19937 dice_{kSeed};
    std::set<std::string> forms_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: sudoku-puzzles FOLDER\n";
        return 2;
    }

    Generator generator;
    for (const Recipe& recipe : kRecipes) {
        const auto path = std::filesystem::path(argv[1]) / recipe.file;
        std::ofstream file(path);
        file << "// Written by tools/sudoku_puzzles.\n";
        for (const std::string& puzzle : generator.makeList(recipe)) file << '"' << puzzle << "\",\n";
        if (!file.flush()) {
            std::cerr << "cannot write " << path << '\n';
            return 1;
        }
    }
}
