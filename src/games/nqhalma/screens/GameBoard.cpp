/*
 * A repeating tick and the touch callbacks drive one `Referee` through two nested states, that of
 * the game and that of the seat on turn. A move comes from a touch or from the computer player, is
 * animated by the view, and reaches the referee only when the animation ends; a later tick then
 * passes the turn on. The selection and its destinations belong to the seat on turn, so they are
 * cleared whenever the turn or the game's state changes. When the referee finds the game over, the
 * stored game is cleared and the result opens after a short delay.
 */
#include "games/nqhalma/screens/GameBoard.h"

#include "engine/scene/Actions.h"
#include "games/nqhalma/data/GameData.h"
#include "games/nqhalma/rules/ComputerPlayer.h"
#include "games/nqhalma/screens/BoardView.h"
#include "games/nqhalma/screens/RankLayer.h"
#include "games/nqhalma/screens/Resources.h"
#include "shared/NqSoundEngine.h"
#include "shell/GameLogic.h"

using namespace engine;

namespace nqhalma {
namespace {

constexpr float kLoopSeconds = 0.1f;
constexpr float kResultDelaySeconds = 0.5f;

}  // namespace

GameBoard::GameBoard() : referee_(GameData::getInstance()->getLevelData()) {}

bool GameBoard::init() {
    // The view gets the seats' types once, here. `restartGame` deals into the same view, so it
    // relies on the reset level having the same types.
    view_ = addChild(create<BoardView>(referee_.getRecord().getPlayerTypes()));
    setTouchListener({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                      .moved = [this](const Touch& touch) { adjustTouchPosition(touch); },
                      .ended = [this](const Touch& touch) { onTouchEnded(touch); },
                      .cancelled = [this](const Touch&) { view_->showPointer(std::nullopt); }});
    schedule("gameLoop", kLoopSeconds, [this](float) { gameLoop(); });
    deal();
    return true;
}

void GameBoard::pauseGame() {
    // The game may be saved next, and a seat that has moved must not be on turn in it.
    if (playerState_ == PlayerState::MoveDone) turnToNextPlayer();
    exit();
}

void GameBoard::restartGame() {
    // Stops a result that is still waiting out its delay, which would otherwise open over the new
    // game.
    stopAllActions();
    GameData::getInstance()->resetLevelData();
    referee_ = Referee(GameData::getInstance()->getLevelData());
    deal();
}

void GameBoard::saveGame() const {
    // After the end the stored game has been cleared, and saving then would bring it back.
    if (gameState_ == GameState::Playing) GameData::getInstance()->saveLevelData(referee_.getRecord());
}

void GameBoard::deal() {
    view_->sendChesses(referee_.getRecord());
    changeGameState(GameState::Dealing);
}

void GameBoard::changeGameState(GameState state) {
    gameState_ = state;
    playerState_ = state == GameState::Playing ? PlayerState::ToMove : PlayerState::Waiting;
    select(std::nullopt);
}

void GameBoard::gameLoop() {
    if (gameState_ == GameState::Dealing) {
        if (view_->isDealt()) changeGameState(GameState::Playing);
        return;
    }
    const bool isToMove = playerState_ == PlayerState::ToMove;
    // A seat that cannot move is passed over. `Moving`, and `Waiting` after the end, match neither
    // branch, so the tick does nothing in them.
    if (playerState_ == PlayerState::MoveDone || (isToMove && !referee_.canMove())) {
        turnToNextPlayer();
    } else if (isToMove && referee_.getCurPlayer().playerType == PlayerType::Computer) {
        playerAIHandler();
    }
}

void GameBoard::turnToNextPlayer() {
    referee_.turnToNextPlayer();
    playerState_ = PlayerState::ToMove;
    if (isHumanToMove()) NqSoundEngine::playGameEffect("res/halma/sound/effect_human_player.m4a");
    select(std::nullopt);
    // This comes last because `gameOverHandler` sets the seat to `Waiting`; setting `ToMove` after
    // it would let the loop play on.
    if (referee_.isGameOver()) gameOverHandler();
}

void GameBoard::playerAIHandler() {
    moveChess(ComputerPlayer(referee_).chooseMove());
}

void GameBoard::moveChess(const Move& move) {
    playerState_ = PlayerState::Moving;
    select(std::nullopt);
    // The callback holds its own copy of the move, as the animation outlives this call. Until it
    // ends the referee keeps the old position, so a save in between stores the game as it was
    // before the move.
    view_->showMove(referee_.getCurPlayerIndex(), move, [this, move] { chessMoveEndHandler(move); });
}

void GameBoard::chessMoveEndHandler(const Move& move) {
    referee_.moveChess(move);
    playerState_ = PlayerState::MoveDone;
    updateBoardView();
    if (referee_.isGameOver()) gameOverHandler();
}

void GameBoard::gameOverHandler() {
    GameData::getInstance()->clearLevelData();
    changeGameState(GameState::Over);
    const auto showResult = [this] {
        openDialog<RankLayer>(referee_.getRecord());
        GameLogic::getInstance()->gameOverHandler();
    };
    runAction(actions::sequence({actions::delay(kResultDelaySeconds), actions::call(showResult)}));
}

bool GameBoard::isHumanToMove() const {
    return playerState_ == PlayerState::ToMove && referee_.getCurPlayer().playerType == PlayerType::Human;
}

bool GameBoard::onTouchBegan(const Touch& touch) {
    adjustTouchPosition(touch);
    return isHumanToMove();
}

void GameBoard::onTouchEnded(const Touch& touch) {
    view_->showPointer(std::nullopt);
    const auto cell = view_->findHole(touch.location);
    if (cell && isHumanToMove()) onCellTouched(*cell);
}

void GameBoard::adjustTouchPosition(const Touch& touch) {
    view_->showPointer(isHumanToMove() ? view_->findHole(touch.location) : std::nullopt);
}

void GameBoard::onCellTouched(Cell cell) {
    // Touching an occupied hole chooses anew, even with a marble selected. An empty hole is a
    // target only while a marble is selected, and one out of reach leaves the selection as it is.
    if (!selected_ || !referee_.getGrid().isEmptyHole(cell)) {
        playButtonSound();
        select(referee_.getCurPlayer().findMarble(cell));
    } else if (const auto found = destinations_.find(convertGridXYToIndex(cell)); found != destinations_.end()) {
        playButtonSound();
        moveChess({*selected_, found->second});
    } else {
        playWrongSound();
    }
}

void GameBoard::select(std::optional<int> marble) {
    selected_ = marble;
    destinations_.clear();
    if (marble) destinations_ = referee_.getGrid().getChessReachablePath(referee_.getCurPlayer().cells[*marble]);
    updateBoardView();
}

void GameBoard::updateBoardView() {
    const int seat = referee_.getCurPlayerIndex();
    view_->showSelection(seat, selected_, destinations_);
    view_->showSeatOnTurn(gameState_ == GameState::Playing ? std::optional(seat) : std::nullopt);
    if (gameState_ != GameState::Dealing) view_->showMedals(referee_.getRecord());
}

}  // namespace nqhalma
