/*
 * Puts three choices on a panel over the stopped board. Continuing wakes the board and closes the
 * dialog, while the other two leave the game's scene: one clears the game data, the other saves
 * it.
 */
#include "games/nqludo/screens/PauseLayer.h"

#include "games/nqludo/data/GameData.h"
#include "games/nqludo/screens/GameBoard.h"
#include "games/nqludo/screens/GameLayer.h"
#include "games/nqludo/screens/Resources.h"
#include "games/nqludo/screens/SettingLayer.h"
#include "shared/Buttons.h"
#include "shared/Layout.h"
#include "shell/HallScene.h"

using namespace engine;

namespace nqludo {
namespace {

constexpr ButtonStyle kCloseButton{.normal = "btn_pause_close.png", .glow = "pause_close_glow.png"};
constexpr ButtonStyle kWideButton{.normal = "pause_btn_bg.png", .glow = "pause_btn_glow.png"};

}  // namespace

bool PauseLayer::init() {
    if (!Dialog::init({.entrance = Entrance::Pop})) return false;

    auto* panel = addPanel("res/ludo/pic/bgs/pause_bg.png");
    place(panel, sprite("pause_frame.png"), {0.5f, 0.45f});
    place(panel, localSprite("pause_str.png"), {0.5f, 0.9f});
    addButton(panel, kCloseButton, {0.86f, 0.9f}, [this] { onContinue(); });
    addButton(panel, kWideButton, "pause_home_str.png", {0.5f, 0.25f}, onHome);
    addButton(panel, kWideButton, "pause_restart_str.png", {0.5f, 0.45f}, onRestart);
    addButton(panel, kWideButton, "pause_continue_str.png", {0.5f, 0.65f}, [this] { onContinue(); });
    return true;
}

// Closing the dialog alone would leave the board stopped, so the game is resumed first. The close
// button and the back key come here too.
void PauseLayer::onContinue() {
    playButtonSound();
    GameLayer::getInstance()->resumeGame();
    removeFromParent();
}

// The settings are added to the hall that `returnToHall` gives back, so they open there and not
// over the game being left.
void PauseLayer::onRestart() {
    playButtonSound();
    GameData::getInstance()->clearGameData();
    returnToHall()->addChild(create<SettingLayer>());
}

// The snapshot has to be saved before the scene is replaced, because the destructor of `GameScene`
// releases both the board and `GameData`.
void PauseLayer::onHome() {
    playButtonSound();
    GameData::getInstance()->saveGameData(GameBoard::getInstance()->getSnapShot());
    replaceScene(create<HallScene>());
}

}  // namespace nqludo
