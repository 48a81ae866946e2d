/*
 * Offers the ways out of a pause that `GameLayer::onMenu` began by halting the board. The continue
 * button, the back key and a touch outside the panel all take the same path, so each of them sets
 * the board going again.
 */
#include "games/duel/PauseLayer.h"

#include "games/duel/Sounds.h"
#include "shared/Buttons.h"
#include "shared/Layout.h"
#include "shell/HallScene.h"

namespace duel {
namespace {

constexpr ButtonStyle kButton{.normal = "pause_btn_bg.png", .glow = "pause_btn_glow.png"};

}  // namespace

bool PauseLayer::init() {
    if (!Dialog::init({.entrance = Entrance::Pop})) return false;

    auto* panel = addPanel("res/common/bgs/chess_level_bg.png");
    auto* title = place(panel, sprite("pause_title_bg.png"), {0.5f, 0.85f});
    place(title, localSprite("pause_title_str.png"));
    addButton(panel, kButton, "str_continue.png", {0.5f, 0.6f}, [this] { onContinue(); });
    addButton(panel, kButton, "str_restart.png", {0.5f, 0.4f}, [this] { onRestart(); });
    addButton(panel, kButton, "str_home.png", {0.5f, 0.2f}, onHome);
    onTouchOutside(panel, [this] { onContinue(); });
    return true;
}

void PauseLayer::onContinue() {
    click();
    game_.resumeGame();
    removeFromParent();
}

void PauseLayer::onRestart() {
    onContinue();
    game_.restartGame();
}

// Leaves the board halted, as the game is being given up. It needs nothing of the dialog, hence
// static.
void PauseLayer::onHome() {
    click();
    returnToHall();
}

}  // namespace duel
