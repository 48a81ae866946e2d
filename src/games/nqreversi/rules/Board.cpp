/*
 * Works out moves, captures and scores on whole sets of squares at once, by shifting bits. Each of
 * them steps a set in the eight directions; for moves and captures, a run of enemy discs is
 * followed first, and the square just past its end decides whether the run counts.
 */
#include "games/nqreversi/rules/Board.h"

namespace nqreversi {
namespace {

constexpr int kCornerWeight = 200;
constexpr int kMobilityWeight = 20;
constexpr int kFrontierWeight = -10;

constexpr Squares kCorners = squareAt(1, 1) | squareAt(1, 8) | squareAt(8, 1) | squareAt(8, 8);
constexpr Squares kTop = 0xff;
constexpr Squares kBottom = kTop << 56;
constexpr Squares kLeft = 0x0101'0101'0101'0101;
constexpr Squares kRight = kLeft << 7;

struct Direction {
    int bits;
    Squares edge;  ///< From these squares a step leaves the board.

    // Masking out the edge keeps a step from coming back on the far side. With `bits` 1, column 8
    // of row 1 (bit 7) would otherwise land on column 1 of row 2 (bit 8). A negative count rotates
    // the other way.
    constexpr Squares step(Squares squares) const { return std::rotl(squares & ~edge, bits); }

    /// The unbroken lines of `discs` that begin one step beyond `squares`.
    constexpr Squares follow(Squares squares, Squares discs) const {
        Squares lines = 0;
        for (Squares next = step(squares) & discs; next != 0; next = step(next) & discs) lines |= next;
        return lines;
    }
};

constexpr Direction kDirections[] = {
    {-9, kTop | kLeft}, {-8, kTop},           {-7, kTop | kRight}, {-1, kLeft},
    {1, kRight},        {7, kBottom | kLeft}, {8, kBottom},        {9, kBottom | kRight},
};

}  // namespace

void Board::clearData() {
    black_ = kBlackAtStart;
    white_ = kWhiteAtStart;
}

Squares Board::valid_moves(int side) const {
    Squares moves = 0;
    for (const Direction& direction : kDirections) moves |= direction.step(direction.follow(discs(side), discs(-side)));
    return moves & empty();
}

bool Board::play_square(int row, int column, int side) {
    // An occupied square or one off the board leaves this set empty, so no line is found and the
    // move is refused. At the start, black on (3, 4) captures (4, 4), because black's (5, 4) lies
    // just beyond it.
    const Squares disc = squareAt(row, column) & empty();
    Squares captured = 0;
    for (const Direction& direction : kDirections) {
        const Squares line = direction.follow(disc, discs(-side));
        if (direction.step(line) & discs(side)) captured |= line;
    }
    if (captured == 0) return false;

    // Captured discs all belong to the opponent, so toggling their bits in both sets moves them
    // from one side to the other.
    black_ ^= captured;
    white_ ^= captured;
    (side == kBlackSide ? black_ : white_) |= disc;
    return true;
}

int Board::get_square(int row, int column) const {
    const Squares square = squareAt(row, column);
    if (black_ & square) return kBlackSide;
    return white_ & square ? kWhiteSide : 0;
}

int Board::frontier(Squares squares) const {
    int sum = 0;
    // An empty square counts once for each disc that touches it, not once in all.
    for (const Direction& direction : kDirections) sum += std::popcount(direction.step(squares) & empty());
    return sum;
}

int Board::eval(int side) const {
    const auto score = [this](int each) {
        return kCornerWeight * std::popcount(discs(each) & kCorners) +
               kMobilityWeight * std::popcount(valid_moves(each)) + kFrontierWeight * frontier(discs(each));
    };
    return score(side) - score(-side);
}

}  // namespace nqreversi
