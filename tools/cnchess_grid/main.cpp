// Prints the lines of the Chinese chess board as SVG paths, through the points that the game itself uses. As in the
// game, y grows upward from the picture's lower edge.
#include <iostream>

#include "games/nqcnchess/rules/Diagram.h"
#include "games/nqcnchess/screens/BoardGrid.h"

namespace {

using namespace nqcnchess;

constexpr int kRiverBank = kFirstRow + kRows / 2 - 1;
constexpr int kMiddleColumn = kFirstColumn + kColumns / 2;

void printLine(Square from, Square to) {
    std::cout << 'M' << pointOf(from).x << ' ' << pointOf(from).y << 'L' << pointOf(to).x << ' ' << pointOf(to).y;
}

/// The lines of red's half, and the same lines turned for black's.
void printLines() {
    const auto printBoth = [](Square from, Square to) {
        printLine(from, to);
        printLine(turned(from), turned(to));
    };
    for (int row = kFirstRow; row <= kRiverBank; ++row)
        printBoth(squareAt(row, kFirstColumn), squareAt(row, kLastColumn));
    for (int column = kFirstColumn; column <= kLastColumn; ++column) {
        const bool crossesRiver = column == kFirstColumn;
        printBoth(squareAt(kFirstRow, column), squareAt(kRiverBank + crossesRiver, column));
    }
    for (const int side : {-1, +1}) {
        printBoth(squareAt(kFirstRow, kMiddleColumn + side), squareAt(kFirstRow + 2, kMiddleColumn - side));
    }
}

/// Four corners about each point on which a cannon or a pawn starts, but none outside the grid.
void printStations() {
    constexpr int kGap = 6;
    constexpr int kArm = 10;
    const Board board = readPosition(kStartPosition).chessCode;
    for (const Square point : kPoints) {
        if (kindOf(board[point]) != Cannon && kindOf(board[point]) != Pawn) continue;
        for (const int x : {-1, +1}) {
            if (!isOnBoard(rowOf(point), columnOf(point) + x)) continue;
            for (const int y : {-1, +1}) {
                std::cout << 'M' << pointOf(point).x + x * (kGap + kArm) << ' ' << pointOf(point).y + y * kGap << 'h'
                          << -x * kArm << 'v' << y * kArm;
            }
        }
    }
}

}  // namespace

int main() {
    std::cout << R"(<svg xmlns="http://www.w3.org/2000/svg"><defs><path id="lines" d=")";
    printLines();
    printStations();
    std::cout << "\"/></defs></svg>\n";
}
