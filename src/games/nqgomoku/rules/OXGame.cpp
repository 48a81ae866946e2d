/*
 * Keeps the board and the list of stones in step, with moveCount_ deciding both whose turn it is
 * and where history_ ends. After each stone, move asks is5inRow about that point alone, as no
 * other line can have changed.
 */
#include "games/nqgomoku/rules/OXGame.h"

#include <algorithm>
#include <cassert>

namespace nqgomoku {

void OXGame::start(int size) {
    assert(size > 0 && size <= kBoardSize);
    for (auto& column : cells_) column.fill(OXPiece::Empty);
    moveCount_ = 0;
    size_ = size;
    isFinished_ = false;
    winner_ = OXPiece::Empty;
}

bool OXGame::move(Point point) {
    if (isFinished_) return true;
    assert(at(point) == OXPiece::Empty);

    // The side must be read before moveCount_ goes up, or the stone would get the other colour.
    cells_[point.x][point.y] = getSideToMove();
    history_[moveCount_++] = point;
    if (is5inRow(point)) winner_ = at(point);
    isFinished_ = winner_ != OXPiece::Empty || moveCount_ == size_ * size_;
    return isFinished_;
}

Point OXGame::undo() {
    assert(moveCount_ > 0);
    const Point point = history_[--moveCount_];
    cells_[point.x][point.y] = OXPiece::Empty;
    return point;
}

bool OXGame::is5inRow(Point point) const {
    const auto run = [&](Point step) {
        int length = 0;
        while (at(point + step * (length + 1)) == at(point)) ++length;
        return length;
    };
    // The runs end at the edge too, since `Outside` never equals a stone.
    return std::ranges::any_of(kDirections, [&](Point step) { return run(step * -1) + 1 + run(step) >= kWinningLine; });
}

}  // namespace nqgomoku
