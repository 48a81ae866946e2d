/*
 * Carries a computer's move from a worker thread to the board, which is touched on the main thread
 * alone.
 */
#include "games/duel/Player.h"

#include "engine/core/Clock.h"
#include "engine/core/Errand.h"
#include "engine/core/MainThread.h"
#include "games/duel/GameBoard.h"

namespace duel {

void Player::think(Search search, double paceSeconds) {
    const double due = engine::Clock::now() + paceSeconds;
    worker_ = std::jthread(
        [this, search = std::move(search), due, errand = engine::Errand()](const std::stop_token& stop) mutable {
            const std::optional<Cell> cell = search(stop);
            errand.sleepUntil(due, stop);
            engine::postToMainThread([this, stop, cell] {
                // The player's destruction asks its worker to stop, so until then `this` is good.
                if (!stop.stop_requested()) makeMove(cell);
            });
            errand.finish();
        });
}

// A move that comes when the player is no longer on move is dropped.
void Player::makeMove(std::optional<Cell> cell) {
    if (state_ != PlayerState::OnMove) return;
    if (cell) board_.placeAChess(*cell, color_);
    state_ = PlayerState::Done;
}

}  // namespace duel
