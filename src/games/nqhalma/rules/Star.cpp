/*
 * Lists the star's cells in key order and names the direction between two cells on one line.
 */
#include "games/nqhalma/rules/Star.h"

namespace nqhalma {

std::vector<Cell> allBoardCells() {
    std::vector<Cell> cells;
    for (int x = 0; x < kGridSize; ++x) {
        for (int y = 0; y < kGridSize; ++y) {
            if (isBoardCell({x, y})) cells.push_back({x, y});
        }
    }
    return cells;
}

MoveDir directionOf(Cell from, Cell to) {
    if (to.y == from.y) return to.x > from.x ? MoveDir::Right : MoveDir::Left;
    if (to.x == from.x) return to.y > from.y ? MoveDir::UpLeft : MoveDir::DownRight;
    // Both coordinates change together on this line, so y alone decides: {4, 4} to {6, 6} is
    // UpRight.
    return to.y > from.y ? MoveDir::UpRight : MoveDir::DownLeft;
}

}  // namespace nqhalma
