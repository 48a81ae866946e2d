// The gomoku board: stones on the points of a 13 by 13 grid, judged by the referee, with undo, draw and resign.
#pragma once

#include "engine/core/Singleton.h"
#include "games/duel/GameBoard.h"
#include "games/nqgomoku/screens/Player.h"

namespace nqgomoku {

class GameBoard : public duel::GameBoard, public engine::Singleton<GameBoard> {
public:
    // Each of these is a human's to ask for, in their own turn of a game that is still open. Otherwise it does nothing.

    /// Takes back the last stone of each side.
    void undoGame();
    void tieGame();
    /// The side to move resigns.
    void loseGame();

    int getChessCount(GameColor color) const override;

private:
    duel::Player* createPlayer(GameColor color, bool isAi) override;
    void setUpPosition() override;
    bool play(Cell cell, GameColor color) override;
    std::optional<GameResult> getResult() const override;
    Chess* createChess(Cell cell, GameColor color) const override;
    Cell getCellAt(engine::Vec2 point) const override;
    void openResultDialog(GameResult result, bool hasHumanWon) const override;
    void gameOverHandler(GameResult result) override;

    bool isOpenToHuman() const;
    void forEachPlayer(const std::function<void(Player&)>& action) const;

    static constexpr float kPitch = 44 * kBoardScale;

    OXGame referee_;
};

}  // namespace nqgomoku
