// Where a piece may go in a well: sideways, round and down.
#pragma once

#include <optional>

#include "games/nqtetris/rules/Piece.h"
#include "games/nqtetris/rules/Well.h"

namespace nqtetris {

/// Whether the piece runs into a locked cell where it stands. The pass-through piece never does while its column has a
/// hole at or below it.
bool isOverlapWithBoardBlocks(const Well& well, const Piece& piece);
/// Whether the piece may stand where it is: inside the walls, above the floor and clear of the locked cells.
bool isCanMoveToGrid(const Well& well, const Piece& piece);

/// The piece after a quarter turn, centred on its old place or else nudged sideways. Empty if it cannot turn.
std::optional<Piece> turnPiece(const Well& well, const Piece& piece);

/// Where the piece comes to rest; for the pass-through piece, the lowest hole beneath it.
std::optional<Cell> findLanding(const Well& well, const Piece& piece);
/// Where a hard drop puts the piece: its landing, or without one its own position.
Cell getDropPosition(const Well& well, const Piece& piece);

}  // namespace nqtetris
