// The play field. It runs the game frame by frame, takes the player's commands and touches, and reports pieces and
// cleared rows to the record; `Well` and the movement rules do the judging.
#pragma once

#include "engine/core/Random.h"
#include "games/nqtetris/rules/TetrisBlockFactory.h"
#include "games/nqtetris/screens/BoardFinger.h"
#include "games/nqtetris/screens/TetrisBlock.h"
#include "games/nqtetris/screens/WellView.h"

namespace nqtetris {

enum class GAME_STATE {
    Idle,
    Playing,
    Over,  ///< The game-over dialog is up.
    Paused,
    Ending,  ///< The well is turning green.
};

class GameBoard : public engine::Node {
public:
    /// Shows the piece that comes next. The board removes it again when its turn comes.
    using NextBlockHandler = std::function<void(TetrisBlock*)>;

    explicit GameBoard(NextBlockHandler showNextBlock) : showNextBlock_(std::move(showNextBlock)) {}
    /// Takes up the record's saved game, if it has one.
    bool init() override;

    void startGame();
    /// Also saves the game.
    void pauseGame();
    void resumeGame() { setGameState(GAME_STATE::Playing); }
    /// Cuts the ending of a lost game short, as a touch does.
    void skipEnding() {
        if (state_ == GAME_STATE::Ending) setGameState(GAME_STATE::Over);
    }
    /// Empties the well for a new game. The next piece and the row timer carry over.
    void resetGameBoard();
    /// Sets the pace from the record's level.
    void updateBoardData();

    // The player's commands, which do nothing unless a piece is falling.
    void moveCurrentBlockToLeft() { moveSideways(kLeft); }
    void moveCurrentBlockToRight() { moveSideways(kRight); }
    void transformCurrentBlock();
    /// The hard drop, or a gun's shot.
    void moveCurrentBlockDown();

    GAME_STATE getGameState() const { return state_; }
    const Well& getWell() const { return well_; }
    /// The falling piece, or null.
    const Piece* getCurrentPiece() const { return current_ ? &current_->getPiece() : nullptr; }

private:
    void setGameState(GAME_STATE state);
    bool isPieceFalling() const { return state_ == GAME_STATE::Playing && current_; }
    void listenToTouches();
    void onSwipe(Swipe swipe);

    void gameLoop(float seconds);
    void advancePiece(float seconds);
    void advanceRisingRows(float seconds);

    void readyNextTetrisBlock();
    void addANewTetrisBlock(const Piece& piece);
    void moveSideways(Cell direction);
    void moveCurrentBlockToGrid(const Piece& piece);
    void removeCurrentBlock();
    void updateShadow();

    void addOpeningRows();
    void addCurrentBlocksToBoard();
    void releaseSkill();
    void cleanUpFullRows();
    void loadLastGameLevelData();
    void saveCurrentGameBoard() const;
    void runGameOverAction();

    NextBlockHandler showNextBlock_;
    GAME_STATE state_ = GAME_STATE::Idle;
    TetrisBlockFactory factory_{engine::randomInt};
    Well well_;
    WellView* wellView_ = nullptr;
    TetrisBlock* current_ = nullptr;
    engine::Ref<TetrisBlock> next_;
    BoardFinger finger_;

    float fallInterval_ = 1;
    float rowInterval_ = 15;
    float fallTimer_ = 0;  ///< Also times the ending.
    float rowTimer_ = 0;
};

}  // namespace nqtetris
