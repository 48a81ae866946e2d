// The controller of a game. It makes the human's moves and the computer's in the position, has the board show each,
// and then applies the rules that end a game. It draws nothing itself.
#pragma once

#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Singleton.h"
#include "games/nqcnchess/rules/SearchWorker.h"
#include "games/nqcnchess/rules/Verdict.h"

namespace nqcnchess {

enum class GameState { NotStarted, RedToMove, BlackToMove, Retracting, MoveFinished, Over, Start };

class WorldManager : public engine::Singleton<WorldManager> {
public:
    /// The human's last move and the computer's reply.
    static constexpr int kRetractedPlies = 2;

    GameState getGameState() const { return gameState_; }
    void setGameState(GameState state);
    /// Takes the computer's move when it is ready, and judges a move that has been shown.
    void gameLoop();

    const PositionStruct& getPosition() const { return pos_; }
    /// One more than the moves made.
    int getMoveCount() const { return pos_.moveCount(); }
    /// Whether red is at the bottom of the board, which against the computer is the human's side.
    bool getgetOffensive() const { return bottomSide_ == Red; }
    /// How many records of the opening book this game has loaded.
    int getBookSize() const { return book_ ? book_->bookSize() : 0; }
    /// Puts black at the bottom, for this game and those that follow it in the scene.
    void giveFirst();

    /// Whether a human is to move, and no move is still being shown.
    bool isPlayerTurn() const;
    /// Picks the piece on `square` if it belongs to the side to move.
    bool pickAPiece(Square square);
    /// Moves the picked piece there if the rules allow it.
    bool moveAPiece(Square square);

    bool canRetract() const;
    void retract();
    /// The board has shown the retraction.
    void finishRetract() { beginTurn(); }

private:
    void starUp();
    void loadBook();
    bool isComputer(Side side) const { return vsAI_ && side != bottomSide_; }
    /// Gives the turn to the side to move.
    void beginTurn();
    /// False if it would leave the mover's king attacked.
    bool play(Move move);
    void checkGameOver();
    void nextPlayer();
    void endGame(const Verdict& verdict);
    void printChessBoard() const;

    PositionStruct pos_{Diagram{}};
    GameState gameState_ = GameState::NotStarted;
    bool vsAI_ = true;
    Side bottomSide_ = Red;
    Square selectedSquare_ = kNoSquare;
    bool isShowingMove_ = false;
    std::shared_ptr<const OpeningBook> book_;
    /// Under the virtual clock a search is timed by its iterations, so that it deepens five times at most.
    static constexpr double kSecondsPerIteration = 0.25;
    SearchWorker worker_{engine::Clock::forSearch(kSecondsPerIteration)};
};

}  // namespace nqcnchess
