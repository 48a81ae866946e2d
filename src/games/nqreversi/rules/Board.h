// A reversi position, with the time that the computer may think about it. Rows and columns run from 1 to 8, from the
// top left. A side is `kBlackSide` or `kWhiteSide`, and the opponent of `side` is `-side`.
#pragma once

#include <bit>
#include <cstdint>

namespace nqreversi {

inline constexpr int kBoardSize = 8;
inline constexpr int kBlackSide = 1;
inline constexpr int kWhiteSide = -1;

struct Square {
    int row = 0;
    int column = 0;

    friend constexpr bool operator==(Square, Square) = default;
};

/// A set of squares, one bit each, row by row from the lowest bit.
using Squares = std::uint64_t;

/// The set of that one square; empty if it is off the board.
constexpr Squares squareAt(int row, int column) {
    const bool isInside = row >= 1 && row <= kBoardSize && column >= 1 && column <= kBoardSize;
    return isInside ? Squares{1} << ((row - 1) * kBoardSize + column - 1) : 0;
}

/// Takes the first square, in reading order, out of a set that has one.
constexpr Square takeFirst(Squares& squares) {
    const int index = std::countr_zero(squares);
    squares &= squares - 1;
    return {index / kBoardSize + 1, index % kBoardSize + 1};
}

class Board {
public:
    /// The start position.
    Board() = default;
    Board(Squares black, Squares white) : black_(black), white_(white) {}

    /// Goes back to the start position, and keeps the think time.
    void clearData();
    int getMaxThinkTime() const { return thinkSeconds_; }
    void setMaxThinkTime(int seconds) { thinkSeconds_ = seconds; }

    Squares valid_moves(int side) const;
    bool move_is_valid(int row, int column, int side) const { return (valid_moves(side) & squareAt(row, column)) != 0; }
    bool has_valid_move(int side) const { return valid_moves(side) != 0; }
    /// Places a disc and turns those that it captures. An illegal move changes nothing and answers false.
    bool play_square(int row, int column, int side);

    /// The side whose disc is there, or 0.
    int get_square(int row, int column) const;
    int at(int row, int column) const { return get_square(row, column); }
    int count(int side) const { return std::popcount(discs(side)); }
    bool full_board() const { return empty() == 0; }
    /// Whether the game is over, as neither side can move.
    bool is_final() const { return full_board() || (!has_valid_move(kBlackSide) && !has_valid_move(kWhiteSide)); }

    /// The empty squares around a square.
    int free_neighbors(int row, int column) const { return frontier(squareAt(row, column)); }
    /// How good the position looks for `side`: corners and moves count for it, discs beside empty squares against it.
    int eval(int side) const;

private:
    static constexpr Squares kBlackAtStart = squareAt(4, 5) | squareAt(5, 4);
    static constexpr Squares kWhiteAtStart = squareAt(4, 4) | squareAt(5, 5);

    Squares discs(int side) const { return side == kBlackSide ? black_ : white_; }
    Squares empty() const { return ~(black_ | white_); }
    /// The sum of the free neighbours of each of `squares`.
    int frontier(Squares squares) const;

    Squares black_ = kBlackAtStart;
    Squares white_ = kWhiteAtStart;
    int thinkSeconds_ = 1;
};

}  // namespace nqreversi
