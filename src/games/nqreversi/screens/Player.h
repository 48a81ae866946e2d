// One side of a game of reversi. Without a legal move it passes, silently.
#pragma once

#include "games/duel/Player.h"
#include "games/nqreversi/Duel.h"
#include "games/nqreversi/rules/Board.h"

namespace nqreversi {

class GameBoard;

class Player : public duel::Player {
public:
    Player(GameBoard& board, GameColor color, bool isAi);

    void noticePlayerPlayGame() override;

private:
    void smartMoveByComputer();
    static std::optional<Cell> asyncAI(const Board& position, int side, const std::function<double()>& clock,
                                       const std::stop_token& stop);

    const GameBoard& gameBoard_;
};

constexpr int sideOf(GameColor color) {
    return color == GameColor::Black ? kBlackSide : kWhiteSide;
}

}  // namespace nqreversi
