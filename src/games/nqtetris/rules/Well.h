// The locked cells, and all that happens to them: locking, clearing, settling, rising, turning and being shot at. It
// has walls and a floor but no lid, since a piece may lock above the top row.
#pragma once

#include <map>

#include "games/nqtetris/rules/Dice.h"
#include "games/nqtetris/rules/Piece.h"

namespace nqtetris {

class Well {
public:
    /// Is told of every change, so that a picture can follow.
    class Listener {
    public:
        virtual void onCellAdded(Cell cell, int colorIndex) = 0;
        virtual void onCellMoved(Cell from, Cell to) = 0;
        virtual void onCellRemoved(Cell cell) = 0;

    protected:
        ~Listener() = default;
    };

    explicit Well(Listener* listener = nullptr) : listener_(listener) {}

    bool isLocked(Cell cell) const { return colors_.contains(cell); }
    bool isRowFull(int row) const { return countInRow(row) == kColumns; }
    bool isRowEmpty(int row) const { return countInRow(row) == 0; }
    /// Whether a cell lies in the top row or above.
    bool isGameOver() const { return getHeight() > kTopRow; }
    ColorGrid getColors() const;

    /// Does nothing where the cell is taken, outside the walls or below the floor.
    void addABlock(Cell cell, int colorIndex);
    void addBlocks(const ColorGrid& grid);
    void removeABlock(Cell cell);

    /// Empties the full rows in place and returns them, the lowest first.
    std::vector<int> cleanUpFullRows();
    /// Closes the gaps that empty rows leave. Rows sink whole, so their holes stay.
    void updateBlocksInBoard();

    /// Lifts everything by a row, over a new one with two to four holes.
    void addARandomRowAtBottom(const Dice& dice);
    /// Moves every cell a column to the left; those that leave come back in on the right.
    void translateToLeftOneLine();
    /// Fires a gun at the place where it would land.
    void releaseSkill(const Piece& gun);

private:
    int countInRow(int row) const;
    /// One more than the highest row that holds a cell.
    int getHeight() const;
    void moveRow(int from, int to);
    /// `to` must be free. Does nothing where `from` is free too.
    void moveBlockToGrid(Cell from, Cell to);

    std::map<Cell, int> colors_;
    Listener* listener_;
};

}  // namespace nqtetris
