// One piece on screen, centred on the node's origin: a disc, its character, and a ring that marks it.
#pragma once

#include "engine/scene/Sprite.h"
#include "games/nqcnchess/rules/Board.h"

namespace nqcnchess {

class Piece : public engine::Node {
public:
    explicit Piece(PieceCode code);

    void setPieceIndex(PieceCode code);
    Side getSide() const { return sideOf(code_); }
    engine::Size getBgSize() const { return background_->getContentSize(); }

    /// The square that it stands for; where it is drawn is up to the board.
    Square getPiecePosition() const { return square_; }
    void setPiecePosition(Square square) { square_ = square; }

    /// Shows or hides the ring.
    void setPieceTouche(bool isMarked) { ring_->setVisible(isMarked); }

    /// The frame of a side's ring.
    static std::string ringFrame(Side side);

private:
    engine::Sprite* background_;
    engine::Sprite* face_;
    engine::Sprite* ring_;
    PieceCode code_ = kNoPiece;
    Square square_ = kNoSquare;
};

}  // namespace nqcnchess
