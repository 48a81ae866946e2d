// Plays sudoku by touches, and reads the board off the screen as a player would.
#pragma once

#include <string>
#include <vector>

#include "games/nqsudoku/data/LevelData.h"
#include "screens/ScreenTest.h"

namespace nqsudoku {

class SudokuTest : public ScreenTest {
protected:
    static constexpr engine::Vec2 kBoardCenter{375, 783.7f};

    static engine::Rect boxOf(int cell, engine::Vec2 center = kBoardCenter);
    static int rightDigit(int cell);

    /// From the hall.
    void openMenu();
    /// From the logo to a new easy level.
    void startEasy();
    /// Taps a picture or a text of the table, and waits for all that slides or pops up.
    void press(std::string_view name);
    bool showsText(std::string_view key) const;
    /// Drags the records to the next page for 1, and to the one before for -1.
    void turnPage(float direction);

    void select(int cell);
    void tapKey(int digit);
    /// Sends the cell's right digit on its way.
    void answer(int cell);
    /// Sends a wrong one.
    void blunder(int cell);
    /// Answers all empty cells but the last `spared`, and waits for the digits to land.
    void fillBoard(int spared = 0);

    /// The digits that are written on a grid whose centre is that of the play screen's, or `center`.
    std::string readBoard(engine::Vec2 center = kBoardCenter) const;
    std::vector<int> emptyCells() const;
    /// The names of all that is centred within a cell, in drawing order.
    std::vector<std::string> shownIn(int cell) const;
    /// The digits whose keys are marked.
    std::string markedKeys() const;
};

}  // namespace nqsudoku
