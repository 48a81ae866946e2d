// A piece on screen. Its origin is the lower-left corner of the piece's box; whoever shows it places it.
#pragma once

#include "engine/scene/Node.h"
#include "games/nqtetris/rules/Piece.h"

namespace nqtetris {

class TetrisBlock : public engine::Node {
public:
    explicit TetrisBlock(Piece piece);

    const Piece& getPiece() const { return piece_; }
    /// The same piece, moved or turned.
    void setPiece(Piece piece);

private:
    void resetBlocksLocation();

    Piece piece_;
};

}  // namespace nqtetris
