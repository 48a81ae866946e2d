/*
 * Reads a text into a board and judges whether a game can be played from it. Reading never reports
 * an error: an unknown letter becomes an empty point, so doubtful text should go through
 * `isPlayable` afterwards. Every board whose red king is found on the far side is turned, because
 * the move rules take red to stand on the low rows.
 */
#include "games/nqcnchess/rules/Diagram.h"

#include <algorithm>

#include "games/nqcnchess/rules/PositionStruct.h"

namespace nqcnchess {
namespace {

// A letter's place is its `Kind`. "N" is at 3 in the first string, which gives 8 + 3 = 11, red's
// knight.
constexpr std::string_view kLetters[] = {"KABNRCP", "kabnrcp"};
constexpr int kArmy[kKindCount] = {1, 2, 2, 2, 2, 2, 5};

PieceCode pieceOfLetter(char letter) {
    for (const Side side : {Red, Black}) {
        const auto kind = kLetters[side].find(letter);
        if (kind != std::string_view::npos) return pieceOf(side, static_cast<int>(kind));
    }
    return kNoPiece;
}

/// The last square that holds it, or none.
Square findPiece(const Board& board, PieceCode code) {
    const auto found =
        std::find_if(kPoints.rbegin(), kPoints.rend(), [&](Square point) { return board[point] == code; });
    return found == kPoints.rend() ? kNoSquare : *found;
}

// Half a turn and a mirroring together exchange the rows and keep the columns: row 3 goes to row
// 12. Only one half is visited, or each pair would be swapped back.
void turnUpsideDown(Board& board) {
    for (const Square point : kPoints) {
        if (halfOf(point) == Red) std::swap(board[point], board[mirrored(turned(point))]);
    }
}

}  // namespace

Diagram readPosition(std::string_view text) {
    Diagram diagram{.sdPlayer = text.ends_with('r') ? Red : Black};
    int row = kFirstRow;
    int column = kFirstColumn;
    for (const char character : text.substr(0, text.find(' '))) {
        if (character == '/') {
            ++row;
            column = kFirstColumn;
        } else if (character >= '1' && character <= '9') {
            column += character - '0';
        } else {
            if (isOnBoard(row, column)) diagram.chessCode[squareAt(row, column)] = pieceOfLetter(character);
            ++column;
        }
    }

    constexpr int kFirstFarRow = kFirstRow + 4;
    // The start position has red's king in row 12, so it is turned. A missing king gives row 0 and
    // leaves the board as it is.
    if (rowOf(findPiece(diagram.chessCode, pieceOf(Red, King))) >= kFirstFarRow) turnUpsideDown(diagram.chessCode);
    return diagram;
}

bool isPlayable(const Diagram& diagram) {
    for (const Side side : {Red, Black}) {
        const Square king = findPiece(diagram.chessCode, pieceOf(side, King));
        // A missing king is `kNoSquare`, which lies in no fort, so it fails here too.
        if (!isInFort(king) || halfOf(king) != side) return false;
        for (int kind = 0; kind < kKindCount; ++kind) {
            if (std::ranges::count(diagram.chessCode, pieceOf(side, kind)) > kArmy[kind]) return false;
        }
    }
    // The armies are counted before this line because generating moves relies on `MoveList` having
    // room for them.
    return !PositionStruct({diagram.chessCode, opponentOf(diagram.sdPlayer)}).InCheck() &&
           !PositionStruct(diagram).IsMate();
}

}  // namespace nqcnchess
