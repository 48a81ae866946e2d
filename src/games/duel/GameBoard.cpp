/*
 * Runs a two-sided game as a small state machine on a timer. `init` builds the grid, the seats and
 * the starting position, but clocks and turns stand still until a choice of seats sets the state
 * to Running. Each tick then looks once at the current player: a waiting one is told to play, and
 * a finished one ends the game or passes the turn. A touch that places a piece marks its player
 * Done and leaves the rest to the next tick.
 */
#include "games/duel/GameBoard.h"

#include "games/duel/Sounds.h"
#include "shared/Layout.h"
#include "shell/GameLogic.h"

using namespace engine;

namespace duel {
namespace {

constexpr float kLoopSeconds = 0.1f;
constexpr float kResultDelaySeconds = 1.5f;
constexpr std::string_view kResultTimer = "gameover";

}  // namespace

bool GameBoard::init() {
    auto* grid = sprite("game_grid.png");
    grid->setScale(kBoardScale);
    // Pieces become children of this unscaled container, not of the grid, so they keep their own
    // size. Only its extent grows: 100 becomes 112.
    container_ = addChild(create<Sprite>());
    container_->setContentSize(grid->getContentSize() * kBoardScale);
    place(container_, grid);

    setTouchListener({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                      .ended = [this](const Touch& touch) { onTouchEnded(touch); }});
    initGame();
    schedule("gameLoop", kLoopSeconds, [this](float seconds) { gameLoop(seconds); });
    return true;
}

void GameBoard::playerChooseColor(GameColor color) {
    // True marks a computer's seat: Black gives {false, true}, a human in seat 0 and the computer
    // in seat 1.
    startGame({color != GameColor::Black, color != GameColor::White});
}

void GameBoard::doublePlayerBattle() {
    startGame({false, false});
}

void GameBoard::startGame(std::array<bool, 2> isComputer) {
    isComputer_ = isComputer;
    for (const int index : {0, 1}) players_[index]->setIsAi(isComputer_[index]);
    state_ = GameState::Running;
}

void GameBoard::restartGame() {
    if (state_ == GameState::NotStarted) return;
    clearGameBoard();
    initGame();
    state_ = GameState::Running;
}

void GameBoard::initGame() {
    for (const int index : {0, 1}) players_[index] = createPlayer(kSeatColors[index], isComputer_[index]);
    setUpPosition();
}

void GameBoard::clearGameBoard() {
    // Without this, a restart within the delay would still open the old game's result.
    unschedule(kResultTimer);
    players_ = {};
    while (!pieces_.empty()) removeChess(pieces_.begin()->first);
    touchStarts_.clear();
    currentIndex_ = 0;
    gameTime_ = 0;
    stepTime_ = 0;
}

void GameBoard::gameLoop(float seconds) {
    if (state_ != GameState::Running) return;
    gameTime_ += seconds;
    stepTime_ += seconds;
    controlPlayerState();
}

void GameBoard::controlPlayerState() {
    Player& player = *players_[currentIndex_];
    switch (player.getPlayerState()) {
        case PlayerState::Waiting:
            player.noticePlayerPlayGame();
            stepTime_ = 0;
            onTurnBegan();
            notifyPlayerState();
            break;
        case PlayerState::OnMove: break;
        case PlayerState::Done:
            touchStarts_.clear();
            onTurnEnded();
            if (const auto result = getResult()) {
                gameOverHandler(*result);
            } else {
                currentIndex_ = 1 - currentIndex_;
                // `player` was bound before the index changed, so this readies the side that has
                // just moved. The other side begins on the next tick.
                player.setPlayerState(PlayerState::Waiting);
            }
            break;
    }
}

void GameBoard::gameOverHandler(GameResult result) {
    // The callback runs before the state becomes Over, and so still sees the earlier one.
    notifyPlayerState();
    state_ = GameState::Over;
    scheduleOnce(kResultTimer, kResultDelaySeconds, [this, result] {
        showResult(result);
        GameLogic::getInstance()->gameOverHandler();
    });
}

void GameBoard::showResult(GameResult result) const {
    // A draw gets 1 as well, but is ruled out below before the seat is read.
    const int winner = result == GameResult::BlackWins ? 0 : 1;
    openResultDialog(result, result != GameResult::Draw && !isComputer_[winner]);
}

void GameBoard::notifyPlayerState() const {
    if (playerStateCallback_) playerStateCallback_();
}

bool GameBoard::onTouchBegan(const Touch& touch) {
    const Player& player = getCurrentPlayer();
    // A touch may begin while the player still waits, as the turn can start before the finger
    // lifts.
    if (state_ != GameState::Running || player.getIsAi() || player.getPlayerState() == PlayerState::Done) return false;
    touchStarts_.push_back(touch.start);
    return true;
}

void GameBoard::onTouchEnded(const Touch& touch) {
    Player& player = *players_[currentIndex_];
    // Erased before the other checks, so that a start is forgotten even when its touch places
    // nothing.
    const bool beganThisTurn = std::erase(touchStarts_, touch.start) > 0;
    if (!beganThisTurn || state_ != GameState::Running || player.getPlayerState() != PlayerState::OnMove) return;

    if (placeAChess(getCellAt(container_->toLocal(touch.location)), player.getPlayerColor())) {
        player.setPlayerState(PlayerState::Done);
    }
}

bool GameBoard::placeAChess(Cell cell, GameColor color) {
    if (!play(cell, color)) {
        NqSoundEngine::playGameEffect(kWrongSound);
        return false;
    }
    NqSoundEngine::playGameEffect(kPutSound);
    addAChess(cell, color);
    highlightChess(cell);
    return true;
}

void GameBoard::addAChess(Cell cell, GameColor color) {
    if (!pieces_.contains(cell)) pieces_[cell] = container_->addChild(createChess(cell, color));
}

// `cell` must hold a piece. The highlight is dropped with it, or `highlightChess` would later
// reach for a removed piece.
void GameBoard::removeChess(Cell cell) {
    Chess* chess = pieces_.extract(cell).mapped();
    if (chess == highlighted_) highlighted_ = nullptr;
    chess->removeFromParent();
}

void GameBoard::highlightChess(Cell cell) {
    if (highlighted_) highlighted_->setChessHighLight(false);
    highlighted_ = pieces_.at(cell);
    highlighted_->setChessHighLight(true);
}

}  // namespace duel
