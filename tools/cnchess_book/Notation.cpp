/*
 * Reads a written move by working backwards: it spells out each playable move and compares the
 * spelling with the text, so only moves the position allows can match. A text that fits no move,
 * or more than one, gives kNoMove.
 */
#include "cnchess_book/Notation.h"

#include <cstdlib>
#include <string>

namespace nqcnchess {
namespace {

// Indexed by the result of kindOf, so the letters must stand in the order of the piece kinds.
constexpr std::string_view kLetters = "KAEHRCP";

char digit(int number) {
    return static_cast<char>('0' + number);
}

char fileOf(Square square, Side side) {
    return digit(kLastColumn + 1 - columnOf(side == Red ? square : turned(square)));
}

/// '+' if the piece stands in front of its twin on one file, '-' if behind it, and otherwise ' '.
char rankAmongTwins(const PositionStruct& position, Square square) {
    for (int row = kFirstRow; row <= kLastRow; ++row) {
        const Square other = squareAt(row, columnOf(square));
        if (other == square || position.pieceAt(other) != position.pieceAt(square)) continue;
        return (square - other) * forwardStep(position.sdPlayer()) > 0 ? '+' : '-';
    }
    return ' ';
}

// A change of file is written with the file of arrival, even when the piece also advances; only a
// move along its own file gives the steps. Red going three rows up a file ends in "+3".
bool isWrittenAs(const PositionStruct& position, Move move, std::string_view text) {
    const Side side = position.sdPlayer();
    const Square from = sourceOf(move);
    const Square to = destinationOf(move);
    const int advance = (rowOf(to) - rowOf(from)) * (side == Red ? 1 : -1);

    const char letter = kLetters[kindOf(position.pieceAt(from))];
    const char way = advance > 0 ? '+' : advance < 0 ? '-' : '=';
    const char goal = columnOf(to) == columnOf(from) ? digit(std::abs(advance)) : fileOf(to, side);
    return text == std::string{letter, fileOf(from, side), way, goal} ||
           text == std::string{rankAmongTwins(position, from), letter, way, goal};
}

}  // namespace

Move parseMove(PositionStruct& position, std::string_view text) {
    MoveList meant;
    for (const Move move : position.playableMoves()) {
        if (isWrittenAs(position, move, text)) meant.add(move);
    }
    return meant.size() == 1 ? meant[0] : kNoMove;
}

}  // namespace nqcnchess
