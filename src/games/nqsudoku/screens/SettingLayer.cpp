/*
 * Offers three ways out of the pause: reset the main scene, restart the puzzle, or return to it.
 * The last two pop this layer, while the first leaves the whole stack to MainScene.
 */
#include "games/nqsudoku/screens/SettingLayer.h"

#include "games/nqsudoku/data/GameData.h"
#include "games/nqsudoku/data/LevelData.h"
#include "games/nqsudoku/screens/Furniture.h"
#include "games/nqsudoku/screens/GameLayer.h"
#include "games/nqsudoku/screens/MainScene.h"

namespace nqsudoku {
namespace {

constexpr ButtonStyle kPurpleButton{"btn_long_purple_nor.png", "btn_long_purple_dow.png"};

void onMainScenu() {
    MainScene::running()->reset();
}

void onRestart() {
    // Only the current mode's stored puzzle is cleared, and that happens before the game layer
    // resets.
    GameData::getInstance()->clearUserSudokuDataByMode(LevelData::getInstance()->getLevelMode());
    GameLayer::getInstance()->resetGame();
    MainScene::running()->popLayer();
}

void onReturn() {
    GameData::getInstance()->setPaused(false);
    MainScene::running()->popLayer();
}

}  // namespace

bool SettingLayer::init() {
    addHeading(this, "sudoku_pause_title");
    addTextButton(this, kRedButton, "btn_str_main", {0.5f, 0.4f}, onMainScenu);
    addTextButton(this, kPurpleButton, "btn_str_restart", {0.5f, 0.6f}, onRestart);
    addReturnButton(this, onReturn);
    // Without a game under way the layer's menu stays hidden.
    menuOf(this)->setVisible(GameData::getInstance()->getInGame());
    return true;
}

}  // namespace nqsudoku
