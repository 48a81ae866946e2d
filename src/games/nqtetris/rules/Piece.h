// A falling piece: its shape, how it is turned, its colour and its place in the well.
#pragma once

#include <vector>

#include "games/nqtetris/rules/Grid.h"

namespace nqtetris {

enum class Shape {
    StripBlock,
    RectBlock,
    CentralBulgeBlock,
    LeftBulgeBlock,
    RightBulgeBlock,
    LeftInclineBlock,
    RightInclineBlock,
    // The rest belong to the expand mode.
    DotBlock,
    BigSBlock,
    BigZBlock,
    CrossedBlock,
    BigTBlock,
    DentedBlock,
    TriangleLeftBlock,
    TriangleRightBlock,
    PassBlock,
    GunReduceBlock,
    GunPlusBlock,
};

inline constexpr int kClassicShapeCount = 7;
inline constexpr int kShapeCount = 18;

/// What a gun does in place of the hard drop.
enum class SKILL_TYPE { None, AddCell, RemoveCell };

class Piece {
public:
    /// It stands where pieces enter: on the top row, in the middle.
    Piece(Shape shape, int colorIndex);

    Shape getShape() const { return shape_; }
    int getColorIndex() const { return colorIndex_; }
    SKILL_TYPE getSkillType() const;
    bool getIsCanPassThrough() const { return shape_ == Shape::PassBlock; }
    bool getIsCanAddToBoard() const { return getSkillType() == SKILL_TYPE::None; }
    bool getIsCanTransform() const { return getSkillType() == SKILL_TYPE::None; }

    // Its bounding box
    int getXBlockCount() const;
    int getYBlockCount() const;
    /// The box's lower-left cell in the well.
    Cell getPosition() const { return position_; }

    /// Its cells within the box.
    const std::vector<Cell>& getBlockList() const { return cells_; }
    /// Its cells within the well.
    std::vector<Cell> getCoveredCells() const;

    Piece movedTo(Cell position) const;
    Piece movedBy(Cell offset) const { return movedTo(position_ + offset); }
    /// A quarter turn clockwise; the box keeps its lower-left cell.
    void transform();

private:
    Shape shape_;
    int colorIndex_;
    std::vector<Cell> cells_;
    Cell position_;
};

}  // namespace nqtetris
