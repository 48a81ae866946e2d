/*
 * Keeps a computer side's private game level with the board and starts its thinking when its turn
 * comes. For a human the notices do nothing, as computer_ is empty.
 */
#include "games/nqgomoku/screens/Player.h"

#include "engine/core/Log.h"

namespace nqgomoku {

Player::Player(duel::GameBoard& board, GameColor color, bool isAi) : duel::Player(board, color, isAi) {
    if (isAi) computer_.emplace();
}

Player::~Player() {
    engine::logDebug("玩家{}被释放了", static_cast<int>(getPlayerColor()));
}

void Player::startNewGame() {
    if (computer_) computer_->start(kBoardSize);
}

void Player::noticeMoveChess(Point point) {
    if (computer_) computer_->move(point);
}

void Player::undoGame() {
    if (!computer_) return;
    // Two calls, one for each stone that the board takes back.
    computer_->undo();
    computer_->undo();
}

void Player::noticePlayerPlayGame() {
    setPlayerState(PlayerState::OnMove);
    if (getIsAi() && computer_) {
        engine::logDebug("电脑操作");
        smartMoveByComputer(*computer_);
    } else {
        engine::logDebug("玩家操作");
    }
}

void Player::smartMoveByComputer(const AISimple& computer) {
    // A choice takes microseconds, so there is nothing to interrupt.
    think([computer](const std::stop_token&) { return asyncAI(computer); });
}

Cell Player::asyncAI(AISimple computer) {
    return toCell(computer.yourTurn());
}

}  // namespace nqgomoku
