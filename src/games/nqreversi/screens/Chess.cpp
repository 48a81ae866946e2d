/*
 * Centres the disc's picture in its node, and turns it over by two parallel actions, a flip and a
 * timed change of frame.
 */
#include "games/nqreversi/screens/Chess.h"

#include "engine/scene/Actions.h"

namespace nqreversi {
namespace {

constexpr float kFlipSeconds = 0.3f;

}  // namespace

bool Chess::init() {
    if (!duel::Chess::init()) return false;
    picture_->setPosition(picture_->getContentSize().at(engine::kCenter));
    return true;
}

void Chess::flipChess(GameColor color) {
    // `GameBoard::flibChess` calls this for every disc after a move, so those that keep their
    // colour must not turn.
    if (color == color_) return;
    color_ = color;

    using namespace engine::actions;
    picture_->runAction(flip(kFlipSeconds, -180));
    picture_->runAction(sequence({delay(kFlipSeconds / 2), call([this, color] { updateChess(color); })}));
}

}  // namespace nqreversi
