// The digits that each cell may still hold, narrowed down the way a player would with a pencil. Cells go by their
// index.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string_view>

#include "games/nqsudoku/rules/Grid.h"

namespace nqsudoku {

class Candidates {
public:
    explicit Candidates(std::string_view puzzle);

    bool allows(int cell, int digit) const { return (digits_[cell] & only(digit)) != 0; }
    void place(int cell, int digit) { settle(cell, only(digit)); }
    /// Places singles for as long as there are any.
    void placeSingles();
    /// Strikes out what pairs and locked digits forbid, and answers whether there was anything.
    bool eliminate();

    bool isSolved() const { return isPlaced_.all(); }
    bool isContradictory() const;
    /// The open cell with the fewest digits.
    int tightestOpenCell() const;

private:
    /// A bit for each digit.
    using Digits = std::uint16_t;
    /// The cells of a row, a column or a box.
    using Unit = std::array<int, kSide>;

    static constexpr Digits only(int digit) { return 1 << (digit - 1); }

    void settle(int cell, Digits digit);
    void placeSinglesOf(const Unit& unit);
    void eliminateByPairs(const Unit& unit);
    /// What `unit` can have only where it crosses `other`, the rest of `other` cannot have.
    void eliminateByCrossing(const Unit& unit, const Unit& other);

    std::array<Digits, kCellCount> digits_;
    std::bitset<kCellCount> isPlaced_;
};

}  // namespace nqsudoku
