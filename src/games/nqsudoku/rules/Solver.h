// Solves one puzzle as an exact-cover problem, with dancing links. A row of the matrix is a candidate, one digit in one
// cell; its four columns say that the digit is in that row, column and box of the grid, and that the cell is filled.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "games/nqsudoku/rules/Grid.h"

namespace nqsudoku {

class Solver {
public:
    explicit Solver(std::string_view puzzle);

    /// The first solution in a fixed order of search. Where there is none, the grid as the search left it. Ask once.
    std::string getResult();

private:
    // Node 0 is the root, the column headers follow, and then four nodes for each candidate, by cell and digit.
    static constexpr int kRoot = 0;
    static constexpr int kConstraintKinds = 4;
    static constexpr int kHeaderCount = 1 + kConstraintKinds * kCellCount;
    static constexpr int kNodeCount = kHeaderCount + kConstraintKinds * kCellCount * kSide;

    struct Matrix {
        std::array<std::int16_t, kNodeCount> left, right, up, down, column;
        std::array<std::int16_t, kHeaderCount> size;
    };

    static Matrix buildBlankMatrix();
    void initDLX();
    /// Covers a column, and takes its rows out of all others.
    void remove(int column);
    void resume(int column);
    int smallestColumn() const;
    bool dfs();

    std::string grid_;
    Matrix matrix_;
};

/// What `Solver` finds for the puzzle. The last answer is kept, for a saved game is checked against its puzzle before
/// it is continued.
std::string solutionOf(std::string_view puzzle);

}  // namespace nqsudoku
