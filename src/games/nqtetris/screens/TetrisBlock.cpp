/*
 * Shows a piece as one child block per cell, where child i stands for entry i of the piece's cell
 * list. The children are made once in the constructor, and later pieces only move them.
 */
#include "games/nqtetris/screens/TetrisBlock.h"

#include "engine/scene/Actions.h"
#include "games/nqtetris/screens/SingleBlock.h"

using namespace engine;

namespace nqtetris {
namespace {

constexpr int kBlinksPerSecond = 5;

}  // namespace

TetrisBlock::TetrisBlock(Piece piece) : piece_(std::move(piece)) {
    setCascading(true);
    while (getChildren().size() < piece_.getBlockList().size()) addChild(create<SingleBlock>(piece_.getColorIndex()));
    resetBlocksLocation();
    if (piece_.getIsCanPassThrough()) runAction(actions::repeatForever(actions::blink(1, kBlinksPerSecond)));
}

// The new piece must have as many cells as the first: no block is added or removed here, and the
// blocks keep their colour.
void TetrisBlock::setPiece(Piece piece) {
    piece_ = std::move(piece);
    resetBlocksLocation();
}

void TetrisBlock::resetBlocksLocation() {
    const std::vector<Cell>& cells = piece_.getBlockList();
    for (std::size_t i = 0; i < cells.size(); ++i) getChildren()[i]->setPosition(SingleBlock::getOffset(cells[i]));
}

}  // namespace nqtetris
