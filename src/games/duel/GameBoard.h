// The playing surface, centred on the node's origin: it shows the pieces, turns touches into moves, hands the turn
// from side to side and opens the result. A game supplies its rules and its geometry.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "games/duel/Chess.h"
#include "games/duel/Player.h"

namespace duel {

class GameBoard : public engine::Node {
public:
    bool init() override;

    /// Seats a human with `color` against the computer, and starts the game.
    void playerChooseColor(GameColor color);
    /// Seats two humans, and starts the game.
    void doublePlayerBattle();
    /// A new game with the same seats. Until they are taken there is no game to start again.
    void restartGame();

    /// Makes a move if the rules allow it, with the sound of either outcome.
    bool placeAChess(Cell cell, GameColor color);

    /// The callback runs whenever a turn begins, and when the game ends.
    void setUpdatePlayerStateCallback(std::function<void()> callback) { playerStateCallback_ = std::move(callback); }

    GameState getGameState() const { return state_; }
    /// 0 for black, 1 for white.
    int getCurrentPlayerIndex() const { return currentIndex_; }
    const Player& getCurrentPlayer() const { return *players_[currentIndex_]; }
    double getGameTime() const { return gameTime_; }
    double getCurrentStepTime() const { return stepTime_; }
    virtual int getChessCount(GameColor color) const = 0;

protected:
    /// The grid's picture is drawn this much larger than it is.
    static constexpr float kBoardScale = 1.12f;

    // What a game supplies. Points are in the container's space.

    virtual Player* createPlayer(GameColor color, bool isAi) = 0;
    /// Puts the rules, and whatever they show, in the starting position.
    virtual void setUpPosition() = 0;
    /// Makes the move in the rules, or answers false. The new piece is the board's to show.
    virtual bool play(Cell cell, GameColor color) = 0;
    /// Empty while the game goes on.
    virtual std::optional<GameResult> getResult() const = 0;
    /// A piece that stands on `cell`.
    virtual Chess* createChess(Cell cell, GameColor color) const = 0;
    /// It may lie outside the board.
    virtual Cell getCellAt(engine::Vec2 point) const = 0;
    virtual void openResultDialog(GameResult result, bool hasHumanWon) const = 0;
    virtual void onTurnBegan() {}
    virtual void onTurnEnded() {}

    // What it may use

    void setGameState(GameState state) { state_ = state; }
    virtual void gameOverHandler(GameResult result);
    void showResult(GameResult result) const;
    void notifyPlayerState() const;

    /// Does nothing where a piece stands already.
    void addAChess(Cell cell, GameColor color);
    void removeChess(Cell cell);
    /// Moves the highlight to the piece on `cell`.
    void highlightChess(Cell cell);

    engine::Node* getContainer() const { return container_; }
    const std::map<Cell, Chess*>& getPieces() const { return pieces_; }
    const std::array<engine::Ref<Player>, 2>& getPlayers() const { return players_; }

private:
    void startGame(std::array<bool, 2> isComputer);
    void initGame();
    void clearGameBoard();
    void gameLoop(float seconds);
    void controlPlayerState();
    bool onTouchBegan(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);

    GameState state_ = GameState::NotStarted;
    int currentIndex_ = 0;
    double gameTime_ = 0;
    double stepTime_ = 0;

    engine::Node* container_ = nullptr;
    std::map<Cell, Chess*> pieces_;
    Chess* highlighted_ = nullptr;

    std::array<bool, 2> isComputer_{true, true};
    std::array<engine::Ref<Player>, 2> players_;
    std::function<void()> playerStateCallback_;
    /// Where fingers have come down in this turn. One that is left over from an earlier turn places nothing.
    std::vector<engine::Vec2> touchStarts_;
};

}  // namespace duel
