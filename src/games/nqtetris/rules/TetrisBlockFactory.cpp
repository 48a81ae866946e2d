/*
 * Takes shapes from the end of a shuffled bag and refills it once it is empty.
 */
#include "games/nqtetris/rules/TetrisBlockFactory.h"

namespace nqtetris {

Piece TetrisBlockFactory::createTetrisBlock(GAME_MODE mode) {
    const Shape shape = randomTetrisType(mode);
    return {shape, randomColorIndex(dice_)};
}

Shape TetrisBlockFactory::randomTetrisType(GAME_MODE mode) {
    // Numbers 0 to 6 are the classic shapes, so a shorter shuffle leaves out the rest.
    if (bag_.empty()) bag_ = shuffledNumbers(mode == GAME_MODE::Expand ? kShapeCount : kClassicShapeCount, dice_);
    const int type = bag_.back();
    bag_.pop_back();
    return static_cast<Shape>(type);
}

}  // namespace nqtetris
