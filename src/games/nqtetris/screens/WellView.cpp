/*
 * Keeps one block per shown cell in a map, which the well's change events add to, re-key and
 * remove from. The blocks are children of this node and the map only points at them, so the two
 * must change together.
 */
#include "games/nqtetris/screens/WellView.h"

using namespace engine;

namespace nqtetris {
namespace {

constexpr Vec2 kFirstCellCorner{45, 85};
constexpr float kSpiralSecondsPerCell = 0.01f;

}  // namespace

Vec2 WellView::getBlockPosition(Cell cell) {
    return kFirstCellCorner + SingleBlock::getOffset(cell);
}

void WellView::onCellAdded(Cell cell, int colorIndex) {
    auto* block = addChild(create<SingleBlock>(colorIndex));
    block->setPosition(getBlockPosition(cell));
    blocks_[cell] = block;
}

void WellView::onCellMoved(Cell from, Cell to) {
    // The cell must have a block, since an empty node handle has no mapped value to read.
    SingleBlock* block = blocks_.extract(from).mapped();
    block->setPosition(getBlockPosition(to));
    blocks_[to] = block;
}

void WellView::onCellRemoved(Cell cell) {
    blocks_.extract(cell).mapped()->removeFromParent();
}

void WellView::fillInSpiral() {
    // Each cell waits 0.01 seconds longer than the one before, so the cell at index 100 turns
    // after about one second.
    float wait = 0;
    for (const Cell cell : spiralOrder()) {
        if (!blocks_.contains(cell)) {
            onCellAdded(cell, SingleBlock::kGreen);
            // A filler block stays hidden until its turn in the spiral.
            blocks_[cell]->setVisible(false);
        }
        SingleBlock* block = blocks_[cell];
        block->scheduleOnce("turn green", wait, [block] {
            block->setColorIndex(SingleBlock::kGreen);
            block->setVisible(true);
            block->spark();
        });
        wait += kSpiralSecondsPerCell;
    }
}

void WellView::clear() {
    blocks_.clear();
    removeAllChildren();
}

}  // namespace nqtetris
