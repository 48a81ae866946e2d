/*
 * Turns a puzzle into a matrix of linked nodes and searches it for a set of candidates that covers
 * each column once. The constructor copies a blank matrix and covers the columns that the givens
 * satisfy; `dfs` then covers and uncovers the rest, writing its choices into `grid_`. Uncovering
 * has to mirror covering exactly, or the links no longer fit together.
 */
#include "games/nqsudoku/rules/Solver.h"

#include <bitset>

namespace nqsudoku {
namespace {

/// The columns of the candidate that puts `digit` into `cell`.
constexpr std::array<int, 4> columnsOf(Cell cell, int digit) {
    // Each kind has a block of 81 columns, counted from 1 because 0 is the root. Digit 9 in the
    // last cell gives 81, 162, 243 and 324.
    return {kSide * cell.row + digit, kCellCount + kSide * cell.column + digit,
            2 * kCellCount + kSide * cell.box() + digit, 3 * kCellCount + cell.index() + 1};
}

}  // namespace

Solver::Solver(std::string_view puzzle) : grid_(puzzle) {
    initDLX();
}

std::string Solver::getResult() {
    dfs();
    return grid_;
}

std::string solutionOf(std::string_view puzzle) {
    thread_local std::string solved;
    thread_local std::string solution;
    // The answer is kept separately for each thread, so no lock is needed.
    if (solution.empty() || puzzle != solved) {
        solution = Solver(puzzle).getResult();
        solved = puzzle;
    }
    return solution;
}

Solver::Matrix Solver::buildBlankMatrix() {
    Matrix matrix{};
    const auto linkRing = [&matrix](int first, int count) {
        for (int i = 0; i < count; ++i) {
            // Adding `count` before the remainder keeps the first node's left neighbour from
            // becoming negative.
            matrix.left[first + i] = first + (i + count - 1) % count;
            matrix.right[first + i] = first + (i + 1) % count;
        }
    };

    linkRing(kRoot, kHeaderCount);
    for (int header = 0; header < kHeaderCount; ++header) matrix.up[header] = matrix.down[header] = header;

    for (int candidate = 0, node = kHeaderCount; node < kNodeCount; ++candidate) {
        linkRing(node, kConstraintKinds);
        for (const int column : columnsOf(Cell::at(candidate / kSide), candidate % kSide + 1)) {
            matrix.column[node] = column;
            // The new node goes in above the header, at the bottom of the column's ring. In an
            // empty column `up` is the header itself, so the same four links work there.
            matrix.up[node] = matrix.up[column];
            matrix.down[node] = column;
            matrix.down[matrix.up[column]] = node;
            matrix.up[column] = node++;
            ++matrix.size[column];
        }
    }
    return matrix;
}

void Solver::initDLX() {
    static const Matrix kBlankMatrix = buildBlankMatrix();
    matrix_ = kBlankMatrix;

    // Givens that contradict each other share a column, which must not be covered twice.
    std::bitset<kHeaderCount> isCovered;
    for (int index = 0; index < kCellCount; ++index) {
        if (grid_[index] == kBlank) continue;
        for (const int column : columnsOf(Cell::at(index), digitOf(grid_[index]))) {
            // Two 5s in the top row, for example, both ask for column 5.
            if (!isCovered[column]) remove(column);
            isCovered[column] = true;
        }
    }
}

void Solver::remove(int column) {
    auto& [left, right, up, down, columnOf, size] = matrix_;
    right[left[column]] = right[column];
    left[right[column]] = left[column];
    // The column's own nodes keep their vertical links, so `dfs` can still walk its rows and
    // `resume` can find them again.
    for (int row = down[column]; row != column; row = down[row]) {
        for (int node = right[row]; node != row; node = right[node]) {
            down[up[node]] = down[node];
            up[down[node]] = up[node];
            --size[columnOf[node]];
        }
    }
}

void Solver::resume(int column) {
    auto& [left, right, up, down, columnOf, size] = matrix_;
    // Goes up and left where `remove` went down and right. Columns must come back in the reverse
    // order of their removal.
    for (int row = up[column]; row != column; row = up[row]) {
        for (int node = left[row]; node != row; node = left[node]) {
            ++size[columnOf[node]];
            down[up[node]] = up[down[node]] = node;
        }
    }
    right[left[column]] = left[right[column]] = column;
}

int Solver::smallestColumn() const {
    int smallest = kRoot;
    // A column has at most nine rows, so 10 lets the first one win. The root is returned only when
    // no column is left, which means solved; a column of size 0 ends the scan, as it is a dead
    // end.
    int fewest = kSide + 1;
    for (int column = matrix_.right[kRoot]; column != kRoot && fewest > 0; column = matrix_.right[column]) {
        if (matrix_.size[column] < fewest) {
            smallest = column;
            fewest = matrix_.size[column];
        }
    }
    return smallest;
}

bool Solver::dfs() {
    const int column = smallestColumn();
    if (column == kRoot) return true;

    remove(column);
    for (int row = matrix_.down[column]; row != column; row = matrix_.down[row]) {
        // Any of a candidate's four nodes gives the same number: node 3240 is (3240 - 325) / 4 =
        // 728, digit 9 in cell 80. A failed try is not erased from the grid, but a later choice
        // for that cell overwrites it.
        const int candidate = (row - kHeaderCount) / kConstraintKinds;
        grid_[candidate / kSide] = symbolOf(candidate % kSide + 1);

        for (int node = matrix_.right[row]; node != row; node = matrix_.right[node]) remove(matrix_.column[node]);
        // Success leaves the columns covered, which is why the result can be asked for only once.
        if (dfs()) return true;
        for (int node = matrix_.left[row]; node != row; node = matrix_.left[node]) resume(matrix_.column[node]);
    }
    resume(column);
    return false;
}

}  // namespace nqsudoku
