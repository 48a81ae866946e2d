// The picture of a well's locked cells, which follows it change by change.
#pragma once

#include <map>

#include "games/nqtetris/rules/Well.h"
#include "games/nqtetris/screens/SingleBlock.h"

namespace nqtetris {

class WellView : public engine::Node, public Well::Listener {
public:
    /// Where a cell's lower-left corner lies on the board.
    static engine::Vec2 getBlockPosition(Cell cell);

    void onCellAdded(Cell cell, int colorIndex) override;
    void onCellMoved(Cell from, Cell to) override;
    void onCellRemoved(Cell cell) override;

    void spark(Cell cell) { blocks_.at(cell)->spark(); }
    /// Turns the whole well green, cell by cell in a spiral. It then no longer shows the well, until it is cleared.
    void fillInSpiral();
    void clear();

private:
    std::map<Cell, SingleBlock*> blocks_;
};

}  // namespace nqtetris
