// One side of a game of gomoku. One that was made as a computer follows every stone in a game of its own.
#pragma once

#include "games/duel/Player.h"
#include "games/nqgomoku/Duel.h"
#include "games/nqgomoku/rules/AISimple.h"

namespace nqgomoku {

class Player : public duel::Player {
public:
    Player(duel::GameBoard& board, GameColor color, bool isAi);
    ~Player() override;

    void startNewGame();
    void noticeMoveChess(Point point);
    /// The last two stones were taken back.
    void undoGame();
    void noticePlayerPlayGame() override;

private:
    void smartMoveByComputer(const AISimple& computer);
    static Cell asyncAI(AISimple computer);

    std::optional<AISimple> computer_;
};

constexpr Point toPoint(Cell cell) {
    return {.x = cell.column, .y = cell.row};
}

constexpr Cell toCell(Point point) {
    return {.row = point.y, .column = point.x};
}

}  // namespace nqgomoku
