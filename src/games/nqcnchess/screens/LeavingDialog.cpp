/*
 * Builds the panel that offers a restart or the hall, and carries out either choice.
 */
#include "games/nqcnchess/screens/LeavingDialog.h"

#include "games/nqcnchess/data/GameData.h"
#include "games/nqcnchess/screens/ChessBoard.h"
#include "games/nqcnchess/screens/GameLayer.h"
#include "games/nqcnchess/screens/WorldManager.h"
#include "shell/HallScene.h"

namespace nqcnchess {

engine::Node* LeavingDialog::addLeavingPanel(float restartHeight, float hallHeight) {
    auto* panel = addPanel("res/cnchess/pic/bg_pause.png");
    addChoice(panel, kWideButton, "str_restart.png", {0.5f, restartHeight}, [this] { onRestart(); });
    addChoice(panel, kWideButton, "str_back_hall.png", {0.5f, hallHeight}, onBackHall);
    return panel;
}

void LeavingDialog::onRestart() {
    // The stored game goes first, because startGame lays out the position that GameData holds.
    GameData::getInstance()->clearData();
    // The colour comes from WorldManager, so clearing the data does not lose it.
    ChessBoard::getInstance()->startGame(WorldManager::getInstance()->getgetOffensive());
    GameLayer::getInstance()->resetTimer();
    onClose();
}

void LeavingDialog::onBackHall() {
    returnToHall();
}

}  // namespace nqcnchess
