// The board. It keeps the selected cell and shows the player where they are: two bars cross an empty cell, and a filled
// one lights up every tile with its digit. It is built from the level, and writes each placed digit into it.
#pragma once

#include <array>
#include <functional>
#include <set>

#include "games/nqsudoku/rules/Grid.h"
#include "games/nqsudoku/screens/SudokuNumber.h"

namespace nqsudoku {

class SudokuGridPanel : public engine::Node {
public:
    bool init() override;
    /// Builds the cells anew from the level, and selects the first.
    void resetSudokuGrid();
    /// Called after every change of selection.
    void setTouchGridCallback(std::function<void()> callback) { touchGridCallback_ = std::move(callback); }

    // The selected cell
    Cell getCurrentGridRowAndCol() const { return selected_; }
    bool isCurrentGridFilled() const { return at(selected_)->getIsFilledWithNumber(); }
    int getCurrentGridNumber() const { return at(selected_)->getNumber(); }
    const std::set<int>& getCurrentNoteNumbers() const { return at(selected_)->getNoteNumbers(); }
    /// Its centre in the window.
    engine::Vec2 getCurrentGridPostion() const { return at(selected_)->getWorldCenter(); }
    bool isCanFillNumber(int digit) const;

    int getCountOfNumber(int digit) const;
    bool isAllNumberFilled() const { return getCountOfNumber(0) == 0; }
    /// Highlights every tile with that digit.
    void showNumbersInPanel(int digit);

    // A filled cell ignores both of these.
    void addNumber(Cell cell, int digit);
    void addNoteNumber(Cell cell, int digit);

private:
    SudokuNumber* at(Cell cell) const { return cells_[cell.index()]; }
    void initGrid();
    bool selectCellAt(engine::Vec2 worldPoint);
    void setCurrentSelectGrid(Cell cell);
    void resetAllGridState();
    void updateTipsBar();
    bool isBoxFilled(int box) const;
    void rotateSquareGrid(int box);

    std::array<SudokuNumber*, kCellCount> cells_{};
    Cell selected_;
    std::function<void()> touchGridCallback_;
    engine::Node* rowBar_ = nullptr;
    engine::Node* columnBar_ = nullptr;
};

}  // namespace nqsudoku
