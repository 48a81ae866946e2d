/*
 * Tests moves, turns and landings against the locked cells without changing the well or the piece;
 * a turn comes back as a copy. The small tests build on each other: a cell test gives the rest
 * test, which gives the landing. Positions name the lower-left cell of the piece's box, so a test
 * adds the position to each cell of the piece.
 */
#include "games/nqtetris/rules/Movement.h"

#include <algorithm>

namespace nqtetris {
namespace {

// Tests locked cells only. Walls and floor hold none, so callers check those themselves.
bool isCanHoldBlock(const Well& well, const Piece& piece, Cell position) {
    return std::ranges::none_of(piece.getBlockList(), [&](Cell cell) { return well.isLocked(cell + position); });
}

bool isWillDrop(const Well& well, const Piece& piece, Cell position) {
    return position.y > 0 && isCanHoldBlock(well, piece, position + kDown);
}

bool isAtRest(const Well& well, const Piece& piece, Cell position) {
    return isCanHoldBlock(well, piece, position) && !isWillDrop(well, piece, position);
}

/// The first and last of the columns around `from` that are free for `rows` rows upward.
std::pair<int, int> getXRange(const Well& well, int rows, Cell from) {
    // The well never stores a cell outside its walls, so the bounds test is what ends the search
    // there.
    const auto isFree = [&](int x) {
        for (int y = from.y; y < from.y + rows; ++y) {
            if (well.isLocked({x, y})) return false;
        }
        return x >= 0 && x < kColumns;
    };
    int low = from.x;
    int high = from.x;
    if (isFree(from.x)) {
        while (isFree(low - 1)) --low;
        while (isFree(high + 1)) ++high;
    }
    return {low, high};
}

/// A piece turns only where it would then have a column to spare.
bool isCanTransform(const Well& well, const Piece& piece) {
    // After a turn the old width is the height and the old height the width. A flat strip, 4 by 1,
    // needs two neighbouring columns that are free for 4 rows. If its own column is blocked, the
    // range is 0 and the turn is refused.
    const auto [low, high] = getXRange(well, piece.getXBlockCount(), piece.getPosition());
    return piece.getIsCanTransform() && high - low >= piece.getYBlockCount();
}

}  // namespace

bool isOverlapWithBoardBlocks(const Well& well, const Piece& piece) {
    if (piece.getIsCanPassThrough()) {
        for (Cell cell = piece.getPosition(); cell.y >= 0; cell = cell + kDown) {
            if (!well.isLocked(cell)) return false;
        }
    }
    return !isCanHoldBlock(well, piece, piece.getPosition());
}

bool isCanMoveToGrid(const Well& well, const Piece& piece) {
    const auto [x, y] = piece.getPosition();
    // There is no test at the top, since a tall piece enters with cells above the top row.
    return x >= 0 && y >= 0 && x + piece.getXBlockCount() <= kColumns && !isOverlapWithBoardBlocks(well, piece);
}

std::optional<Piece> turnPiece(const Well& well, const Piece& piece) {
    if (!isCanTransform(well, piece)) return std::nullopt;
    Piece turned = piece;
    turned.transform();

    // Its left or its right edge may stay where it was, or anything between: the middle first, then right, then left.
    const int slack = piece.getXBlockCount() - turned.getXBlockCount();
    // A strip that turns from 4 columns to 1 has a slack of 3 and tries 1, 2, 3, 0. Turning back,
    // the slack is -3 and the order is -1, 0, -2, -3.
    std::vector<int> offsets;
    for (int offset = slack / 2; offset <= std::max(slack, 0); ++offset) offsets.push_back(offset);
    for (int offset = slack / 2 - 1; offset >= std::min(slack, 0); --offset) offsets.push_back(offset);

    for (const int offset : offsets) {
        if (Piece nudged = turned.movedBy({offset, 0}); isCanMoveToGrid(well, nudged)) return nudged;
    }
    return std::nullopt;
}

std::optional<Cell> findLanding(const Well& well, const Piece& piece) {
    const auto [x, y] = piece.getPosition();
    // An ordinary piece searches downward from where it is; the pass-through piece searches upward
    // from the floor, so it finds the lowest hole first.
    for (int step = 0; step <= y; ++step) {
        const Cell position{x, piece.getIsCanPassThrough() ? step : y - step};
        if (isAtRest(well, piece, position)) return position;
    }
    return std::nullopt;
}

Cell getDropPosition(const Well& well, const Piece& piece) {
    return findLanding(well, piece).value_or(piece.getPosition());
}

}  // namespace nqtetris
