#include "games/nqreversi/screens/Player.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "games/nqreversi/rules/Search.h"
#include "games/nqreversi/screens/GameBoard.h"

namespace nqreversi {
namespace {

constexpr float kSecondsBeforeThinking = 0.5f;
/// Under the virtual clock a search is timed by the positions that it weighs, 20 000 of them a second.
constexpr double kSecondsPerPosition = 1.0 / 20'000;

}  // namespace

Player::Player(GameBoard& board, GameColor color, bool isAi) : duel::Player(board, color, isAi), gameBoard_(board) {}

void Player::noticePlayerPlayGame() {
    const bool canMove = gameBoard_.getChessBoardData().has_valid_move(sideOf(getPlayerColor()));
    setPlayerState(canMove ? PlayerState::OnMove : PlayerState::Done);
    if (canMove && getIsAi()) smartMoveByComputer();
}

void Player::smartMoveByComputer() {
    scheduleOnce("chooseChess", kSecondsBeforeThinking, [this] {
        const Board& position = gameBoard_.getChessBoardData();
        const auto clock = engine::Clock::forSearch(kSecondsPerPosition);
        // Once it sees to the end there is nothing more to learn, but the level still sets the pace.
        think(std::bind_front(asyncAI, position, sideOf(getPlayerColor()), clock), position.getMaxThinkTime());
    });
}

std::optional<Cell> Player::asyncAI(const Board& position, int side, const std::function<double()>& clock,
                                    const std::stop_token& stop) {
    const auto [row, column] = minimax_decision(position, side, clock, stop).square;
    if (position.move_is_valid(row, column, side)) return Cell{row - 1, column - 1};

    engine::logDebug("电脑跳过");
    return std::nullopt;
}

}  // namespace nqreversi
