// The measures of the well, and what its cells can hold. Columns grow to the right and rows upward, both from 0.
#pragma once

#include <array>

namespace nqtetris {

inline constexpr int kColumns = 10;
inline constexpr int kRows = 23;
/// Pieces enter here, and a cell that stays here ends the game.
inline constexpr int kTopRow = kRows - 1;

inline constexpr int kColorCount = 9;
inline constexpr int kNoColor = -1;

struct Cell {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(Cell, Cell) = default;
    /// Row by row, from the floor up.
    friend constexpr bool operator<(Cell a, Cell b) { return a.y != b.y ? a.y < b.y : a.x < b.x; }
    friend constexpr Cell operator+(Cell a, Cell b) { return {a.x + b.x, a.y + b.y}; }
};

inline constexpr Cell kLeft{-1, 0};
inline constexpr Cell kRight{1, 0};
inline constexpr Cell kUp{0, 1};
inline constexpr Cell kDown{0, -1};

/// A colour, or `kNoColor`, for each row and column.
using ColorGrid = std::array<std::array<int, kColumns>, kRows>;

constexpr ColorGrid emptyGrid() {
    ColorGrid grid{};
    for (auto& row : grid) row.fill(kNoColor);
    return grid;
}

/// Every cell of the well, anticlockwise and inward from the lower-left corner.
std::array<Cell, kColumns * kRows> spiralOrder();

}  // namespace nqtetris
