/*
 * Lays out the cells from LevelData and keeps one of them selected. A touch finds its cell and
 * passes it to setCurrentSelectGrid, which updates the highlights, tells the listener and moves
 * the bars. A placed digit goes to the tile first, then to the level, and may set its box
 * spinning. The cells' own numbers answer the questions about what is filled, while LevelData
 * judges whether a digit is right.
 */
#include "games/nqsudoku/screens/SudokuGridPanel.h"

#include <algorithm>

#include "engine/scene/Actions.h"
#include "games/nqsudoku/data/LevelData.h"
#include "games/nqsudoku/screens/Furniture.h"
#include "games/nqsudoku/screens/Sounds.h"

using namespace engine;

namespace nqsudoku {
namespace {

constexpr int kBarZ = 2;
constexpr float kBarSeconds = 0.1f;

}  // namespace

bool SudokuGridPanel::init() {
    auto* grid = sprite(kGridPicture);
    setContentSize(grid->getContentSize());
    place(this, grid);

    rowBar_ = place(this, sprite("row_tips_bar.png"), kCenter, kBarZ);
    rowBar_->setScale({0.91f, 1});
    columnBar_ = place(this, sprite("col_tips_bar.png"), kCenter, kBarZ);
    columnBar_->setScale({1, 0.92f});

    // Needs the content size and both bars, since it places the cells by that size and its first
    // selection moves the bars.
    initGrid();
    // Returns false for a touch that hits no cell, so the panel does not claim it.
    setTouchListener({.began = [this](const Touch& touch) { return selectCellAt(touch.location); }});
    return true;
}

void SudokuGridPanel::resetSudokuGrid() {
    // The old cells must leave the tree before initGrid overwrites the only pointers to them kept
    // here.
    for (SudokuNumber* cell : cells_) cell->removeFromParent();
    initGrid();
}

void SudokuGridPanel::initGrid() {
    for (int index = 0; index < kCellCount; ++index) {
        const Cell cell = Cell::at(index);
        cells_[index] = addChild(create<SudokuNumber>(LevelData::getInstance()->getNumberByPos(cell)));
        cells_[index]->setPosition(cornerOf(cell, getContentSize()));
    }
    setCurrentSelectGrid({0, 0});
}

bool SudokuGridPanel::selectCellAt(Vec2 worldPoint) {
    for (int index = 0; index < kCellCount; ++index) {
        if (!cells_[index]->containsWorldPoint(worldPoint)) continue;
        setCurrentSelectGrid(Cell::at(index));
        return true;
    }
    return false;
}

void SudokuGridPanel::setCurrentSelectGrid(Cell cell) {
    selected_ = cell;
    if (isCurrentGridFilled()) {
        showNumbersInPanel(getCurrentGridNumber());
    } else {
        resetAllGridState();
    }
    // Runs after selected_ has changed, so the callback can ask the panel about the new cell.
    // During init none is set yet.
    if (touchGridCallback_) touchGridCallback_();
    updateTipsBar();
}

bool SudokuGridPanel::isCanFillNumber(int digit) const {
    return LevelData::getInstance()->isRighAnswer(selected_, digit);
}

// Digit 0 counts the empty cells, which is how isAllNumberFilled uses it.
int SudokuGridPanel::getCountOfNumber(int digit) const {
    return std::count_if(cells_.begin(), cells_.end(), [digit](auto* cell) { return cell->getNumber() == digit; });
}

// Digit 0 would light nothing, because showHightLight leaves an empty cell dark.
void SudokuGridPanel::showNumbersInPanel(int digit) {
    resetAllGridState();
    for (SudokuNumber* cell : cells_) {
        if (cell->getNumber() == digit) cell->showHightLight();
    }
    NqSoundEngine::playGameEffect(kNumberEffect);
}

void SudokuGridPanel::resetAllGridState() {
    for (SudokuNumber* cell : cells_) cell->resetHighLightState();
}

void SudokuGridPanel::updateTipsBar() {
    const bool isEmpty = !isCurrentGridFilled();
    if (isEmpty) NqSoundEngine::playGameEffect(kBarEffect);

    // The bars move even while hidden, so when they next appear they set out from the cell
    // selected last.
    const auto send = [isEmpty](Node* bar, Vec2 position) {
        bar->setVisible(isEmpty);
        bar->stopAllActions();
        bar->runAction(actions::moveTo(kBarSeconds, position));
    };
    const Vec2 cell = at(selected_)->getBoundingBox().center();
    const Vec2 middle = getContentSize().at(kCenter);
    // Each bar follows the cell along one axis and stays centred on the board along the other.
    send(rowBar_, {middle.x, cell.y});
    send(columnBar_, {cell.x, middle.y});
}

void SudokuGridPanel::addNumber(Cell cell, int digit) {
    if (at(cell)->getIsFilledWithNumber()) return;
    at(cell)->setNumber(digit);
    // The tile already has its digit here, so it lights up with the others.
    showNumbersInPanel(digit);
    LevelData::getInstance()->setNumberOnPos(cell, digit);
    // Checked after the digit is set, so that the cell just filled counts. Full rows and columns
    // get no such spin.
    if (isBoxFilled(cell.box())) rotateSquareGrid(cell.box());
}

void SudokuGridPanel::addNoteNumber(Cell cell, int digit) {
    if (!at(cell)->getIsFilledWithNumber()) at(cell)->addNoteNumber(digit);
}

bool SudokuGridPanel::isBoxFilled(int box) const {
    for (int index = 0; index < kCellCount; ++index) {
        if (Cell::at(index).box() == box && !cells_[index]->getIsFilledWithNumber()) return false;
    }
    return true;
}

void SudokuGridPanel::rotateSquareGrid(int box) {
    for (int index = 0; index < kCellCount; ++index) {
        if (Cell::at(index).box() == box) cells_[index]->rotateSudokuNumber();
    }
}

}  // namespace nqsudoku
