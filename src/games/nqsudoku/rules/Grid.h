// The nine by nine grid. A puzzle, a board and a solution are all 81 characters, row by row from the top: "1" to "9",
// or "." for a blank.
#pragma once

#include <string_view>

namespace nqsudoku {

inline constexpr int kBoxSide = 3;
inline constexpr int kSide = kBoxSide * kBoxSide;
inline constexpr int kCellCount = kSide * kSide;
inline constexpr char kBlank = '.';

struct Cell {
    int row = 0;
    int column = 0;

    static constexpr Cell at(int index) { return {index / kSide, index % kSide}; }
    constexpr int index() const { return kSide * row + column; }
    /// Boxes are numbered like cells: left to right, top to bottom.
    constexpr int box() const { return kBoxSide * (row / kBoxSide) + column / kBoxSide; }
};

/// 0 for a blank.
constexpr int digitOf(char symbol) {
    return symbol == kBlank ? 0 : symbol - '0';
}

constexpr char symbolOf(int digit) {
    return static_cast<char>('0' + digit);
}

/// Whether playing `puzzle` can leave `board` behind: every given, right digits only, and a cell still to fill.
bool isUnfinishedBoardOf(std::string_view puzzle, std::string_view board);

}  // namespace nqsudoku
