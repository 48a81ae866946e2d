// A position before any move is made in it, and how it is read from a text.
#pragma once

#include <string_view>

#include "games/nqcnchess/rules/Board.h"

namespace nqcnchess {

struct Diagram {
    Board chessCode{};
    Side sdPlayer = Red;  ///< The side to move.
};

inline constexpr std::string_view kStartPosition = "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR r";

/// Reads ranks divided by "/", of letters (capitals for red) and counts of empty points; a last "r" gives red the
/// move. Red may be written at the top or at the bottom. Whatever falls outside the board is dropped.
Diagram readPosition(std::string_view text);

/// Whether a game can be played from it: each king is in its fort, no side has more than a full army, the side to move
/// has a move, and it cannot take the king.
bool isPlayable(const Diagram& diagram);

}  // namespace nqcnchess
