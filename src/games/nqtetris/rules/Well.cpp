/*
 * Keeps the locked cells in a map sorted by row and then column, where a missing key means a free
 * cell. Changes to single cells all pass through adding, removing or moving one, and these tell
 * the listener. Clearing only empties rows; closing the gaps is a separate step that the caller
 * takes afterwards.
 */
#include "games/nqtetris/rules/Well.h"

#include <span>

#include "games/nqtetris/rules/Movement.h"

namespace nqtetris {
namespace {

constexpr int kFewestHoles = 2;
constexpr int kMostHoles = 4;

}  // namespace

ColorGrid Well::getColors() const {
    ColorGrid grid = emptyGrid();
    for (const auto& [cell, color] : colors_) {
        // Cells above the top row have no place in the grid and are left out.
        if (cell.y < kRows) grid[cell.y][cell.x] = color;
    }
    return grid;
}

void Well::addABlock(Cell cell, int colorIndex) {
    if (cell.x < 0 || cell.x >= kColumns || cell.y < 0 || isLocked(cell)) return;
    colors_[cell] = colorIndex;
    if (listener_) listener_->onCellAdded(cell, colorIndex);
}

void Well::addBlocks(const ColorGrid& grid) {
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kColumns; ++x) {
            if (grid[y][x] != kNoColor) addABlock({x, y}, grid[y][x]);
        }
    }
}

void Well::removeABlock(Cell cell) {
    if (colors_.erase(cell) > 0 && listener_) listener_->onCellRemoved(cell);
}

std::vector<int> Well::cleanUpFullRows() {
    std::vector<int> cleared;
    for (int row = 0; row < kRows; ++row) {
        if (!isRowFull(row)) continue;
        for (int x = 0; x < kColumns; ++x) removeABlock({x, row});
        cleared.push_back(row);
    }
    return cleared;
}

void Well::updateBlocksInBoard() {
    const int height = getHeight();
    // `packed` is the next row to fill from below. With row 1 empty, row 2 sinks to 1 and row 3 to
    // 2. Going upward keeps each target empty.
    for (int row = 0, packed = 0; row < height; ++row) {
        if (isRowEmpty(row)) continue;
        if (row != packed) moveRow(row, packed);
        ++packed;
    }
}

void Well::addARandomRowAtBottom(const Dice& dice) {
    // From the top down, so that each row moves into one that has just been vacated.
    for (int row = getHeight() - 1; row >= 0; --row) moveRow(row, row + 1);

    const std::vector<int> columns = shuffledNumbers(kColumns, dice);
    const int holeCount = dice(kFewestHoles, kMostHoles);
    // The first columns of the shuffle stay open: 3 holes leave 7 cells.
    for (const int x : std::span(columns).subspan(holeCount)) addABlock({x, 0}, randomColorIndex(dice));
}

void Well::translateToLeftOneLine() {
    for (int row = getHeight() - 1; row >= 0; --row) {
        const auto leaving = colors_.find({0, row});
        // The colour is copied first, because the removal ends the iterator. The listener sees
        // this cell removed and added again, not moved.
        const int color = leaving == colors_.end() ? kNoColor : leaving->second;
        removeABlock({0, row});
        for (int x = 1; x < kColumns; ++x) moveBlockToGrid({x, row}, {x - 1, row});
        if (color != kNoColor) addABlock({kColumns - 1, row}, color);
    }
}

void Well::releaseSkill(const Piece& gun) {
    // Rows that sink can bury a falling gun, which then has nowhere to land.
    const std::optional<Cell> landing = findLanding(*this, gun);
    if (!landing) return;

    if (gun.getSkillType() == SKILL_TYPE::RemoveCell) {
        // For a gun on the floor this cell lies below the well, and nothing happens.
        removeABlock(*landing + kDown);
    } else if (*landing != gun.getPosition()) {
        // A gun with no room beneath it adds nothing, as the cell would fill its own place.
        addABlock(*landing, gun.getColorIndex());
    }
}

int Well::countInRow(int row) const {
    int count = 0;
    for (int x = 0; x < kColumns; ++x) count += isLocked({x, row});
    return count;
}

int Well::getHeight() const {
    // The map sorts by row first, so its last entry lies in the highest row.
    return colors_.empty() ? 0 : colors_.rbegin()->first.y + 1;
}

void Well::moveRow(int from, int to) {
    for (int x = 0; x < kColumns; ++x) moveBlockToGrid({x, from}, {x, to});
}

void Well::moveBlockToGrid(Cell from, Cell to) {
    // The entry keeps its colour and only changes its key. If `to` were taken, the insertion would
    // fail and the cell would be lost.
    auto entry = colors_.extract(from);
    if (!entry) return;
    entry.key() = to;
    colors_.insert(std::move(entry));
    if (listener_) listener_->onCellMoved(from, to);
}

}  // namespace nqtetris
