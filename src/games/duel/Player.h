// One side of one game: its colour, who plays it, and how far its turn has come. A computer thinks on a thread that
// ends with the player, so giving up the player is all it takes to drop its move.
#pragma once

#include <functional>
#include <optional>
#include <thread>

#include "engine/core/Object.h"
#include "games/duel/Types.h"

namespace duel {

class GameBoard;

class Player : public engine::Object {
public:
    Player(GameBoard& board, GameColor color, bool isAi) : board_(board), color_(color), isAi_(isAi) {}

    GameColor getPlayerColor() const { return color_; }
    bool getIsAi() const { return isAi_; }
    void setIsAi(bool isAi) { isAi_ = isAi; }
    PlayerState getPlayerState() const { return state_; }
    void setPlayerState(PlayerState state) { state_ = state; }

    /// Its turn begins.
    virtual void noticePlayerPlayGame() = 0;

protected:
    /// Answers with a cell, or with none to pass. It owns all that it reads, and returns soon when asked to stop.
    using Search = std::function<std::optional<Cell>(const std::stop_token&)>;

    /// Runs `search` on the worker, and then makes its move on the main thread, but no sooner than `paceSeconds` after
    /// this call.
    void think(Search search, double paceSeconds = 0);

private:
    void makeMove(std::optional<Cell> cell);

    GameBoard& board_;
    GameColor color_;
    bool isAi_;
    PlayerState state_ = PlayerState::Waiting;
    std::jthread worker_;
};

}  // namespace duel
