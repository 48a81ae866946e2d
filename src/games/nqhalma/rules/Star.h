// The six-pointed star: a hexagonal lattice laid into a square array, whose lines run along x, y and the diagonal.
#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "games/nqhalma/rules/GameTypes.h"

namespace nqhalma {

inline constexpr int kGridSize = 17;

struct Cell {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(Cell, Cell) = default;
    friend constexpr Cell operator+(Cell a, Cell b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Cell operator*(Cell a, int factor) { return {a.x * factor, a.y * factor}; }
};

/// In the order in which searches try them, which decides between equally short paths.
inline constexpr std::array<Cell, 6> kDirections{{{0, 1}, {1, 1}, {-1, 0}, {1, 0}, {-1, -1}, {0, -1}}};

/// A point of the star, row by row from its tip.
using Camp = std::array<Cell, kMarblesPerSeat>;

/// Each seat starts in the camp of its own number.
inline constexpr std::array<Camp, kSeatCount> kCamps{{
    {{{4, 0}, {4, 1}, {5, 1}, {4, 2}, {5, 2}, {6, 2}, {4, 3}, {5, 3}, {6, 3}, {7, 3}}},
    {{{12, 4}, {11, 4}, {12, 5}, {10, 4}, {11, 5}, {12, 6}, {9, 4}, {10, 5}, {11, 6}, {12, 7}}},
    {{{16, 12}, {15, 11}, {15, 12}, {14, 10}, {14, 11}, {14, 12}, {13, 9}, {13, 10}, {13, 11}, {13, 12}}},
    {{{12, 16}, {11, 15}, {12, 15}, {10, 14}, {11, 14}, {12, 14}, {9, 13}, {10, 13}, {11, 13}, {12, 13}}},
    {{{4, 12}, {4, 11}, {5, 12}, {4, 10}, {5, 11}, {6, 12}, {4, 9}, {5, 10}, {6, 11}, {7, 12}}},
    {{{0, 4}, {1, 4}, {1, 5}, {2, 4}, {2, 5}, {2, 6}, {3, 4}, {3, 5}, {3, 6}, {3, 7}}},
}};

/// The camp that a seat has to fill.
constexpr const Camp& targetCampOf(int seat) {
    return kCamps[(seat + kSeatCount / 2) % kSeatCount];
}

constexpr bool isChessInArea(Cell cell, const Camp& camp) {
    return std::find(camp.begin(), camp.end(), cell) != camp.end();
}

/// A cell's key in maps.
constexpr int convertGridXYToIndex(Cell cell) {
    return cell.x * kGridSize + cell.y;
}

/// The fewest single steps from one cell to another on an empty board.
constexpr int stepsBetween(Cell a, Cell b) {
    const int dx = a.x - b.x;
    const int dy = a.y - b.y;
    return std::max({dx < 0 ? -dx : dx, dy < 0 ? -dy : dy, dx - dy < 0 ? dy - dx : dx - dy});
}

/// True for the 121 holes alone, whatever the coordinates.
constexpr bool isBoardCell(Cell cell) {
    // The star is two triangles, one on top of the other.
    const auto [x, y] = cell;
    if (x < 0 || y < 0 || x >= kGridSize || y >= kGridSize) return false;
    return (x >= 4 && y <= 12 && x - y <= 4) || (x <= 12 && y >= 4 && y - x <= 4);
}

/// In the order of their keys.
std::vector<Cell> allBoardCells();

/// Of two cells on one line.
MoveDir directionOf(Cell from, Cell to);

}  // namespace nqhalma
