// The reversi board: discs on 8 by 8 squares that follow the position, and markers where the human may play.
#pragma once

#include "engine/core/Singleton.h"
#include "games/duel/GameBoard.h"
#include "games/nqreversi/Duel.h"
#include "games/nqreversi/rules/Board.h"

namespace nqreversi {

class ChessTip;

class GameBoard : public duel::GameBoard, public engine::Singleton<GameBoard> {
public:
    /// The computer's think time is that of the level which the settings hold now.
    GameBoard();

    bool init() override;

    int getChessCount(GameColor color) const override;
    Board getChessBoardData() const { return position_; }

private:
    duel::Player* createPlayer(GameColor color, bool isAi) override;
    void setUpPosition() override;
    bool play(Cell cell, GameColor color) override;
    std::optional<GameResult> getResult() const override;
    duel::Chess* createChess(Cell cell, GameColor color) const override;
    Cell getCellAt(engine::Vec2 point) const override;
    void openResultDialog(GameResult result, bool hasHumanWon) const override;
    void onTurnBegan() override;
    void onTurnEnded() override { showTips(0); }

    /// Turns every disc to the colour that it has in the position.
    void flibChess();
    /// Shows the markers of these squares, and no others.
    void showTips(Squares squares);
    GameColor getColorAt(Cell cell) const;
    /// The lower-left corner of a square.
    engine::Vec2 getCorner(Cell cell) const;

    static constexpr float kPitch = 77 * kBoardScale;

    Board position_;
    std::map<Cell, ChessTip*> tips_;
};

}  // namespace nqreversi
