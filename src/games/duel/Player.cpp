#include "games/duel/Player.h"

#include "engine/core/MainThread.h"
#include "games/duel/GameBoard.h"

namespace duel {

void Player::think(Search search) {
    worker_ = std::jthread([this, search = std::move(search)](const std::stop_token& stop) {
        engine::postToMainThread([this, stop, cell = search(stop)] {
            // The player's destruction asks its worker to stop, so until then `this` is good.
            if (!stop.stop_requested()) makeMove(cell);
        });
    });
}

void Player::makeMove(std::optional<Cell> cell) {
    if (state_ != PlayerState::OnMove) return;
    if (cell) board_.placeAChess(*cell, color_);
    state_ = PlayerState::Done;
}

}  // namespace duel
