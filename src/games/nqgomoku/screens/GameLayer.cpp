/*
 * Lays out gomoku's buttons and clocks and sends the three buttons to the GameBoard singleton,
 * which decides whether a request is allowed. When the turn changes hands,
 * updateCurrentControlState moves the step clock and switches the buttons.
 */
#include "games/nqgomoku/screens/GameLayer.h"

#include "games/duel/Sounds.h"
#include "shared/Buttons.h"
#include "shared/Layout.h"

namespace nqgomoku {
namespace {

constexpr ButtonStyle kActionButton{
    .normal = "btn_game_op.png", .glow = "btn_game_op_lignt.png", .disabled = "btn_game_op_off.png"};
constexpr float kStepClockY = 0.095f;

}  // namespace

bool GameLayer::init() {
    constexpr Look kLook{
        .splitLineY = 0.115f, .plateY = 0.045f, .seatIconY = 0.08f, .heads = {"black_player.png", "white_player.png"}};
    if (!GameLayerOf::init(kLook)) return false;

    // The buttons must be in place before updateCurrentControlState first runs, because it goes
    // through the array without a check and the entries start as null.
    actionButtons_ = {
        addButton(background_, kActionButton, "str_undo.png", {0.2f, 0.175f}, onUndo),
        addButton(background_, kActionButton, "str_sum.png", {0.5f, 0.175f}, onTie),
        addButton(background_, kActionButton, "str_lose.png", {0.8f, 0.175f}, onLose),
    };
    return true;
}

void GameLayer::addClocks() {
    place(background_, sprite("icon_clock.png"), {0.17f, 0.815f});
    gameClock_ = place(background_, anchored(makeClock(kGreenDigits), {0, 0.5f}), {0.12f, 0.805f});
    // Out of sight until the first turn begins.
    stepClock_ = place(background_, makeClock(duel::kClockDigits), {-0.5f, kStepClockY});
}

void GameLayer::updateCurrentControlState() {
    duel::GameLayer::updateCurrentControlState();
    const GameBoard* board = GameBoard::getInstance();
    // Only x follows the player. The height stays the same, so this also brings the clock in from
    // its hidden place.
    stepClock_->setPosition(background_->getContentSize().at({getPlateX(board->getCurrentPlayerIndex()), kStepClockY}));
    // In a computer's turn the buttons are off, matching the board, which would ignore them then.
    for (engine::MenuItem* button : actionButtons_) button->setEnabled(!board->getCurrentPlayer().getIsAi());
}

void GameLayer::onUndo() {
    duel::click();
    GameBoard::getInstance()->undoGame();
}

void GameLayer::onTie() {
    duel::click();
    GameBoard::getInstance()->tieGame();
}

void GameLayer::onLose() {
    duel::click();
    GameBoard::getInstance()->loseGame();
}

}  // namespace nqgomoku
