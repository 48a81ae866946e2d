/*
 * Shows a piece as one child sprite, made in `init`, whose frame follows from colour and
 * highlight; `setChessHighLight` swaps that frame, so `init` must come first.
 */
#include "games/duel/Chess.h"

#include "shared/Layout.h"

namespace duel {

bool Chess::init() {
    picture_ = addChild(sprite(getFrame(color_)));
    return true;
}

void Chess::setChessHighLight(bool on) {
    picture_->setFrame(getFrame(color_, on));
}

std::string_view Chess::getFrame(GameColor color, bool isHighlighted) {
    if (color == GameColor::Black) return isHighlighted ? "black_chess_light.png" : "black_chess.png";
    return isHighlighted ? "white_chess_light.png" : "white_chess.png";
}

}  // namespace duel
