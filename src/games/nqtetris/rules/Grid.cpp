#include "games/nqtetris/rules/Grid.h"

namespace nqtetris {

std::array<Cell, kColumns * kRows> spiralOrder() {
    constexpr std::array kHeadings{kRight, kUp, kLeft, kDown};
    std::array<Cell, kColumns * kRows> order;
    // Each leg is a cell shorter than the last one along the same axis.
    std::array legs{kColumns, kRows - 1};
    Cell cell = kLeft;
    for (std::size_t visited = 0, turn = 0; visited < order.size(); ++turn) {
        for (int left = legs[turn % legs.size()]--; left > 0; --left) {
            cell = cell + kHeadings[turn % kHeadings.size()];
            order[visited++] = cell;
        }
    }
    return order;
}

}  // namespace nqtetris
