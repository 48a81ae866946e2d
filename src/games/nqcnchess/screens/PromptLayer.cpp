/*
 * Asks what to do with a stored game. Both answers enter the game scene; restarting clears the
 * stored game first.
 */
#include "games/nqcnchess/screens/PromptLayer.h"

#include "games/nqcnchess/data/GameData.h"
#include "games/nqcnchess/screens/GameScene.h"

namespace nqcnchess {
namespace {

constexpr float kButtonGap = 50;

}  // namespace

bool PromptLayer::init() {
    if (!Dialog::init({.dim = kUsualDim})) return false;

    auto* panel = addPromptPanel("是否继续上次\n游戏？");
    auto* restart = addChoice(panel, kPromptButton, "btn_restart.png", {0.5f, 0.25f}, onRestart);
    auto* resume = addChoice(panel, kPromptButton, "str_continue.png", {0.5f, 0.25f}, onContinue);
    // Both start on one point: at a width of 200 the offset is 250, so each moves 125 aside, 50
    // apart if equally wide.
    moveApart(restart, resume, {restart->getContentSize().width + kButtonGap, 0});
    return true;
}

void PromptLayer::onRestart() {
    GameData::getInstance()->clearData();
    enterGameScene();
}

void PromptLayer::onContinue() {
    enterGameScene();
}

}  // namespace nqcnchess
