/*
 * Keeps a mask of possible digits for each cell and a flag for each placed one. Placing goes
 * through settle(), which strikes the digit from the cell's row, column and box. After
 * construction masks only lose bits, so repeated passes come to an end, and an impossible grid
 * shows up as an empty mask.
 */
#include "sudoku_puzzles/Candidates.h"

#include <algorithm>
#include <bit>

namespace nqsudoku {
namespace {

constexpr int kAllDigits = (1 << kSide) - 1;
constexpr int kFirstBox = 2 * kSide;

// Rows are units 0 to 8, columns 9 to 17, boxes 18 to 26: row 4, column 7 gives 4 and 16 first.
constexpr std::array<int, 3> unitsOf(Cell cell) {
    return {cell.row, kSide + cell.column, kFirstBox + cell.box()};
}

/// The rows, the columns and the boxes.
constexpr auto kUnits = [] {
    std::array<std::array<int, kSide>, 3 * kSide> units{};
    std::array<int, units.size()> sizes{};
    for (int cell = 0; cell < kCellCount; ++cell) {
        for (const int unit : unitsOf(Cell::at(cell))) units[unit][sizes[unit]++] = cell;
    }
    return units;
}();

bool contains(const std::array<int, kSide>& unit, int cell) {
    return std::find(unit.begin(), unit.end(), cell) != unit.end();
}

}  // namespace

Candidates::Candidates(std::string_view puzzle) {
    digits_.fill(kAllDigits);
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (puzzle[cell] != kBlank) place(cell, digitOf(puzzle[cell]));
    }
}

void Candidates::settle(int cell, Digits digit) {
    // Taken before the loop, which clears the digit in this cell too. A second 5 in a row finds
    // its bit gone and leaves 0.
    const Digits kept = digits_[cell] & digit;
    for (const int unit : unitsOf(Cell::at(cell))) {
        for (const int peer : kUnits[unit]) digits_[peer] &= ~digit;
    }
    digits_[cell] = kept;
    isPlaced_[cell] = true;
}

void Candidates::placeSingles() {
    // The complement differs from the flags, so at least one pass runs.
    for (std::bitset<kCellCount> before = ~isPlaced_; before != isPlaced_;) {
        before = isPlaced_;
        for (const Unit& unit : kUnits) placeSinglesOf(unit);
    }
}

void Candidates::placeSinglesOf(const Unit& unit) {
    Digits seen = 0;
    Digits seenAgain = 0;
    for (const int cell : unit) {
        seenAgain |= seen & digits_[cell];
        seen |= digits_[cell];
    }
    for (const int cell : unit) {
        if (isPlaced_[cell]) continue;
        // With {1,2}, {1,2} and {1,2,3}, only 3 is not seen again, so the third cell gets it.
        const Digits onlyHere = digits_[cell] & ~seenAgain;
        const Digits left = onlyHere != 0 ? onlyHere : digits_[cell];
        if (std::has_single_bit(left)) settle(cell, left);
    }
}

bool Candidates::eliminate() {
    const auto before = digits_;
    for (const Unit& unit : kUnits) eliminateByPairs(unit);
    for (int line = 0; line < kFirstBox; ++line) {
        for (int box = kFirstBox; box < kFirstBox + kSide; ++box) {
            eliminateByCrossing(kUnits[line], kUnits[box]);
            eliminateByCrossing(kUnits[box], kUnits[line]);
        }
    }
    return digits_ != before;
}

void Candidates::eliminateByPairs(const Unit& unit) {
    for (int low = 1; low < kSide; ++low) {
        for (int high = low + 1; high <= kSide; ++high) {
            const Digits pair = only(low) | only(high);
            const auto hasEither = [&](int cell) { return (digits_[cell] & pair) != 0; };
            const auto hasNoOther = [&](int cell) { return (digits_[cell] & ~pair) == 0; };

            // Two cells of {2,7} strike 2 and 7 from a {2,5,7}, leaving 5. Both counts are taken
            // before any mask changes.
            const bool isHidden = std::count_if(unit.begin(), unit.end(), hasEither) == 2;
            const bool isNaked = std::count_if(unit.begin(), unit.end(), hasNoOther) == 2;
            for (const int cell : unit) {
                if (isHidden && hasEither(cell)) digits_[cell] &= pair;
                if (isNaked && !hasNoOther(cell)) digits_[cell] &= ~pair;
            }
        }
    }
}

void Candidates::eliminateByCrossing(const Unit& unit, const Unit& other) {
    // Ends as the digits that `unit` lacks outside the crossing. For units that do not cross, this
    // is empty while every digit still has a cell in `unit`, so nothing is struck out.
    Digits locked = kAllDigits;
    for (const int cell : unit) {
        if (!contains(other, cell)) locked &= ~digits_[cell];
    }
    for (const int cell : other) {
        if (!contains(unit, cell)) digits_[cell] &= ~locked;
    }
}

bool Candidates::isContradictory() const {
    return std::find(digits_.begin(), digits_.end(), 0) != digits_.end();
}

int Candidates::tightestOpenCell() const {
    // Placed cells count as 10, above the 9 that an open cell can reach. If all are placed the
    // answer is 0, so isSolved() must be asked first.
    const auto choices = [this](int cell) { return isPlaced_[cell] ? kSide + 1 : std::popcount(digits_[cell]); };
    int tightest = 0;
    for (int cell = 1; cell < kCellCount; ++cell) {
        if (choices(cell) < choices(tightest)) tightest = cell;
    }
    return tightest;
}

}  // namespace nqsudoku
