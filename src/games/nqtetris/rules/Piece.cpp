/*
 * Holds the cells of each shape and works out a piece's size, place and turns from them. The table
 * is indexed by the number of the `Shape`, so both must keep the same order. Each shape touches
 * column 0 and row 0 of its box, and a turn keeps this so; the size and the floor tests rely on
 * it.
 */
#include "games/nqtetris/rules/Piece.h"

#include <algorithm>

namespace nqtetris {
namespace {

// clang-format off
const std::array<std::vector<Cell>, kShapeCount> kShapes{{
    {{0, 0}, {1, 0}, {2, 0}, {3, 0}},          // StripBlock
    {{0, 0}, {0, 1}, {1, 0}, {1, 1}},          // RectBlock
    {{0, 0}, {1, 0}, {2, 0}, {1, 1}},          // CentralBulgeBlock
    {{0, 0}, {1, 0}, {2, 0}, {0, 1}},          // LeftBulgeBlock
    {{0, 0}, {1, 0}, {2, 0}, {2, 1}},          // RightBulgeBlock
    {{1, 0}, {2, 0}, {0, 1}, {1, 1}},          // LeftInclineBlock
    {{0, 0}, {1, 0}, {1, 1}, {2, 1}},          // RightInclineBlock
    {Cell{0, 0}},                              // DotBlock
    {{0, 1}, {1, 1}, {2, 1}, {0, 2}, {2, 0}},  // BigSBlock
    {{0, 1}, {1, 1}, {2, 1}, {0, 0}, {2, 2}},  // BigZBlock
    {{0, 1}, {1, 1}, {2, 1}, {1, 0}, {1, 2}},  // CrossedBlock
    {{0, 2}, {1, 2}, {2, 2}, {1, 0}, {1, 1}},  // BigTBlock
    {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}},  // DentedBlock
    {{0, 0}, {1, 0}, {0, 1}},                  // TriangleLeftBlock
    {{0, 0}, {1, 0}, {1, 1}},                  // TriangleRightBlock
    {Cell{0, 0}},                              // PassBlock
    {{0, 0}, {0, 1}},                          // GunReduceBlock
    {{0, 0}, {0, 1}, {0, 2}},                  // GunPlusBlock
}};
// clang-format on

}  // namespace

// `cells_` must be set before `position_`, whose column depends on the width. A width of 4 or 3
// starts at column 3, a width of 2 or 1 at column 4.
Piece::Piece(Shape shape, int colorIndex)
    : shape_(shape),
      colorIndex_(colorIndex),
      cells_(kShapes[static_cast<int>(shape)]),
      position_{kColumns / 2 - (getXBlockCount() + 1) / 2, kTopRow} {}

SKILL_TYPE Piece::getSkillType() const {
    switch (shape_) {
        case Shape::GunPlusBlock: return SKILL_TYPE::AddCell;
        case Shape::GunReduceBlock: return SKILL_TYPE::RemoveCell;
        default: return SKILL_TYPE::None;
    }
}

int Piece::getXBlockCount() const {
    return std::ranges::max(cells_, {}, &Cell::x).x + 1;
}

int Piece::getYBlockCount() const {
    return std::ranges::max(cells_, {}, &Cell::y).y + 1;
}

std::vector<Cell> Piece::getCoveredCells() const {
    std::vector<Cell> covered = cells_;
    for (Cell& cell : covered) cell = cell + position_;
    return covered;
}

// The original stays as it was, so a caller can test the moved copy and drop it.
Piece Piece::movedTo(Cell position) const {
    Piece moved = *this;
    moved.position_ = position;
    return moved;
}

void Piece::transform() {
    // The width is read before the cells change. In a flat strip it is 4, so (0, 0) goes to (0, 3)
    // and (3, 0) to (0, 0).
    const int width = getXBlockCount();
    for (Cell& cell : cells_) cell = {cell.y, width - 1 - cell.x};
}

}  // namespace nqtetris
