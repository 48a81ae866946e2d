// Runs one game: it deals, gives each seat its turn, takes the humans' touches and plays the moves out. The `Referee`
// judges and the `BoardView` shows.
#pragma once

#include "engine/core/Singleton.h"
#include "engine/scene/Node.h"
#include "games/nqhalma/rules/Referee.h"

namespace nqhalma {

class BoardView;

class GameBoard : public engine::Node, public engine::Singleton<GameBoard> {
public:
    GameBoard();

    bool init() override;

    /// The round, which is 0 during the deal even of a resumed game.
    int getGameStep() const { return gameState_ == GameState::Dealing ? 0 : referee_.getRecord().gameStep; }

    void pauseGame();
    void resumeGame() { enter(); }
    /// A new game with the same seats.
    void restartGame();
    /// Keeps the paused game for later, if it is under way.
    void saveGame() const;

private:
    void deal();
    void changeGameState(GameState state);
    void gameLoop();
    void turnToNextPlayer();
    void playerAIHandler();
    void moveChess(const Move& move);
    void chessMoveEndHandler(const Move& move);
    void gameOverHandler();

    bool isHumanToMove() const;
    bool onTouchBegan(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);
    void adjustTouchPosition(const engine::Touch& touch);
    void onCellTouched(Cell cell);
    void select(std::optional<int> marble);
    void updateBoardView();

    Referee referee_;
    GameState gameState_ = GameState::Initial;
    PlayerState playerState_ = PlayerState::Waiting;  ///< Of the seat on turn; all others are waiting.
    std::optional<int> selected_;                     ///< One of that seat's marbles.
    Destinations destinations_;                       ///< Of the selected marble.
    BoardView* view_ = nullptr;
};

}  // namespace nqhalma
