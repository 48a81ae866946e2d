/*
 * Turns the moves of a sudoku player into touches at fixed places of the window, and turns the
 * drawn nodes back into a board. Reading goes through dump and the tile boxes, so it sees what is
 * on the screen; rightDigit alone asks the level data. Answers and page turns need time to finish,
 * and the methods that wait do so after the touch.
 */
#include "SudokuTest.h"

#include <algorithm>

#include "games/nqsudoku/rules/GridLayout.h"
#include "shared/Texts.h"

using namespace engine;

namespace nqsudoku {
namespace {

constexpr Size kGrid{634, 644};
constexpr Size kTile{62, 62};
constexpr double kLongestAnimation = 1.3;

// The keys stand in one row, 68.2 apart, around digit 5 at x 375: digit 1 is at 102.2 and digit 9
// at 647.8.
Vec2 keyAt(int digit) {
    return {375 + (digit - 5) * 68.2f, 200};
}

}  // namespace

void SudokuTest::openMenu() {
    tap("icon_sudoku.png");
    wait(kLongestAnimation);
}

void SudokuTest::startEasy() {
    enterHall();
    openMenu();
    press("diff_easy");
}

void SudokuTest::press(std::string_view name) {
    tap(name.ends_with(".png") ? std::string(name) : localText(name));
    wait(name == "btn_str_main" ? kLongestAnimation : 0.3);
}

bool SudokuTest::showsText(std::string_view key) const {
    return isShown(localText(key));
}

// For 1 the finger goes from x 625 to 125, that is to the left; for -1 it goes the other way.
void SudokuTest::turnPage(float direction) {
    drag({375 + 250 * direction, 900}, {375 - 250 * direction, 900});
    wait(0.4);
}

void SudokuTest::select(int cell) {
    tap(boxOf(cell).center());
}

void SudokuTest::tapKey(int digit) {
    tap(keyAt(digit));
}

void SudokuTest::answer(int cell) {
    select(cell);
    tapKey(rightDigit(cell));
}

void SudokuTest::blunder(int cell) {
    select(cell);
    // Steps to the next digit and wraps round, so it can never be the right one: 4 gives 5, and 9
    // gives 1.
    tapKey(rightDigit(cell) % kSide + 1);
}

void SudokuTest::fillBoard(int spared) {
    // Listed once, before the first answer changes the board. The number spared must not exceed
    // the length of this list.
    const std::vector<int> cells = emptyCells();
    for (auto cell = cells.begin(); cell != cells.end() - spared; ++cell) answer(*cell);
    wait(kLongestAnimation);
}

Rect SudokuTest::boxOf(int cell, Vec2 center) {
    const auto [row, column] = Cell::at(cell);
    // The fractions are measured from the grid's middle: a column fraction of 0.25 gives 634 *
    // (0.25 - 0.5) = -158.5 from the centre's x.
    return {center + kGrid.at(Vec2{kColumnFractions[column], kRowFractions[row]} - kCenter), kTile};
}

std::string SudokuTest::readBoard(Vec2 center) const {
    std::string board(kCellCount, kBlank);
    for (const ShownNode& node : dump()) {
        const bool isNote = node.box.size.height < 50;
        // Pictures have longer names, and a pencilled note is lower than 50, so what remains is a
        // digit written in full size.
        if (node.name.size() != 1 || isNote) continue;
        for (int cell = 0; cell < kCellCount; ++cell) {
            if (boxOf(cell, center).contains(node.box.center())) board[cell] = node.name[0];
        }
    }
    return board;
}

std::vector<int> SudokuTest::emptyCells() const {
    const std::string board = readBoard();
    std::vector<int> cells;
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (board[cell] == kBlank) cells.push_back(cell);
    }
    return cells;
}

int SudokuTest::rightDigit(int cell) {
    const LevelData& level = *LevelData::getInstance();
    // Tries the digits upwards from 1; the loop ends because a cell has a right digit.
    int digit = 1;
    while (!level.isRighAnswer(Cell::at(cell), digit)) ++digit;
    return digit;
}

std::vector<std::string> SudokuTest::shownIn(int cell) const {
    std::vector<std::string> names;
    for (const ShownNode& node : dump()) {
        // The size limits keep out large pictures, such as one centred on the board, which would
        // otherwise count as lying in the middle cell.
        if (node.box.size.width < 100 && node.box.size.height < 100 && boxOf(cell).contains(node.box.center())) {
            names.push_back(node.name);
        }
    }
    return names;
}

std::string SudokuTest::markedKeys() const {
    std::string digits;
    for (const ShownNode& node : dump()) {
        for (int digit = 1; digit <= kSide && node.name == "select_number.png"; ++digit) {
            if (node.box.contains(keyAt(digit))) digits += symbolOf(digit);
        }
    }
    // The marks are found in drawing order, so sorting makes the result comparable.
    std::sort(digits.begin(), digits.end());
    return digits;
}

}  // namespace nqsudoku
