// Prints the 81 cells of the sudoku grid picture as SVG, where the game puts its tiles. The boxes alternate between two
// shades, like a chessboard.
#include <cmath>
#include <iostream>

#include "games/nqsudoku/rules/GridLayout.h"

using namespace nqsudoku;

int main() {
    constexpr float kWidth = 634;
    constexpr float kHeight = 644;
    constexpr int kCellSide = 62;

    std::cout << "<svg xmlns='http://www.w3.org/2000/svg'><defs><g id='cells'>\n";
    for (int index = 0; index < kCellCount; ++index) {
        const Cell cell = Cell::at(index);
        const long left = std::lround(kWidth * kColumnFractions[cell.column]);
        const long top = std::lround(kHeight * (1 - kRowFractions[cell.row])) - kCellSide;
        const char* shade = cell.box() % 2 == 0 ? "light" : "dark";
        std::cout << "<use href='#" << shade << "-cell' x='" << left << "' y='" << top << "'/>\n";
    }
    std::cout << "</g></defs></svg>\n";
}
