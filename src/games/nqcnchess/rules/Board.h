// Squares, pieces and moves as numbers. The ten rows of nine points lie in the middle of a 16 by 16 array, so that a
// step off the board is still an index. Red stands on the low rows.
#pragma once

#include <array>

namespace nqcnchess {

enum Side { Red, Black };

constexpr Side opponentOf(Side side) {
    return side == Red ? Black : Red;
}

// Squares

using Square = int;

inline constexpr int kSquareCount = 256;
inline constexpr int kRowStep = 16;
inline constexpr int kRows = 10;
inline constexpr int kColumns = 9;
inline constexpr int kFirstRow = 3;
inline constexpr int kFirstColumn = 3;
inline constexpr int kLastRow = kFirstRow + kRows - 1;
inline constexpr int kLastColumn = kFirstColumn + kColumns - 1;
inline constexpr Square kNoSquare = 0;

constexpr Square squareAt(int row, int column) {
    return row * kRowStep + column;
}

constexpr int rowOf(Square square) {
    return square >> 4;
}

constexpr int columnOf(Square square) {
    return square & 15;
}

constexpr bool isOnBoard(int row, int column) {
    return row >= kFirstRow && row <= kLastRow && column >= kFirstColumn && column <= kLastColumn;
}

/// In either side's fort.
constexpr bool isInFort(Square square) {
    const int row = rowOf(square);
    const int column = columnOf(square);
    return column >= 6 && column <= 8 && ((row >= 3 && row <= 5) || (row >= 10 && row <= 12));
}

/// Whose side of the river it lies on.
constexpr Side halfOf(Square square) {
    return square < kSquareCount / 2 ? Red : Black;
}

/// Where it lies after half a turn of the board.
constexpr Square turned(Square square) {
    return 254 - square;
}

/// With left and right exchanged. A square off the board stays off it, and stays an index.
constexpr Square mirrored(Square square) {
    return squareAt(rowOf(square), (kFirstColumn + kLastColumn - columnOf(square)) & 15);
}

constexpr int forwardStep(Side side) {
    return side == Red ? kRowStep : -kRowStep;
}

/// The points of the board, in ascending order.
inline constexpr auto kPoints = [] {
    std::array<Square, kRows * kColumns> points{};
    for (int i = 0; i < kRows * kColumns; ++i)
        points[i] = squareAt(kFirstRow + i / kColumns, kFirstColumn + i % kColumns);
    return points;
}();

// Pieces

enum Kind { King, Advisor, Bishop, Knight, Rook, Cannon, Pawn };

/// A side's tag plus a kind.
using PieceCode = int;
/// A piece code for each square.
using Board = std::array<PieceCode, kSquareCount>;

inline constexpr int kKindCount = 7;
inline constexpr int kCodeCount = 24;
inline constexpr PieceCode kNoPiece = 0;

/// The bit that all pieces of a side have.
constexpr int tagOf(Side side) {
    return 8 + 8 * side;
}

constexpr PieceCode pieceOf(Side side, int kind) {
    return tagOf(side) + kind;
}

constexpr Kind kindOf(PieceCode code) {
    return static_cast<Kind>(code & 7);
}

constexpr Side sideOf(PieceCode code) {
    return code < tagOf(Black) ? Red : Black;
}

// Moves

using Move = int;

inline constexpr int kMoveCount = kSquareCount * kSquareCount;
inline constexpr Move kNoMove = 0;

constexpr Move moveOf(Square source, Square destination) {
    return source + destination * kSquareCount;
}

constexpr Square sourceOf(Move move) {
    return move & 255;
}

constexpr Square destinationOf(Move move) {
    return move >> 8;
}

constexpr Move mirroredMove(Move move) {
    return moveOf(mirrored(sourceOf(move)), mirrored(destinationOf(move)));
}

}  // namespace nqcnchess
